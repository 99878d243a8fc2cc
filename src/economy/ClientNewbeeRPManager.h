// The one-time newcomer red packet: Num is 0 while the player is new and
// becomes Limit once the packet was taken.
#pragma once

#include <string_view>

#include "ClientAccumulationData.h"
#include "ClientDataManagerBase.h"

namespace Velkgame::Economy {

class ClientNewbeeRPManager final : public ClientDataManagerBase<ClientAccumulationData> {
public:
    static constexpr std::string_view TAG = "[ClientNewbeeRPManager]";
    static constexpr std::string_view ClientNewbeeRPStoKey = "ClientNewbeeRP";

    std::string_view StoKey() const override { return ClientNewbeeRPStoKey; }

    bool IsNewbee() const { return Data().Num == 0; }
    // The award draw on the "new_bee" row.
    int GetRandomRedPointNum() const;
    void RequestAward();
    // Marks the packet as taken, and saves.
    void BecomeOld();
    // The packet taken: its red points paid and the packet marked taken, in
    // one commit, so a kill between them cannot pay it again at the next start.
    void Claim();

protected:
    ClientAccumulationData CreateDefaultData() const override { return ClientAccumulationData::Create(1); }
};

}  // namespace Velkgame::Economy
