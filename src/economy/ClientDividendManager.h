// The dividend record: four counters reset every day at 06:00. No feature
// reads or writes them and the record is never saved, so every load starts
// from the default.
#pragma once

#include <cstdint>
#include <string_view>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

#include "ClientDataManagerBase.h"
#include "Clock.h"
#include "storage/LocalStorageKeys.h"

namespace Velkgame::Economy {

class ClientDividendInfo : public IClientDataInfo {
public:
    std::int32_t Num = 0;
    std::int32_t Price = 0;
    std::int32_t YestodayMissionNum = 0;
    std::int32_t IsFinished = 1;
    std::int64_t LastUpdateTicks = Engine::Clock::Now();
};

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ClientDividendInfo, Num, Price, YestodayMissionNum, IsFinished,
                                                LastUpdateTicks)

inline std::vector<Core::FieldRange> RecordRanges(const ClientDividendInfo&)
{
    return {Core::Count("Num"),
            Core::Count("Price"),
            Core::Count("YestodayMissionNum"),
            {"IsFinished", 0, 1},
            Core::TickStamp("LastUpdateTicks")};
}

class ClientDividendManager final : public ClientDataManagerBase<ClientDividendInfo>, public IDailyCheck {
public:
    std::string_view StoKey() const override { return Core::LocalStorageKeys::ClientDividendStoKey; }
    void LocalCheckDailyChange() override;

    const ClientDividendInfo& Info() const { return Data(); }

protected:
    ClientDividendInfo CreateDefaultData() const override { return {}; }
    void OnInitLoaded() override { LocalCheckDailyChange(); }
};

}  // namespace Velkgame::Economy
