/*
 * Counts the day's spins and draws the red points a wheel row pays. Using up a spin (IncreaseNum)
 * and paying its prize (RequestAward) are separate calls, so the caller has to make both.
 */
#include "ClientDailyLuckyWheelManager.h"

#include <string>

#include "AwardUtils.h"
#include "DayChange.h"
#include "GlobalParamManager.h"
#include "RedPointGrants.h"
#include "events/CoreEvents.h"
#include "log/ZLog.h"

namespace Velkgame::Economy {

void ClientDailyLuckyWheelManager::LocalCheckDailyChange()
{
    // The whole record is replaced, so the limit is also taken afresh from the global parameters.
    if (DayChange::IsNewDay(Data().LastUpdateTicks)) _data = CreateDefaultData();
}

ClientDailyLuckyWheelStoData ClientDailyLuckyWheelManager::CreateDefaultData() const
{
    const Tables::GlobalParamManager& params = Tables::GlobalParamManager::Instance();
    // With 2 free and 3 video spins Limit is 5: spins at Num 0 and 1 are free, those at 2 to 4
    // need a video.
    return ClientAccumulationData::Create<ClientDailyLuckyWheelStoData>(params.Lucky_Wheel_Day_Free_Num() +
                                                                        params.Lucky_Wheel_Day_Video_Num());
}

const WheelRows::List& ClientDailyLuckyWheelManager::WheelTableList()
{
    // Kept once there are rows: a look before the tables loaded keeps nothing.
    if (_wheelTableList.empty()) _wheelTableList = WheelRows::OfType(WheelRows::LuckyWheelType);
    return _wheelTableList;
}

bool ClientDailyLuckyWheelManager::IsWheelFreeNumLeft() const
{
    return Num() < Tables::GlobalParamManager::Instance().Lucky_Wheel_Day_Free_Num();
}

void ClientDailyLuckyWheelManager::IncreaseNum()
{
    Data().IncNum(1);
    // Saved before the event, so listeners react to a count that has already been handed to
    // storage.
    SaveLocally();
    Core::LuckyWheelUpdateEvent::NotifyEvent();
}

void ClientDailyLuckyWheelManager::RequestAward(const Records::WheelTableDataItem& td)
{
    if (td.AwardType != 1) return;
    RedPointGrants::FakeRequestRedPoint(static_cast<float>(GetAwardRandomValue(td)));
}

int ClientDailyLuckyWheelManager::GetAwardRandomValue(const Records::WheelTableDataItem& td) const
{
    // Type 3 leaves before the lookup, so its AwardValue is not taken for an award row id.
    if (td.AwardType == 3) return 0;
    const auto awardTd = Tables::AwardUtils::GetAwardTableDataItem(td.AwardValue);
    if (!awardTd) {
        Core::ZLog::E(TAG, "GetAwardRandomValue; awardTd==null; wheelTableId=" + std::to_string(td.Id));
        return 0;
    }
    return Tables::AwardUtils::AwardDraw(*awardTd);
}

}  // namespace Velkgame::Economy
