/*
 * Supplies the dot conditions and refresh events of the buttons that open reward screens. Each
 * condition asks an economy manager directly and stores nothing, so an event only signals that the
 * question should be asked again. The base evaluates it once in Awake, before OnButtonAwake adds
 * the subscriptions.
 */
#include "home/RedScreenEntryButtons.h"

#include "ClientDataManager.h"
#include "TaskManager.h"
#include "events/CashTaskVideoPointUpdateEvent.h"
#include "events/CatEvents.h"
#include "events/CoreEvents.h"
#include "ui/UIManager.h"

namespace Velkgame::Screens {

// The one click path for these buttons; the subclass's TargetUI decides which screen opens.
void RedScreenEntryButton::OnClick() { Core::UIManager::OpenUI(TargetUI()); }

bool RedCashLotteryButton::IsRedPointDisplay() const
{
    return Economy::ClientDataManager::DailyCashLotteryManager().IsLotteryAvaliable();
}

void RedCashLotteryButton::OnButtonAwake()
{
    ListenRedPoint<Core::CashLotteryUpdateEvent>();
    // Merges earn draws.
    ListenRedPoint<Core::CatDataChangeEvent>();
}

bool RedCashTaskButton::IsRedPointDisplay() const
{
    return Economy::ClientDataManager::TlbCashTaskManager().IsTaskCanSubmit();
}

void RedCashTaskButton::OnButtonAwake() { ListenRedPoint<Core::CashTaskVideoPointUpdateEvent>(); }

// The condition is inverted compared with the others: the dot shows until the deposit has been
// received, then goes out.
bool RedDepositButton::IsRedPointDisplay() const
{
    return !Economy::ClientDataManager::CurrencyManager().IsDepositReceived();
}

void RedDepositButton::OnButtonAwake() { ListenRedPoint<Core::DepositPointUpdateEvent>(); }

bool RedGameTaskButton::IsRedPointDisplay() const { return Economy::TaskManager::Instance().HasTaskWaitForSubmit(); }

void RedGameTaskButton::OnButtonAwake() { ListenRedPoint<Core::GameTaskUpdateEvent>(); }

bool RedLuckyWheelButton::IsRedPointDisplay() const
{
    return Economy::ClientDataManager::DailyLuckyWheelManager().IsWheelFreeNumLeft();
}

void RedLuckyWheelButton::OnButtonAwake() { ListenRedPoint<Core::LuckyWheelUpdateEvent>(); }

bool RedSignButton::IsRedPointDisplay() const { return Economy::ClientDataManager::TlbSignManager().IsTaskCanSubmit(); }

void RedSignButton::OnButtonAwake() { ListenRedPoint<Core::SignVideoPointUpdateEvent>(); }

// One submittable task in any of the four managers is enough to light the dot. Cash and sign tasks
// also light their own buttons, so a single task can show two dots.
bool RedTimeLimitBonusButton::IsRedPointDisplay() const
{
    return Economy::ClientDataManager::TlbCashTaskManager().IsTaskCanSubmit() ||
           Economy::ClientDataManager::TlbDailyDrawManager().IsTaskCanSubmit() ||
           Economy::ClientDataManager::TlbSignManager().IsTaskCanSubmit() ||
           Economy::ClientDataManager::TlbSpecialDrawManager().IsTaskCanSubmit();
}

// This event makes the dot ask all four managers again, not just the one behind the draw points.
void RedTimeLimitBonusButton::OnButtonAwake() { ListenRedPoint<Core::DrawPointUpdateEvent>(); }

}  // namespace Velkgame::Screens
