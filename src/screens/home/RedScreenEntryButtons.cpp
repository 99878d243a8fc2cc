#include "home/RedScreenEntryButtons.h"

#include "ClientDataManager.h"
#include "TaskManager.h"
#include "events/CashTaskVideoPointUpdateEvent.h"
#include "events/CatEvents.h"
#include "events/CoreEvents.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {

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
    return ClientDataManager::TlbCashTaskManager().IsTaskCanSubmit() ||
           ClientDataManager::TlbDailyDrawManager().IsTaskCanSubmit() ||
           ClientDataManager::TlbSignManager().IsTaskCanSubmit() ||
           ClientDataManager::TlbSpecialDrawManager().IsTaskCanSubmit();
}

void RedTimeLimitBonusButton::OnButtonAwake() { ListenRedPoint<DrawPointUpdateEvent>(); }

}  // namespace Velkgame::Core
