/*
 * Supplies the steps in which the four bonus tracks differ, while the shared base decides when
 * they run: Init() loads the record and makes the daily check, then syncs with the server in
 * server mode, then calls CustomInit(). A local withdrawal asks CanWithdraw() first and then runs
 * LocalOnRequestWithdraw(). The cash task and sign tracks pay a gear out of their own Num, whereas
 * the two draw tracks spend the currency manager's balances and keep Num as a mirror. Sign moves
 * to its next gear at the following day's check, the others at the withdrawal itself.
 */
#include "ClientTlbManagers.h"

#include <string>

#include "AwardUtils.h"
#include "ClientDataManager.h"
#include "DayChange.h"
#include "RedCurrencyUtils.h"
#include "RedPointGrants.h"
#include "TableError.h"
#include "UserManager.h"
#include "events/CashTaskVideoPointUpdateEvent.h"
#include "events/CoreEvents.h"
#include "storage/StorageManager.h"

namespace Velkgame::Economy {

// ---- cash task ----

void ClientTlbCashTaskManager::LocalUpdateTaskCondValueCounter(int value)
{
    ClientTimeLimitTaskManagerBase::LocalUpdateTaskCondValueCounter(value);
    Core::CashTaskVideoPointUpdateEvent::NotifyEvent();
}

void ClientTlbCashTaskManager::LocalOnRequestWithdraw(const Records::WithdrawTableDataItem& td)
{
    // The price comes off before the track moves on, and a surplus carries over: 12 points against
    // a gear of 10 leave 2 for the next gear.
    Data().Num -= td.CashOutCoin;
    AdvanceAfterWithdraw("[TLBSpeicalDraw]全部完成");
    Core::CashTaskVideoPointUpdateEvent::NotifyEvent();
    SaveLocally();
}

void ClientTlbCashTaskManager::ForceSyncVideoPointWithServer()
{
    Data().Num = Host::UserManager::CashTaskVideoPoint();
    SaveLocally();
    Core::CashTaskVideoPointUpdateEvent::NotifyEvent();
}

// ---- the two draw tracks ----

bool ClientTlbDrawTrackBase::CanWithdraw(const Records::WithdrawTableDataItem& td) const
{
    const ClientCurrencyManager& currency = ClientDataManager::CurrencyManager();
    // The balances themselves: Num mirrors the draw points only once their
    // change is announced (a reward popup announces it when it closes).
    return IsOpenCurrentGear(td) && currency.HasRedPoint(td) && currency.HasDrawPoint(td);
}

void ClientTlbDrawTrackBase::ForceSyncVideoPointWithServer()
{
    Data().Num = Host::UserManager::DrawVideoPoint();
    SaveLocally();
}

void ClientTlbDrawTrackBase::CustomInit()
{
    // A reload without Exit (a second login) keeps a single subscription.
    CustomExit();
    _drawPointUpdate = Core::EventManager::Connect<Core::DrawPointUpdateEvent>(
        Core::EventHandler::Bind<&ClientTlbDrawTrackBase::OnDrawPointUpdateEvent>(this));
    // A mirror, not a change of the track: written with its next save.
    Data().Num = ClientDataManager::CurrencyManager().DrawPoint();
}

// The base Exit() calls this before it drops the record; an event delivered after that would reach
// Data() without a record and throw.
void ClientTlbDrawTrackBase::CustomExit() { _drawPointUpdate.Release(); }

void ClientTlbDrawTrackBase::OnDrawPointUpdateEvent(Core::EventBase&)
{
    Data().Num = ClientDataManager::CurrencyManager().DrawPoint();
    SaveLocally();
}

void ClientTlbDrawTrackBase::SpendBalances(const Records::WithdrawTableDataItem& td)
{
    ClientCurrencyManager& currency = ClientDataManager::CurrencyManager();
    currency.LocalDecreaseRedPoint(RedCurrencyUtils::GetExchangedRedPoint(td.CashOutMoneyDouble), false);
    currency.LocalDecreaseDrawPoint(td.CashOutCoin, true);
}

// ---- daily draw ----

void ClientTlbDailyDrawManager::CustomInit()
{
    // In local mode no earlier step of Init() has built the maps, so they are built here from the
    // loaded progress.
    UpdateNormalWithdrawGearDict();
    ClientTlbDrawTrackBase::CustomInit();
}

void ClientTlbDailyDrawManager::LocalOnRequestWithdraw(const Records::WithdrawTableDataItem& td)
{
    AdvanceAfterWithdraw("全部完成");
    // Must follow the advance, because the maps are worked out from Progress and IsAwardReceived.
    UpdateNormalWithdrawGearDict();
    // Spent after the advance: a draw-point announcement saves this track through
    // OnDrawPointUpdateEvent(), and that save should already hold the new gear.
    SpendBalances(td);
    SaveLocally();
}

void ClientTlbDailyDrawManager::ForceSyncProgressWithServer()
{
    ClientTlbDrawTrackBase::ForceSyncProgressWithServer();
    // A server config response has just replaced the gear list, and the base sync has moved
    // Progress, so both maps are stale until this runs.
    UpdateNormalWithdrawGearDict();
}

// Two passes: the first picks the row to show for each gear, the second counts what is left using
// those rows. With rows 1-2 in gear 1, 3-5 in gear 2, 6-7 in gear 3 and row 4 current, the shown
// rows are 2, 4 and 6, and the numbers left are 0, 2 and 2.
void ClientTlbDailyDrawManager::UpdateNormalWithdrawGearDict()
{
    const std::shared_ptr<const Records::WithdrawTableDataItem> current = WithdrawTd();
    _normalWithdrawGearIdDict.clear();
    std::map<int, int> rowCounts;
    for (const auto& row : _withdrawList) {
        rowCounts[row->Gear] += 1;
        // The first row of a gear goes in unconditionally, which is already right for later gears;
        // only further rows of passed or current gears overwrite it.
        auto [shown, added] = _normalWithdrawGearIdDict.try_emplace(row->Gear, row->Id);
        if (added) continue;
        // Without a current row every gear ends with its last row.
        if (!current || row->Gear < current->Gear) {
            shown->second = row->Id;
        } else if (row->Gear == current->Gear) {
            shown->second = current->Id;
        }
    }

    _normalGearLeftNumDict.clear();
    for (const auto& [gear, id] : _normalWithdrawGearIdDict) {
        int left = 0;
        if (current && gear > current->Gear) {
            left = rowCounts[gear];
        } else if (current && gear == current->Gear) {
            // The next gear is looked up as gear + 1, so gear numbers must run without gaps, as
            // must CashOutTypeNode along the list.
            auto next = _normalWithdrawGearIdDict.find(gear + 1);
            auto nextRow = next == _normalWithdrawGearIdDict.end()
                               ? nullptr
                               : Core::TableManager::GetTableItem<Records::WithdrawTableDataItem>(next->second);
            // The next gear still shows its first row, so the difference of the nodes counts the
            // current row and those after it: 6 - 4 = 2. In the last gear the list size stands in:
            // 7 rows with node 6 current give 7 - 6 + 1 = 2.
            left = nextRow ? nextRow->CashOutTypeNode - current->CashOutTypeNode
                           : static_cast<int>(_withdrawList.size()) - current->CashOutTypeNode + 1;
            // The last gear withdrawn stays current; it is not on offer again.
            if (IsAwardReceived()) left -= 1;
        }
        _normalGearLeftNumDict[gear] = left;
    }
}

int ClientTlbDailyDrawManager::GetNormalWithdrawGearLeftNum(int gearId) const
{
    auto found = _normalGearLeftNumDict.find(gearId);
    if (found != _normalGearLeftNumDict.end()) return found->second;
    Core::ZLog::E(TAG, "GetNormalWithdrawGearLeftNum; no money gear " + std::to_string(gearId));
    return 0;
}

// ---- sign ----

void ClientTlbSignManager::LocalCheckDailyChange()
{
    ClientTlbSignTaskInfo& data = Data();
    if (!DayChange::IsNewDay(data.LastUpdateTicks)) return;
    data.Num = 0;
    data.IsAwardReceived = false;
    const Engine::Ticks yesterdayMidnight = Engine::Clock::TodayMidnight() - Engine::TicksPerDay;
    // Taken from ticks rather than today's number minus one, so the first day of a year yields the
    // last day of the year before.
    const int yesterday = Engine::DayOfYearOf(yesterdayMidnight);
    std::vector<std::int32_t>& days = data.FinishDateList;
    // The list keeps days of the year: a record last written before
    // yesterday (a year ago, say) cannot have finished yesterday.
    const bool touchedSinceYesterday = data.LastUpdateTicks >= yesterdayMidnight;
    const bool continues = touchedSinceYesterday && !days.empty() && days.back() == yesterday;
    // With days 118 and 119 finished and today 120, Progress becomes 3. A full list of seven takes
    // the other branch, so a completed week starts again at 1.
    if (continues && static_cast<int>(days.size()) < StreakDays) {
        data.Progress = static_cast<int>(days.size()) + 1;
    } else {
        data.Progress = 1;
        days.clear();
    }
    // Saving restamps LastUpdateTicks, so it comes after the streak test, which needs the old
    // stamp.
    SaveLocally();
}

void ClientTlbSignManager::LocalUpdateTaskCondValueCounter(int value)
{
    // The counted video and the red points it pays are written together.
    Core::StorageManager::WriteBatch batch;
    ClientTimeLimitTaskManagerBase::LocalUpdateTaskCondValueCounter(value);
    Core::SignVideoPointUpdateEvent::NotifyEvent();
    RedPointGrants::FakeRequestRedPoint(static_cast<float>(GetRandomRedPointNum()));
}

void ClientTlbSignManager::LocalOnRequestWithdraw(const Records::WithdrawTableDataItem& td)
{
    ClientTlbSignTaskInfo& data = Data();
    // Progress stays put, unlike in the other tracks: the set flag makes CanWithdraw() refuse this
    // gear for the rest of the day.
    data.IsAwardReceived = true;
    data.Num -= td.CashOutCoin;
    // The streak advances at the next day's check.
    data.FinishDateList.push_back(Engine::Clock::DayOfYear());
    Core::SignVideoPointUpdateEvent::NotifyEvent();
    SaveLocally();
}

void ClientTlbSignManager::ForceSyncVideoPointWithServer()
{
    const int server = Host::UserManager::SignVideoPoint();
    Core::StorageManager::WriteBatch batch;
    // One new sign video on the server pays its red points here.
    if (server == Num() + 1) RedPointGrants::FakeRequestRedPoint(static_cast<float>(GetRandomRedPointNum()));
    // Overwritten only after the comparison above, which needs the old count: going from 3 to 4
    // pays once, while a repeated 4 or a jump from 3 to 5 pays nothing.
    Data().Num = server;
    SaveLocally();
    Core::SignVideoPointUpdateEvent::NotifyEvent();
}

void ClientTlbSignManager::ForceSyncProgressWithServer()
{
    ClientTlbSignTaskInfo& data = Data();
    // Set before WithdrawTd(), which finds the gear through Progress; a Progress beyond the list
    // gives no gear and counts as withdrawn.
    data.Progress = Host::UserManager::ServerSignProgress() + 1;
    const auto gear = WithdrawTd();
    data.IsAwardReceived = !gear || gear->Status != static_cast<int>(Records::ServerWithdrawStatus::Todo);
    data.FinishDateList.clear();
    const Engine::Ticks today = Engine::Clock::TodayMidnight();
    // Rebuilds the finished days as an unbroken run ending yesterday, oldest first, because the
    // daily check compares the last entry. Progress 3 on day 120 gives 118 and 119, plus 120 if
    // today's gear is already withdrawn.
    for (int back = data.Progress - 1; back >= 1; --back) {
        data.FinishDateList.push_back(Engine::DayOfYearOf(today - back * Engine::TicksPerDay));
    }
    if (data.IsAwardReceived) data.FinishDateList.push_back(Engine::DayOfYearOf(today));
    Core::ZLog::D(TAG, "更新后, FinCount=" + std::to_string(data.FinishDateList.size()) +
                           ", Progress=" + std::to_string(data.Progress));
    Core::SignVideoPointUpdateEvent::NotifyEvent();
    SaveLocally();
}

int ClientTlbSignManager::GetRandomRedPointNum()
{
    try {
        return Tables::AwardUtils::AwardDraw(Tables::AwardUtils::TableItem_sign_rp());
    } catch (const Records::TableError& e) {
        Core::ZLog::E(TAG, std::string("GetRandomRedPointNum; ") + e.what());
        // The callers then request 0 red points, and the video is still counted.
        return 0;
    }
}

// ---- special draw ----

void ClientTlbSpecialDrawManager::LocalCheckDailyChange()
{
    if (!DayChange::IsNewDay(Data().LastUpdateTicks)) return;
    // Num is left alone, since it mirrors the draw-point balance, which does not restart with the
    // day.
    Data().Progress = 1;
    // Cleared too: a flag left from yesterday's last gear would show the
    // track as done today and take away the day's VIP allowance.
    Data().IsAwardReceived = false;
    SaveLocally();
}

bool ClientTlbDailyDrawManager::CanWithdraw(const Records::WithdrawTableDataItem& td) const
{
    return ClientTlbDrawTrackBase::CanWithdraw(td) &&
           !ClientDataManager::CurrencyManager().IsNormalWithdrawDailyLimitReached();
}

bool ClientTlbSpecialDrawManager::CanWithdraw(const Records::WithdrawTableDataItem& td) const
{
    return ClientTlbDrawTrackBase::CanWithdraw(td) && SpecialWithdrawDailyLeftNum() > 0;
}

void ClientTlbSpecialDrawManager::LocalOnRequestWithdraw(const Records::WithdrawTableDataItem& td)
{
    AdvanceAfterWithdraw("全部完成");
    SpendBalances(td);
    SaveLocally();
}

int ClientTlbSpecialDrawManager::SpecialWithdrawDailyLeftNum() const
{
    // Progress minus one gears are behind the track, plus the current one once its flag is set.
    // With an allowance of 3, a fresh day gives 3 + 1 - 1 = 3, and the third gear withdrawn as the
    // last gives 3 + 0 - 3 = 0. An allowance below the count already made gives a negative number,
    // so test for above zero.
    return ClientDataManager::CurrencyManager().SpecialWithdrawDailyLimit() + (IsAwardReceived() ? 0 : 1) - Progress();
}

}  // namespace Velkgame::Economy
