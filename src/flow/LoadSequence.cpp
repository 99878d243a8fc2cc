#include "LoadSequence.h"

#include <memory>

#include "AndroidMessageListener.h"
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
#include "locale/LanguageChoice.h"
#include "log/ZLog.h"
#include "storage/LocalStorageKeys.h"
#include "storage/RecordOwners.h"
#include "tablestore/TableManager.h"
#include "timer/TimerExecuter.h"
#include "timer/TimerManager.h"
#include "ui/UIManager.h"

namespace Velkgame::Flow {
namespace {

// One owner per manager of the login's order: its load, its reload after a
// change of user, its save before one and its daily check. They hold no
// state, so one instance of each serves every process state.

class SettingRecords final : public Core::RecordOwner {
public:
    void Load() override { Core::SettingManager::Init(); }
    // Every change of a switch is saved at once.
    void Save() override {}
    bool IsLoaded() const override { return Core::SettingManager::IsLoaded(); }
    bool Holds(std::string_view key) const override { return key == Core::LocalStorageKeys::SettingStoKey; }
};

class TimerRecords final : public Core::RecordOwner {
public:
    // Counts this login and adds the time away.
    void Load() override { Core::TimerManager::Init(); }
    void Reload() override { Core::TimerExecuter::Existing()->LoadData(false); }
    void Save() override { Core::TimerExecuter::Existing()->SaveData(); }
    bool IsLoaded() const override
    {
        const Core::TimerExecuter* timer = Core::TimerExecuter::Existing();
        return timer && timer->IsLoaded();
    }
    bool Holds(std::string_view key) const override { return key == Core::LocalStorageKeys::TimerPrefKey; }
};

class RankRecords final : public Core::RecordOwner {
public:
    void Load() override { Economy::RankManager::Instance().LoadData(); }
    void Save() override { Economy::RankManager::Instance().SaveData(); }
    void DailyCheck() override { Economy::RankManager::Instance().DailyCheckFakeRankList(); }
    bool IsLoaded() const override { return Economy::RankManager::Instance().IsLoaded(); }
    bool Holds(std::string_view key) const override { return key == Core::LocalStorageKeys::FakeRankStoKey; }
};

class BoardRecords final : public Core::RecordOwner {
public:
    void Load() override { Cat::CatManager::Instance().LoadData(); }
    // The same user's board too: a failed batch's rollback reads it again.
    void Reload() override { Cat::CatManager::Instance().ReloadData(); }
    void Save() override { Cat::CatManager::Instance().SaveData(); }
    void DailyCheck() override
    {
        Cat::CatManager::Instance().CheckDaily();
        Cat::CatManager::Instance().SaveData();
    }
    bool IsLoaded() const override { return Cat::CatManager::Instance().IsLoaded(); }
    bool Holds(std::string_view key) const override { return key == Core::LocalStorageKeys::CatStoKey; }
};

class FishRecords final : public Core::RecordOwner {
public:
    void Load() override { Cat::FishManager::Instance().LoadData(); }
    void Save() override { Cat::FishManager::Instance().SaveData(); }
    bool IsLoaded() const override { return Cat::FishManager::Instance().IsLoaded(); }
    bool Holds(std::string_view key) const override { return key == Core::LocalStorageKeys::GoldStoKey; }
};

class TaskRecords final : public Core::RecordOwner {
public:
    // A login counts into the daily login tasks once their entries are loaded.
    void Load() override
    {
        Economy::TaskManager::Instance().LoadData();
        Economy::TaskManager::Instance().UpdateTaskCounterAccumulative(Economy::TaskCondTypeEnum::D_Login, 1);
    }
    void Reload() override { Economy::TaskManager::Instance().LoadData(); }
    void Save() override { Economy::TaskManager::Instance().SaveData(); }
    // The player who plays across midnight is logged in on the new day too.
    void DailyCheck() override
    {
        Economy::TaskManager& tasks = Economy::TaskManager::Instance();
        if (tasks.DailyCheck()) tasks.UpdateTaskCounterAccumulative(Economy::TaskCondTypeEnum::D_Login, 1);
        tasks.SaveData();
    }
    bool IsLoaded() const override { return Economy::TaskManager::Instance().IsLoaded(); }
    bool Holds(std::string_view key) const override { return key == Core::LocalStorageKeys::TaskStoKey; }
};

// The twelve economy managers, in their holder's own order.
class EconomyRecords final : public Core::RecordOwner {
public:
    void Load() override { Economy::ClientDataManager::InitData(); }
    void Save() override { Economy::ClientDataManager::SaveAll(); }
    void DailyCheck() override { Economy::ClientDataManager::CheckDailyChanges(); }
    // They load and exit together.
    bool IsLoaded() const override { return Economy::ClientDataManager::CurrencyManager().IsLoaded(); }
    bool Holds(std::string_view key) const override { return Economy::ClientDataManager::Holds(key); }
};

// Loadings running; a mark lives in the loading routine's frame, so a
// routine stopped half way (its owner destroyed) ends its mark too.
int& Loadings()
{
    static int count = 0;
    return count;
}

struct LoadingMark {
    LoadingMark() { ++Loadings(); }
    ~LoadingMark() { --Loadings(); }
    LoadingMark(const LoadingMark&) = delete;
    LoadingMark& operator=(const LoadingMark&) = delete;
};

}  // namespace

bool LoadSequence::IsLoading() { return Loadings() > 0; }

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
    using Stage = Core::RecordOwners::Stage;
    Core::RecordOwners::Register(Stage::BeforeTables, settings);
    Core::RecordOwners::Register(Stage::BeforeTables, timer);
    Core::RecordOwners::Register(Stage::AfterTables, rank);
    Core::RecordOwners::Register(Stage::AfterTables, board);
    Core::RecordOwners::Register(Stage::AfterTables, fish);
    Core::RecordOwners::Register(Stage::AfterTables, tasks);
    Core::RecordOwners::Register(Stage::AfterTables, economy);
}

Engine::Routine LoadSequence::LoadGameInstantly()
{
    Core::ZLog::D("[LoginUI]", "LoadGameInstantly;");
    // The host's balance grants wait for the loaded game.
    Host::AndroidMessageListener::SetGameReady(false);
    const LoadingMark loading;
    LoadBeforeTables();

    // Broken built-in tables stop the game with their findings rather than
    // letting it run on half a table.
    try {
        co_await Core::TableManager::LoadAllTables();
    } catch (const Records::TableError& e) {
        Core::ZLog::E("[LoginUI]", e.what());
        Engine::GameLoop::Instance().Fail(e.what());
        co_return;
    }
    Core::AudioManager::PlayMusic(Core::AudioMusicCode::bgm_1);
    LoadModelsAfterTables();

    // The scene "game" replaces the first scene; persistent objects stay.
    std::shared_ptr<Engine::AsyncOperation> load = Engine::SceneManager::LoadSceneAsync(GameScenes::Game);
    co_await Engine::WaitUntil([&load] { return load->isDone(); });

    // The home screen opens the offline-earnings popup itself when it is due.
    co_await Core::UIManager::OpenUIAsync(Core::UINameCode::HomeUI);
    Host::HostScreens::TipUnreadSave();
    Host::AndroidMessageListener::SetGameReady(true);
}

void LoadSequence::LoadBeforeTables()
{
    Core::RecordOwners::Load(Core::RecordOwners::Stage::BeforeTables);
    // The player who logged in may have picked another language.
    if (Core::LanguageChoice::Apply()) Core::UIManager::RefreshOpenScreens();
    Host::StatisticUtils::ReportLogin(Core::TimerManager::LoginCount());
}

void LoadSequence::LoadModelsAfterTables() { Core::RecordOwners::Load(Core::RecordOwners::Stage::AfterTables); }

}  // namespace Velkgame::Flow
