/*
 * Changes one in-memory account record and decides, method by method, whether a change is saved
 * and which event announces it. Red points have a held-back part, _unsavedTinyRedPoint, which
 * counts in the balance at once but is left out of storage until SaveLocallyWithTiny. VIP reads go
 * through CurrentVipGradeTableDataItem, which may first lower the level to fit the table. The
 * daily figures are compared with table limits when asked for, and start again from 0 in
 * LocalCheckDailyChange, which runs after each load.
 */
#include "ClientCurrencyManager.h"

#include <algorithm>
#include <string>

#include "ClientWithdrawType.h"
#include "DayChange.h"
#include "EconomyScreens.h"
#include "GlobalParamManager.h"
#include "HostScreens.h"
#include "RedCurrencyUtils.h"
#include "RedPointGrants.h"
#include "Strings.h"
#include "events/CoreEvents.h"
#include "log/ZLog.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Economy {

std::string_view ClientCurrencyManager::StoKey() const { return Core::LocalStorageKeys::ClientCurrencyStoKey; }

void ClientCurrencyManager::SaveLocally()
{
    ClientCurrencyInfo& data = Data();
    data.LastUpdateTicks = Engine::Clock::Now();
    // Points already spent leave nothing to hold back below 0.
    const float balance = data.RedPoint;
    // The base class saves the record as it stands, so the reduced balance is put in for the write
    // and the full one restored afterwards. With 10.5 points of which 0.5 are held back, storage
    // gets 10 while the game goes on with 10.5.
    data.RedPoint = std::max(0.0f, balance - _unsavedTinyRedPoint);
    ClientDataManagerBase::SaveLocally();
    data.RedPoint = balance;
}

void ClientCurrencyManager::SaveLocallyWithTiny()
{
    // Cleared before the save, so that SaveLocally has nothing to subtract and writes the full
    // balance.
    _unsavedTinyRedPoint = 0;
    SaveLocally();
}

void ClientCurrencyManager::LocalCheckDailyChange()
{
    ClientCurrencyInfo& data = Data();
    if (!DayChange::IsNewDay(data.LastUpdateTicks)) return;
    // The new stamp stops a second check on the same day from clearing the figures again. The
    // reset itself is not saved here, unless the deposit turns out to have expired.
    data.LastUpdateTicks = Engine::Clock::Now();
    data.DrawPointDailyVideoNum = 0;
    data.WithdrawMoneyDailyTotal = 0;
    data.WithdrawNormalDailyNum = 0;
    CheckDepositOutOfDate();
}

float ClientCurrencyManager::DepositRMB() const
{
    return RedCurrencyUtils::GetExchangeRMB(static_cast<float>(Data().DepositPoint));
}

bool ClientCurrencyManager::IsNormalWithdrawDailyLimitReached() const
{
    return Data().WithdrawNormalDailyNum >= Tables::GlobalParamManager::Instance().Withdraw_Normal_Daily_Limit();
}

int ClientCurrencyManager::SpecialWithdrawDailyLimit()
{
    // The lookup may lower VipLevel, which is why this method is not const.
    std::shared_ptr<const Records::VipGradeTableDataItem> row = CurrentVipGradeTableDataItem();
    return row ? row->SpecialDrawCount : 0;
}

std::shared_ptr<const Records::VipGradeTableDataItem> ClientCurrencyManager::CurrentVipGradeTableDataItem()
{
    ClientCurrencyInfo& data = Data();
    const auto rowCount = static_cast<int>(Core::TableManager::GetTableDict<Records::VipGradeTableDataItem>().Count());
    // The row count serves as the highest level, so row ids have to run from 1 without gaps. With
    // 10 rows, a stored level of 12 becomes 10.
    if (rowCount < data.VipLevel) {
        Core::ZLog::E(TAG, "vipLevel溢出; 设置成最大");
        data.VipLevel = rowCount;
    }
    return Core::TableManager::GetTableItem<Records::VipGradeTableDataItem>(data.VipLevel);
}

float ClientCurrencyManager::GetCurrentVipProgress()
{
    std::shared_ptr<const Records::VipGradeTableDataItem> row = CurrentVipGradeTableDataItem();
    // A missing row or a threshold of 0 gives no progress, which also avoids dividing by zero.
    // VipExp is a running total that a level-up does not reduce, so 30 experience against a
    // threshold of 120 gives 0.25.
    if (!row || row->Exp == 0) return 0;
    return static_cast<float>(Data().VipExp) / static_cast<float>(row->Exp);
}

void ClientCurrencyManager::LocalAddVipExp()
{
    ClientCurrencyInfo& data = Data();
    data.VipExp += Tables::GlobalParamManager::Instance().Vip_Grade_Per_Video_Exp();
    std::shared_ptr<const Records::VipGradeTableDataItem> row = CurrentVipGradeTableDataItem();
    if (!row) {
        Core::ZLog::E(TAG, "vip等级表null; vipLevel=" + std::to_string(data.VipLevel));
        return;
    }
    if (row->Exp == 0) return;
    // One video may pass several thresholds: walk up while the experience
    // has left the row, stopping at the top row or the end of the table.
    while (row->Exp <= data.VipExp) {
        std::shared_ptr<const Records::VipGradeTableDataItem> next =
            Core::TableManager::GetTableItem<Records::VipGradeTableDataItem>(row->Id + 1);
        if (!next) break;
        row = next;
        if (row->Exp == 0) break;
    }
    // The walk goes by Id but stores Level, and the next lookup uses that level as an id, so the
    // two must agree in the table.
    data.VipLevel = row->Level;
    Core::UserVipUpdateEvent::NotifyEvent();
    SaveLocally();
}

bool ClientCurrencyManager::HasRedPoint(const Records::WithdrawTableDataItem& td) const
{
    // The cash amount is converted to red points first, so both sides are in the same unit; an
    // exact match is enough.
    return Data().RedPoint >= static_cast<float>(RedCurrencyUtils::GetExchangedRedPoint(td.CashOutMoneyDouble));
}

void ClientCurrencyManager::LocalIncreaseRedPoint(float num, bool save)
{
    // These points are not held back, so the next save of any kind stores them. No event is
    // published here, unlike in the one-argument overload.
    Data().RedPoint += num;
    if (save) SaveLocally();
}

void ClientCurrencyManager::LocalIncreaseRedPoint(float num)
{
    Data().RedPoint += num;
    // Both sums grow by the same amount, which lets SaveLocally take exactly these points out
    // again.
    _unsavedTinyRedPoint += num;
    Core::RedPointUpdateEvent::NotifyEvent();
}

void ClientCurrencyManager::LocalDecreaseRedPoint(int num, bool save)
{
    ClientCurrencyInfo& data = Data();
    data.RedPoint -= static_cast<float>(num);
    // Spending more than the balance empties it and reports nothing, so callers test HasRedPoint
    // beforehand if it matters. The held-back part is not reduced: with 10 points, 4 of them held
    // back, spending 8 leaves 2 in memory and 0 in storage.
    if (data.RedPoint < 0) data.RedPoint = 0;
    if (save) SaveLocally();
    Core::RedPointUpdateEvent::NotifyEvent();
}

void ClientCurrencyManager::LocalDecreaseDrawPoint(int num, bool save)
{
    ClientCurrencyInfo& data = Data();
    data.DrawPoint -= num;
    if (data.DrawPoint < 0) data.DrawPoint = 0;
    if (save) SaveLocally();
    Core::DrawPointUpdateEvent::NotifyEvent();
}

bool ClientCurrencyManager::IsDrawPointVideoLeft() const
{
    // With a limit of 3, the counts 0, 1 and 2 still allow a video and 3 does not.
    return Data().DrawPointDailyVideoNum < Tables::GlobalParamManager::Instance().Drawpoint_Daily_Limit();
}

void ClientCurrencyManager::LocalOnDrawPointVideoFinshed()
{
    // The table's daily limit holds however many videos the host reports.
    if (!IsDrawPointVideoLeft()) {
        Core::ZLog::W(TAG, "LocalOnDrawPointVideoFinshed; today's limit of " +
                               std::to_string(Tables::GlobalParamManager::Instance().Drawpoint_Daily_Limit()) +
                               " draw-point videos is reached, nothing paid");
        Host::HostScreens::TipMessage(Engine::Strings::Get(DrawPointLimitTip));
        return;
    }
    ClientCurrencyInfo& data = Data();
    // The point and the count it uses up sit in the same record, so the one save below stores both
    // or neither.
    data.DrawPoint += 1;
    data.DrawPointDailyVideoNum += 1;
    SaveLocally();
    // Shown once the video's batch is on the disk.
    Core::StorageManager::AfterCommit([] { EconomyScreens::OpenDrawPointGetUI(1); });
}

void ClientCurrencyManager::OnSyncServerDrawPoint(int currentNum, int deltaNum)
{
    // The server's total replaces the local one. deltaNum is not added to it and serves just for
    // the display.
    Data().DrawPoint = currentNum;
    SaveLocally();
    EconomyScreens::OpenDrawPointGetUI(deltaNum);
}

void ClientCurrencyManager::LocalIncreaseDailayWithdrawMoney(const Records::WithdrawTableDataItem& td)
{
    Data().WithdrawMoneyDailyTotal += td.CashOutMoneyDouble;
    // The amount above grows for every withdrawal type, the count just for the normal track.
    if (td.CashOutType == static_cast<int>(Records::ClientWithdrawType::Normal)) Data().WithdrawNormalDailyNum += 1;
    SaveLocally();
}

void ClientCurrencyManager::LocalAddDepositNum()
{
    // Not saved here; the points reach storage with the next save of the account.
    Data().DepositPoint += Tables::GlobalParamManager::Instance().Deposit_Video_Rate();
    Core::DepositPointUpdateEvent::NotifyEvent();
}

bool ClientCurrencyManager::IsDepositReceived() const
{
    // An exact comparison, so whoever sets DepositReceiveTicks must store the day's midnight and
    // not the current time.
    return Data().DepositReceiveTicks == Engine::Clock::TodayMidnight();
}

void ClientCurrencyManager::LocalRequestExchangeDeposit()
{
    // The payout and the emptied piggy bank are one write of the account.
    Core::StorageManager::WriteBatch batch;
    // The payout reads DepositPoint, so it has to come before the line that sets it to 0.
    RedPointGrants::FakeRequestRedPoint(static_cast<float>(Data().DepositPoint));
    ClientCurrencyInfo& data = Data();
    data.DepositPoint = 0;
    data.DepositReceiveTicks = Engine::Clock::TodayMidnight();
    Core::DepositPointUpdateEvent::NotifyEvent();
    SaveLocally();
}

void ClientCurrencyManager::CheckDepositOutOfDate()
{
    ClientCurrencyInfo& data = Data();
    const Engine::Ticks today = Engine::Clock::TodayMidnight();
    // Both values are midnights. A deposit last emptied yesterday is exactly one day old and is
    // kept; at two days it is lost.
    if (today - data.DepositReceiveTicks <= 86400LL * Engine::TicksPerSecond) return;
    Core::ZLog::D(TAG, "CheckDepositOutOfDate; 存钱罐过期了");
    data.DepositPoint = 0;
    // Moving the stamp to today also makes IsDepositReceived true until the next midnight.
    data.DepositReceiveTicks = today;
    SaveLocally();
}

}  // namespace Velkgame::Economy
