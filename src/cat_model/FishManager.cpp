#include "FishManager.h"

#include <stdexcept>

#include "GameLoop.h"
#include "GlobalParamManager.h"
#include "GoldUtils.h"
#include "StaticState.h"
#include "startup/Startup.h"
#include "storage/CurrentUser.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"

namespace Velkgame::Cat {
namespace {

std::unique_ptr<FishManager>& InstanceSlot()
{
    static std::unique_ptr<FishManager> instance;
    return instance;
}

}  // namespace

// Counts play time since the last write and writes pending gains once the
// interval has passed.
class FishManager::SaveTimer final : public Engine::FrameSystem {
public:
    explicit SaveTimer(FishManager& owner) : _owner(owner) {}

    void Tick(double deltaTime) override
    {
        _owner._secondsSinceSave += deltaTime;
        if (_owner._unsaved && _owner._secondsSinceSave >= SaveIntervalSeconds) _owner.SaveData();
    }

private:
    FishManager& _owner;
};

FishManager& FishManager::Instance()
{
    std::unique_ptr<FishManager>& instance = InstanceSlot();
    if (!instance) {
        static const bool registered = [] {
            Engine::StaticState::Register([] {
                if (InstanceSlot()) Engine::GameLoop::Instance().RemoveSystem(InstanceSlot()->_saveTimer.get());
                InstanceSlot().reset();
            });
            return true;
        }();
        (void)registered;
        instance.reset(new FishManager());
    }
    return *instance;
}

FishManager::FishManager() : _userId(Core::CurrentUser::Id()), _saveTimer(std::make_unique<SaveTimer>(*this)) {}

FishManager::~FishManager() = default;

FishManager::FishStoData& FishManager::Data()
{
    if (!_data) {
        if (Core::Startup::IsRunning()) {
            throw std::logic_error("FishManager: the fish record was used before LoadData()");
        }
        LoadData();
    }
    return *_data;
}

void FishManager::LoadData()
{
    if (_unsaved) SaveData();
    _userId = Core::CurrentUser::Id();
    _data = Core::StorageManager::LoadLocalDefault<FishStoData>(_userId, Core::LocalStorageKeys::GoldStoKey);
    if (!_data) {
        const double initial = Tables::GlobalParamManager::Instance().Fish_Init_Num();
        _data = FishStoData{initial, initial};
    }
    _secondsSinceSave = 0;

    // Both again on every load: a reset game loop forgets them; the hook of
    // the previous load goes first, so each login keeps exactly one.
    Engine::GameLoop& loop = Engine::GameLoop::Instance();
    loop.AddSystem(_saveTimer.get());
    loop.RemoveSuspendHandler(_suspendHandler);
    _suspendHandler = loop.AddSuspendHandler(&FishManager::SaveOnSuspend);
}

void FishManager::SaveData()
{
    Core::StorageManager::SaveLocalDefault(_userId, Core::LocalStorageKeys::GoldStoKey, Data());
    _unsaved = false;
    _secondsSinceSave = 0;
}

void FishManager::SaveOnSuspend()
{
    const std::unique_ptr<FishManager>& instance = InstanceSlot();
    if (instance && instance->_data) instance->SaveData();
    // The balance's saves may skip the device flush; going away must not.
    Core::StorageManager::SyncPending();
}

void FishManager::NotifyEvent() const { Core::FishDataChangeEvent::NotifyEvent(); }

void FishManager::IncreaseNum(double val)
{
    FishStoData& data = Data();
    data.Num += val;
    data.Acc += val;
    _unsaved = true;
    // A gain inside a batch is a player's reward: it is written with the
    // action's other records, not at the next interval.
    if (Core::StorageManager::IsBatchOpen()) SaveData();
    NotifyEvent();
}

void FishManager::DecreaseNum(double val)
{
    Data().Num -= val;
    SaveData();
    NotifyEvent();
}

std::string FishManager::FishText() { return GoldUtils::ConvertNumAbbreviation(FishNum()); }

}  // namespace Velkgame::Cat
