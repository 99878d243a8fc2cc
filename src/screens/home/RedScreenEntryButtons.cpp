/*
 * Gives the entry buttons their red dot rules and the events that re-evaluate them. The base asks
 * the rule once at creation and again on each subscribed event; the rule reads the economy
 * managers afresh and stores nothing, so the dot is as current as the last of those moments. A
 * click goes the other way, through one shared OnClick to the screen the button names.
 */
#include "screens/home/RedScreenEntryButtons.h"

#include "core/events/CashTaskVideoPointUpdateEvent.h"
#include "core/events/CatEvents.h"
#include "core/events/CoreEvents.h"
#include "core/ui/UIManager.h"
#include "economy/ClientDataManager.h"
#include "economy/TaskManager.h"

namespace Velkgame::Core {

// TargetUI is virtual, so this single body serves all the entry buttons.
void RedScreenEntryButton::OnClick() { UIManager::OpenUI(TargetUI()); }

bool RedCashLotteryButton::IsRedPointDisplay() const
{
    return ClientDataManager::DailyCashLotteryManager().IsLotteryAvaliable();
}

void RedCashLotteryButton::OnButtonAwake()
{
    ListenRedPoint<CashLotteryUpdateEvent>();
    // Merges earn draws.
    ListenRedPoint<Cat::CatDataChangeEvent>();
}

bool RedCashTaskButton::IsRedPointDisplay() const { return ClientDataManager::TlbCashTaskManager().IsTaskCanSubmit(); }

void RedCashTaskButton::OnButtonAwake() { ListenRedPoint<CashTaskVideoPointUpdateEvent>(); }

// The negation keeps the dot lit until the deposit is received.
bool RedDepositButton::IsRedPointDisplay() const { return !ClientDataManager::CurrencyManager().IsDepositReceived(); }

void RedDepositButton::OnButtonAwake() { ListenRedPoint<DepositPointUpdateEvent>(); }

bool RedGameTaskButton::IsRedPointDisplay() const { return TaskManager::Instance().HasTaskWaitForSubmit(); }

void RedGameTaskButton::OnButtonAwake() { ListenRedPoint<GameTaskUpdateEvent>(); }

bool RedLuckyWheelButton::IsRedPointDisplay() const
{
    return ClientDataManager::DailyLuckyWheelManager().IsWheelFreeNumLeft();
}

void RedLuckyWheelButton::OnButtonAwake() { ListenRedPoint<LuckyWheelUpdateEvent>(); }

bool RedSignButton::IsRedPointDisplay() const { return ClientDataManager::TlbSignManager().IsTaskCanSubmit(); }

void RedSignButton::OnButtonAwake() { ListenRedPoint<SignVideoPointUpdateEvent>(); }

bool RedTimeLimitBonusButton::IsRedPointDisplay() const
{
    // One waiting task in any of the four managers is enough; the checks stop at the first yes.
    return ClientDataManager::TlbCashTaskManager().IsTaskCanSubmit() ||
           ClientDataManager::TlbDailyDrawManager().IsTaskCanSubmit() ||
           ClientDataManager::TlbSignManager().IsTaskCanSubmit() ||
           ClientDataManager::TlbSpecialDrawManager().IsTaskCanSubmit();
}

void RedTimeLimitBonusButton::OnButtonAwake() { ListenRedPoint<DrawPointUpdateEvent>(); }

}  // namespace Velkgame::Core
