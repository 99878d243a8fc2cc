#include "LoadSequence.h"

#include <memory>

#include "CatManager.h"
#include "ClientDataManager.h"
#include "FishManager.h"
#include "GameLoop.h"
#include "GameScenes.h"
#include "HostScreens.h"
#include "RankManager.h"
#include "Scene.h"
#include "StatisticUtils.h"
#include "TableError.h"
#include "TaskManager.h"
#include "audio/AudioManager.h"
#include "audio/SettingManager.h"
#include "log/ZLog.h"
#include "storage/RecordOwners.h"
#include "tablestore/TableManager.h"
#include "timer/TimerExecuter.h"
#include "timer/TimerManager.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {
namespace {

// One owner per manager of the login's order: its load, its reload after a
// change of user, its save before one and its daily check. They hold no
// state, so one instance of each serves every process state.

class SettingRecords final : public RecordOwner {
public:
    void Load() override { SettingManager::Init(); }
    // Every change of a switch is saved at once.
    void Save() override {}
    bool IsLoaded() const override { return SettingManager::IsLoaded(); }
};

class TimerRecords final : public RecordOwner {
public:
    // Counts this login and adds the time away.
    void Load() override { TimerManager::Init(); }
    void Reload() override { TimerExecuter::Existing()->LoadData(false); }
    void Save() override { TimerExecuter::Existing()->SaveData(); }
    bool IsLoaded() const override
    {
        const TimerExecuter* timer = TimerExecuter::Existing();
        return timer && timer->IsLoaded();
    }
};

class RankRecords final : public RecordOwner {
public:
    void Load() override { RankManager::Instance().LoadData(); }
    void Save() override { RankManager::Instance().SaveData(); }
    void DailyCheck() override { RankManager::Instance().DailyCheckFakeRankList(); }
    bool IsLoaded() const override { return RankManager::Instance().IsLoaded(); }
};

class BoardRecords final : public RecordOwner {
public:
    void Load() override { Cat::CatManager::Instance().LoadData(); }
    void Save() override { Cat::CatManager::Instance().SaveData(); }
    void DailyCheck() override
    {
        Cat::CatManager::Instance().CheckDaily();
        Cat::CatManager::Instance().SaveData();
    }
    bool IsLoaded() const override { return Cat::CatManager::Instance().IsLoaded(); }
};

class FishRecords final : public RecordOwner {
public:
    void Load() override { Cat::FishManager::Instance().LoadData(); }
    void Save() override { Cat::FishManager::Instance().SaveData(); }
    bool IsLoaded() const override { return Cat::FishManager::Instance().IsLoaded(); }
};

class TaskRecords final : public RecordOwner {
public:
    // A login counts into the daily login tasks once their entries are loaded.
    void Load() override
    {
        TaskManager::Instance().LoadData();
        TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_Login, 1);
    }
    void Reload() override { TaskManager::Instance().LoadData(); }
    void Save() override { TaskManager::Instance().SaveData(); }
    void DailyCheck() override
    {
        TaskManager::Instance().DailyCheck();
        TaskManager::Instance().SaveData();
    }
    bool IsLoaded() const override { return TaskManager::Instance().IsLoaded(); }
};

// The twelve economy managers, in their holder's own order.
class EconomyRecords final : public RecordOwner {
public:
    void Load() override { ClientDataManager::InitData(); }
    void Save() override { ClientDataManager::SaveAll(); }
    void DailyCheck() override { ClientDataManager::CheckDailyChanges(); }
    // They load and exit together.
    bool IsLoaded() const override { return ClientDataManager::CurrencyManager().IsLoaded(); }
};

}  // namespace

void LoadSequence::RegisterRecordOwners()
{
    static SettingRecords settings;
    static TimerRecords timer;
    static RankRecords rank;
    static BoardRecords board;
    static FishRecords fish;
    static TaskRecords tasks;
    static EconomyRecords economy;
    // Settings and the time record need no tables; every manager after
    // them reads its tables as it loads.
    using Stage = RecordOwners::Stage;
    RecordOwners::Register(Stage::BeforeTables, settings);
    RecordOwners::Register(Stage::BeforeTables, timer);
    RecordOwners::Register(Stage::AfterTables, rank);
    RecordOwners::Register(Stage::AfterTables, board);
    RecordOwners::Register(Stage::AfterTables, fish);
    RecordOwners::Register(Stage::AfterTables, tasks);
    RecordOwners::Register(Stage::AfterTables, economy);
}

Engine::Routine LoadSequence::LoadGameInstantly()
{
    ZLog::D("[LoginUI]", "LoadGameInstantly;");
    LoadBeforeTables();

    // Broken built-in tables stop the game with their findings rather than
    // letting it run on half a table.
    try {
        co_await TableManager::LoadAllTables();
    } catch (const TableError& e) {
        ZLog::E("[LoginUI]", e.what());
        Engine::GameLoop::Instance().Fail(e.what());
        co_return;
    }
    AudioManager::PlayMusic(AudioMusicCode::bgm_1);
    LoadModelsAfterTables();

    // The scene "game" replaces the first scene; persistent objects stay.
    std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync(GameScenes::Game);
    co_await Engine::WaitUntil([&load] { return load->isDone(); });

    // The home screen opens the offline-earnings popup itself when it is due.
    co_await UIManager::OpenUIAsync(UINameCode::HomeUI);
    HostScreens::TipUnreadSave();
}

void LoadSequence::LoadBeforeTables()
{
    RecordOwners::Load(RecordOwners::Stage::BeforeTables);
    StatisticUtils::ReportLogin(TimerManager::LoginCount());
}

void LoadSequence::LoadModelsAfterTables() { RecordOwners::Load(RecordOwners::Stage::AfterTables); }

}  // namespace Velkgame::Core
