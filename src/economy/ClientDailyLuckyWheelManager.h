// The lucky wheel's daily spin count: Num spins used today out of Limit
// (the free plus the video spins of a day), rebuilt at the first load of
// each local day. The spins themselves (rolls, awards) are added with the
// wheel's rules.
#pragma once

#include <string_view>

#include "economy/ClientAccumulationData.h"
#include "core/storage/LocalStorageKeys.h"
#include "economy/ClientDataManagerBase.h"

namespace Velkgame::Core {

class ClientDailyLuckyWheelManager final : public ClientDataManagerBase<ClientDailyLuckyWheelStoData>,
                                           public IDailyCheck {
public:
    static constexpr std::string_view TAG = "[ClientDailyLuckyWheelManager]";

    std::string_view StoKey() const override { return LocalStorageKeys::ClientDailyLuckyWheelStoKey; }
    void LocalCheckDailyChange() override;

    int Num() const { return Data().Num; }
    int Limit() const { return Data().Limit; }

protected:
    ClientDailyLuckyWheelStoData CreateDefaultData() const override;
    void OnInitLoaded() override { LocalCheckDailyChange(); }
};

}  // namespace Velkgame::Core
