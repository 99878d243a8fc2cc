// The lucky red packets earned by merging cats: a store of packets waiting
// to be opened, bounded by the "lucky_rp" award row's limit as it was when
// the record was first made. No daily reset.
#pragma once

#include <string_view>

#include "ClientAccumulationData.h"
#include "ClientDataManagerBase.h"
#include "storage/LocalStorageKeys.h"

namespace Velkgame::Economy {

class ClientLuckyRpManager final : public ClientDataManagerBase<ClientAccumulationData> {
public:
    std::string_view StoKey() const override { return Core::LocalStorageKeys::ClientMissionRPStoKey; }

    int Num() const { return Data().Num; }
    int Limit() const { return Data().Limit; }
    // Adds up to the limit; a full store swallows the packets but still
    // stamps, announces and saves.
    void IncreaseNum(int num);
    bool HasNum(int num) const { return Data().HasNum(num); }
    void DecreaseNum(int num);

protected:
    ClientAccumulationData CreateDefaultData() const override;
};

}  // namespace Velkgame::Economy
