#include "LoadSequence.h"

#include <memory>

#include "CatManager.h"
#include "ClientDataManager.h"
#include "FishManager.h"
#include "GameLoop.h"
#include "GameScenes.h"
#include "GameWiring.h"
#include "HostScreens.h"
#include "RankManager.h"
#include "Scene.h"
#include "StatisticUtils.h"
#include "TableError.h"
#include "TaskManager.h"
#include "UserManager.h"
#include "UserRecords.h"
#include "audio/AudioManager.h"
#include "audio/SettingManager.h"
#include "events/DayChangeEvent.h"
#include "log/ZLog.h"
#include "seam/Seam.h"
#include "storage/StorageManager.h"
#include "tablestore/TableManager.h"
#include "timer/DailyChecks.h"
#include "timer/TimerExecuter.h"
#include "timer/TimerManager.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {
namespace {

class LoadedUserRecords final : public UserRecords {
public:
    void Save() override { LoadSequence::SaveUserRecords(); }
    void Reload() override { LoadSequence::ReloadUserRecords(); }
};

class LoadedDailyChecks final : public DailyChecks {
public:
    void RunDailyChecks() override { LoadSequence::RunDailyChecks(); }
};

}  // namespace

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
    SettingManager::Init();
    TimerManager::Init();
    StatisticUtils::ReportLogin(TimerManager::LoginCount());
}

void LoadSequence::LoadModelsAfterTables()
{
    GameWiring::Install();
    // From here on a change of user or of day has loaded records to carry.
    Seam<UserRecords>::Install(std::make_unique<LoadedUserRecords>());
    Seam<DailyChecks>::Install(std::make_unique<LoadedDailyChecks>());
    RankManager::Instance().LoadData();
    Cat::CatManager::Instance().LoadData();
    Cat::FishManager::Instance().LoadData();
    TaskManager::Instance().LoadData();
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_Login, 1);
    ClientDataManager::InitData();
}

void LoadSequence::SaveUserRecords()
{
    // One batch: the old user's records are committed together.
    StorageManager::WriteBatch batch;
    if (TimerExecuter* timer = TimerExecuter::Existing()) timer->SaveData();
    if (RankManager::Instance().IsLoaded()) RankManager::Instance().SaveData();
    if (Cat::CatManager::Instance().IsLoaded()) Cat::CatManager::Instance().SaveData();
    if (Cat::FishManager::Instance().IsLoaded()) Cat::FishManager::Instance().SaveData();
    if (TaskManager::Instance().IsLoaded()) TaskManager::Instance().SaveData();
    ClientDataManager::SaveAll();
}

void LoadSequence::RunDailyChecks()
{
    ZLog::D("[LoadSequence]", "RunDailyChecks; the local day changed during play");
    {
        StorageManager::WriteBatch batch;
        if (Cat::CatManager::Instance().IsLoaded()) {
            Cat::CatManager::Instance().CheckDaily();
            Cat::CatManager::Instance().SaveData();
        }
        if (TaskManager::Instance().IsLoaded()) {
            TaskManager::Instance().DailyCheck();
            TaskManager::Instance().SaveData();
        }
        ClientDataManager::CheckDailyChanges();
        if (RankManager::Instance().IsLoaded()) RankManager::Instance().DailyCheckFakeRankList();
    }
    // The open screens show the new day's state, once its records are written.
    DayChangeEvent::NotifyEvent();
}

void LoadSequence::ReloadUserRecords()
{
    SettingManager::Init();
    if (TimerExecuter* timer = TimerExecuter::Existing(); timer && timer->IsLoaded()) timer->LoadData(false);
    if (RankManager::Instance().IsLoaded()) RankManager::Instance().LoadData();
    if (Cat::CatManager::Instance().IsLoaded()) Cat::CatManager::Instance().LoadData();
    if (Cat::FishManager::Instance().IsLoaded()) Cat::FishManager::Instance().LoadData();
    if (TaskManager::Instance().IsLoaded()) TaskManager::Instance().LoadData();
    if (ClientDataManager::CurrencyManager().IsLoaded()) ClientDataManager::InitData();
}

}  // namespace Velkgame::Core
