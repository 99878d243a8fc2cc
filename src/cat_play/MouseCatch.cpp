#include "MouseCatch.h"

#include <algorithm>
#include <memory>

#include "BridgeEvents.h"
#include "CatManager.h"
#include "ClientDataManager.h"
#include "Clock.h"
#include "GameLoop.h"
#include "GlobalParamManager.h"
#include "RedPointGrants.h"
#include "StaticState.h"
#include "events/EventManager.h"
#include "log/ZLog.h"
#include "storage/StorageManager.h"

namespace Velkgame::CatPlay {
namespace {

// Counts play time since the last write and writes pending mice once the
// interval has passed.
class SaveTimer final : public Engine::FrameSystem {
public:
    void Tick(double deltaTime) override;
};

struct State {
    // The share of a mouse the board has gathered: the mice come at the
    // board's steady pace, each to the cat whose output completes it, so a
    // cat with a larger share catches more of them.
    double gathered = 0;
    int inFlight = 0;
    bool unsaved = false;
    double secondsSinceSave = 0;
    // The end of the day the count belongs to; 0 before the first catch.
    Engine::Ticks dayEnd = 0;
    SaveTimer timer;
    bool timerAdded = false;
    Engine::GameLoop::SuspendHandlerId suspendHandler = 0;
    Engine::Connection logout;
};

std::unique_ptr<State>& Slot()
{
    static std::unique_ptr<State> state;
    return state;
}

void Unhook(State& state)
{
    if (!state.timerAdded) return;
    Engine::GameLoop& loop = Engine::GameLoop::Instance();
    loop.RemoveSystem(&state.timer);
    loop.RemoveSuspendHandler(state.suspendHandler);
    state.logout.Release();
}

// Logging out drops the account: mice whose red points are still
// unwritten are written now, or, when the account has already gone, not
// counted either.
void OnLogout(Core::EventBase&)
{
    if (!Slot() || !Slot()->unsaved) return;
    if (Economy::ClientDataManager::CurrencyManager().IsLoaded()) {
        MouseCatch::Save();
        return;
    }
    Cat::CatManager::Instance().ForgetUnsavedMice();
    Slot()->unsaved = false;
}

State& Current()
{
    std::unique_ptr<State>& state = Slot();
    if (!state) {
        [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] {
                                                             if (Slot()) Unhook(*Slot());
                                                             Slot().reset();
                                                         }),
                                                         true);
        state = std::make_unique<State>();
    }
    return *state;
}

// The save timer and the suspend hook, once the board catches mice.
void Hook(State& state)
{
    if (state.timerAdded) return;
    Engine::GameLoop& loop = Engine::GameLoop::Instance();
    loop.AddSystem(&state.timer);
    state.suspendHandler = loop.AddSuspendHandler([] {
        if (Slot() && Slot()->unsaved) MouseCatch::Save();
    });
    state.logout = Core::EventManager::Connect<Host::LogoutEvent>(Core::EventHandler::Bind<&OnLogout>());
    state.timerAdded = true;
}

// The count and its red points in one batch.
void SaveMice(Core::StorageManager::WriteBatch::Flush flush)
{
    State& state = Current();
    if (!Cat::CatManager::Instance().IsLoaded()) return;
    {
        Core::StorageManager::WriteBatch batch(flush);
        Cat::CatManager::Instance().SaveDataWithMice();
        Economy::ClientCurrencyManager& currency = Economy::ClientDataManager::CurrencyManager();
        if (currency.IsLoaded()) currency.SaveLocallyWithTiny();
    }
    state.unsaved = false;
    state.secondsSinceSave = 0;
}

void SaveTimer::Tick(double deltaTime)
{
    State& state = Current();
    state.secondsSinceSave += deltaTime;
    // While playing, the flush waits with the fish record's; going away flushes.
    if (state.unsaved && state.secondsSinceSave >= MouseCatch::SaveIntervalSeconds)
        SaveMice(Core::StorageManager::WriteBatch::Flush::Later);
}

// A day that began while the board is played starts the count again.
void FollowDay(State& state)
{
    const Engine::Ticks now = Engine::Clock::Now();
    if (state.dayEnd != 0 && now >= state.dayEnd) {
        Cat::CatManager::Instance().ResetMouseNumForNewDay();
        state.unsaved = true;
    }
    if (state.dayEnd == 0 || now >= state.dayEnd) state.dayEnd = Engine::Clock::TodayMidnight() + Engine::TicksPerDay;
}

float DailyCap() { return Tables::GlobalParamManager::Instance().Cat_Mouse_Num_Daily(); }

}  // namespace

int MouseCatch::CatchAtOutput(const Records::CatTableDataItem& catTd, const Records::CatteryTableDataItem& catteryTd)
{
    State& state = Current();
    Hook(state);
    FollowDay(state);
    if (IsDayCaught()) return 0;
    state.gathered += Cat::CatManager::Instance().GetMouseCatchPerProduce(catTd, catteryTd);
    int caught = 0;
    while (state.gathered >= 1 && !IsDayCaught()) {
        state.gathered -= 1;
        ++caught;
        ++state.inFlight;
    }
    return caught;
}

void MouseCatch::Land(float redPoint)
{
    State& state = Current();
    if (state.inFlight > 0) --state.inFlight;
    // A mouse is counted only where its red points are paid.
    if (!Economy::ClientDataManager::CurrencyManager().IsLoaded()) {
        Core::ZLog::E(TAG, "Land; no account loaded, mouse dropped");
        return;
    }
    Economy::RedPointGrants::FakeRequestRedPointTiny(redPoint);
    Cat::CatManager::Instance().IncreaseMouseNum();
    state.unsaved = true;
}

void MouseCatch::DropFlights(int mice)
{
    State& state = Current();
    state.inFlight = std::max(0, state.inFlight - mice);
}

bool MouseCatch::IsDayCaught()
{
    const int caught = Cat::CatManager::Instance().Data().MouseNum + Current().inFlight;
    return static_cast<float>(caught) >= DailyCap();
}

void MouseCatch::Save() { SaveMice(Core::StorageManager::WriteBatch::Flush::Now); }

}  // namespace Velkgame::CatPlay
