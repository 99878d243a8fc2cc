// Every player action that commits records, ended at each step of its
// commit: by a real SIGKILL of a forked child, or by that one step failing
// as a broken disk would (after which the child saves everything it holds,
// as the game's later saves would). The steps are counted by the storage
// layer's hook (DiskSteps), not guessed by timing. After each end the
// records folder is opened as a restart opens it (an interrupted batch
// rolled forward, its temp files ignored) and must hold exactly the records
// from before the action or exactly those after it: nothing half paid, paid
// twice or lost.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>
#include <csignal>
#include <fstream>
#include <map>
#include <sstream>

#include "BoardPlay.h"
#include "BridgeEconomy.h"
#include "CatManager.h"
#include "ChanceGames.h"
#include "ClientDataManager.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "MouseCatch.h"
#include "PanelRewards.h"
#include "RedPacketClaims.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "TaskManager.h"
#include "WithdrawCheck.h"
#include "harness/KillChild.h"
#include "sim/ModelsFixture.h"
#include "storage/CurrentUser.h"
#include "storage/DiskSteps.h"
#include "storage/RecordJournal.h"
#include "storage/RecordOwners.h"
#include "storage/StorageManager.h"

// Its own namespace: the area's files are compiled together.
namespace SimTest::KillMatrix {

using Velkgame::Cat::FishManager;
using Velkgame::CatPlay::BoardPlay;
using Velkgame::CatPlay::ChanceGames;
using Velkgame::CatPlay::PanelRewards;
using Velkgame::CatPlay::RedPacketClaims;
namespace Core = Velkgame::Core;
namespace Economy = Velkgame::Economy;
namespace Host = Velkgame::Host;
using Step = Core::DiskSteps::Step;
using Files = std::map<std::filesystem::path, std::string>;
using Location = Host::StatisticUtils::VideoLocation;

// What an action's preparation set up for it.
struct Targets {
    int slotA = 0;
    int slotB = 0;
    int taskId = 0;
    int gearId = 0;
};

class ActionKillMatrixTest;

// One player action: what makes it possible (run before the records are
// taken as "before"), and the action itself.
struct Action {
    const char* name;
    std::function<void(ActionKillMatrixTest&, Targets&)> prepare;
    std::function<void(const Targets&)> act;
};

// The models on record files.
class FileModelsFixture : public ModelsFixture {
public:
    FileModelsFixture() : ModelsFixture(24) {}

    void SetUp() override
    {
        ModelsFixture::SetUp();
        Core::StorageManager::UseMemoryStore(false);
        Start();
    }

    // A restart of the game after time away.
    void ComeBackAfter(double seconds)
    {
        Engine::GameLoop::Instance().Step(1.0);
        Engine::GameLoop::Instance().NotifySuspend();
        _clock->AdvanceSeconds(static_cast<std::int64_t>(seconds));
        Start();
    }
};

class ActionKillMatrixTest : public FileModelsFixture, public ::testing::WithParamInterface<Action> {
protected:
    // Every record file of the data folder as a restart finds it: an
    // interrupted batch finished first, temp files left aside.
    Files Records()
    {
        const std::filesystem::path user = Core::StorageManager::UserDirectory(Core::CurrentUser::Id());
        EXPECT_FALSE(Core::RecordJournal::RollForward(user)) << "the journal rolls forward";
        EXPECT_FALSE(std::filesystem::exists(user / Core::RecordJournal::FileName)) << "no journal is left";
        Files files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(_dir)) {
            if (!entry.is_regular_file() || entry.path().extension() == ".tmp") continue;
            std::ifstream in(entry.path(), std::ios::binary);
            std::stringstream text;
            text << in.rdbuf();
            files[std::filesystem::relative(entry.path(), _dir)] = text.str();
        }
        return files;
    }

    void Restore(const Files& files)
    {
        for (const auto& entry : std::filesystem::directory_iterator(_dir)) std::filesystem::remove_all(entry.path());
        for (const auto& [name, text] : files) {
            std::filesystem::create_directories((_dir / name).parent_path());
            std::ofstream(_dir / name, std::ios::binary) << text;
        }
    }

    // Runs the action in a forked child whose disk steps go through `hook`
    // (given the step's number); then `after` in the child. The child's end:
    // true when a SIGKILL ended it, false when it exited by itself.
    template <class Hook>
    static bool InChild(const Action& action, const Targets& targets, Hook hook,
                        const std::function<void()>& after = {})
    {
        const pid_t child = ::fork();
        if (child == 0) {
            int number = 0;
            Core::DiskSteps::SetHook(
                [&](Step step, const std::filesystem::path& path) { return hook(number++, step, path); });
            action.act(targets);
            Core::DiskSteps::SetHook({});
            if (after) after();
            ::_exit(0);
        }
        return ReapKilled(child);
    }

    // The steps of the action's commit, named, from one whole run.
    static std::vector<std::string> StepsOf(const Action& action, const Targets& targets)
    {
        int pipe[2];
        if (::pipe(pipe) != 0) return {};
        InChild(action, targets, [&](int, Step step, const std::filesystem::path& path) {
            const std::string line = std::string(Core::DiskSteps::NameOf(step)) + " " + path.filename().string() + "\n";
            (void)!::write(pipe[1], line.data(), line.size());
            return std::error_code{};
        });
        ::close(pipe[1]);
        std::string all;
        char buffer[512];
        for (ssize_t got; (got = ::read(pipe[0], buffer, sizeof buffer)) > 0;) all.append(buffer, got);
        ::close(pipe[0]);
        std::vector<std::string> steps;
        std::istringstream lines(all);
        for (std::string line; std::getline(lines, line);) steps.push_back(line);
        return steps;
    }

    // The records that differ; the first one's two texts too.
    static std::string Differences(const Files& got, const Files& want)
    {
        std::string keys;
        std::string first;
        for (const auto& [name, text] : want) {
            const auto it = got.find(name);
            if (it != got.end() && it->second == text) continue;
            keys += " " + name.filename().string();
            if (first.empty() && it != got.end())
                first = " [" + it->second.substr(0, 400) + " / " + text.substr(0, 400) + "]";
        }
        for (const auto& [name, text] : got) {
            if (!want.contains(name)) keys += " +" + name.filename().string();
        }
        return keys + first;
    }

    void RunMatrix(const Action& action)
    {
        SCOPED_TRACE(action.name);
        Targets targets;
        if (action.prepare) action.prepare(*this, targets);
        if (HasFatalFailure()) return;
        // Every loaded record on the disk, so that a later whole save of a
        // child changes only what its action changed.
        Core::RecordOwners::SaveAll();
        const Files before = Records();

        const std::vector<std::string> steps = StepsOf(action, targets);
        const Files after = Records();
        ASSERT_NE(after, before) << "the action changes records";
        ASSERT_FALSE(steps.empty());
        Restore(before);
        InChild(
            action, targets, [](int, Step, const std::filesystem::path&) { return std::error_code{}; },
            [] { Core::RecordOwners::SaveAll(); });
        EXPECT_EQ(Records(), after) << "a save of everything after the action writes nothing new; differs in"
                                    << Differences(Records(), after);
        Restore(before);

        for (std::size_t k = 0; k < steps.size(); ++k) {
            const bool killed = InChild(action, targets, [k](int number, Step, const std::filesystem::path&) {
                if (static_cast<std::size_t>(number) == k) ::raise(SIGKILL);
                return std::error_code{};
            });
            EXPECT_TRUE(killed) << "killed before " << steps[k];
            const Files killedAt = Records();
            EXPECT_TRUE(killedAt == before || killedAt == after)
                << "killed before step " << k << " (" << steps[k] << "): differs from before in"
                << Differences(killedAt, before) << "; from after in" << Differences(killedAt, after);
            Restore(before);

            InChild(
                action, targets,
                [k](int number, Step, const std::filesystem::path&) {
                    return static_cast<std::size_t>(number) == k ? std::make_error_code(std::errc::io_error)
                                                                 : std::error_code{};
                },
                [] { Core::RecordOwners::SaveAll(); });
            const Files failedAt = Records();
            EXPECT_TRUE(failedAt == before || failedAt == after)
                << "step " << k << " (" << steps[k] << ") failed, then everything saved: differs from before in"
                << Differences(failedAt, before) << "; from after in" << Differences(failedAt, after);
            Restore(before);
        }
    }
};

RedPacketClaims::Claim PacketOf(RedPacketClaims::Type type, int catId = 0, int taskId = 0)
{
    return {type, 300, catId, taskId};
}

Economy::ClientCurrencyManager& Currency() { return Economy::ClientDataManager::CurrencyManager(); }
Velkgame::Cat::CatManager& Board() { return Velkgame::Cat::CatManager::Instance(); }

using Claim = RedPacketClaims::Type;
using T = ActionKillMatrixTest;

const Action kActions[] = {
    {"LuckyRedPacket", [](T&, Targets&) { Economy::ClientDataManager::LuckyRpManager().IncreaseNum(1); },
     [](const Targets&) { RedPacketClaims::Receive(PacketOf(Claim::Lucky)); }},
    {"LevelUpRedPacket", {}, [](const Targets&) { RedPacketClaims::Receive(PacketOf(Claim::LevelUp, 2)); }},
    {"GalleryRedPacket", {}, [](const Targets&) { RedPacketClaims::Receive(PacketOf(Claim::NormalGallery, 1000)); }},
    {"SpecialCatRedPacket", {}, [](const Targets&) { RedPacketClaims::Receive(PacketOf(Claim::SpecialCat, 5)); }},
    {"TaskClaim",
     [](T&, Targets& targets) {
         auto& tasks = Economy::TaskManager::Instance();
         tasks.UpdateTaskCounterAccumulative(Economy::TaskCondTypeEnum::D_MergeCat, 1000);
         for (const int id : tasks.TaskIdsOf(Economy::TaskCondTypeEnum::D_MergeCat)) {
             if (tasks.GetTaskState(id) == Economy::TaskStateEnum::Wait) targets.taskId = id;
         }
         ASSERT_NE(targets.taskId, 0) << "a merge task waits for its claim";
     },
     [](const Targets& targets) { RedPacketClaims::Receive(PacketOf(Claim::TaskSubmit, 0, targets.taskId)); }},
    {"NewcomerPacket", {}, [](const Targets&) { Economy::ClientDataManager::NewbeeRPManager().Claim(); }},
    {"PiggyBank", [](T&, Targets&) { Currency().LocalAddDepositNum(); },
     [](const Targets&) { Currency().LocalRequestExchangeDeposit(); }},
    {"DailyReceivePacket",
     {},
     [](const Targets&) { Economy::ClientDataManager::DailyReceiveRPManager().RequestAward(); }},
    {"SkyPacket", {}, [](const Targets&) { Economy::ClientDataManager::DailySkyRPManager().RequestAward(); }},
    {"WheelSpin",
     {},
     [](const Targets&) {
         if (const auto row = Economy::ClientDataManager::DailyLuckyWheelManager().Roll())
             ChanceGames::PayWheelRow(*row);
     }},
    {"LotteryDraw",
     {},
     [](const Targets&) {
         if (const auto row = Economy::ClientDataManager::DailyCashLotteryManager().Roll())
             ChanceGames::PayLotteryRow(*row);
     }},
    {"BuyCat", [](T&, Targets&) { FishManager::Instance().IncreaseNum(1e9); },
     [](const Targets&) { BoardPlay::BuyWaitingCat(); }},
    {"SellCat", [](T&, Targets& targets) { targets.slotA = Board().AddNewCat(5); },
     [](const Targets& targets) { BoardPlay::SellCat(targets.slotA, 1); }},
    {"WildCat",
     [](T&, Targets& targets) {
         Board().Data().WildCatMergeCounter = Velkgame::Tables::GlobalParamManager::Instance().Wild_Interval_Num();
         const auto wild = Board().CheckWildCatAfterMerge();
         ASSERT_TRUE(wild);
         targets.slotA = wild->CatIndex;
     },
     [](const Targets& targets) { PanelRewards::ReleaseWildCat(targets.slotA); }},
    {"LuckyCatReward", {}, [](const Targets&) { PanelRewards::GrantLuckyCatReward(); }},
    {"AutoMergeBooster", {}, [](const Targets&) { PanelRewards::StartAutoMerge(); }},
    {"DoubleOutputBooster", {}, [](const Targets&) { PanelRewards::StartMultipleOutput(); }},
    {"OfflineAward",
     [](T& test, Targets&) {
         Board().AddNewCat(10);
         test.ComeBackAfter(7200);
         // The panel is tapped in a running game, after its first frame.
         Engine::GameLoop::Instance().Step(1.0 / 60);
         ASSERT_TRUE(Board().IsOfflineAwardAvailable());
     },
     [](const Targets&) { PanelRewards::ReceiveOfflineAward(2); }},
    {"BuyVideoFish",
     {},
     [](const Targets&) {
         Host::SdkManager::PlayNormalVideoAd(Location::NormalBuyCat, [] { PanelRewards::ReceiveBuyVideoFish(); });
     }},
    {"DrawPointVideo", {}, [](const Targets&) { Host::SdkManager::PlayDrawPointVideoAd(Location::DPDailyTLB); }},
    {"SignVideo", {}, [](const Targets&) { Host::SdkManager::PlaySignVideoAd(Location::SignTLB); }},
    {"Withdrawal",
     [](T& test, Targets& targets) {
         Currency().LocalIncreaseRedPoint(1e6f, true);
         Currency().OnSyncServerDrawPoint(1000, 0);
         // The draw tracks take their points from the balance as they load.
         test.ComeBackAfter(0);
         const auto gear = Economy::ClientDataManager::TlbDailyDrawManager().WithdrawTd();
         ASSERT_TRUE(gear && Economy::CheckWithdraw(*gear).Passes()) << "the first normal gear can be withdrawn";
         targets.gearId = gear->Id;
     },
     [](const Targets& targets) { Host::SdkManager::RequestWithdraw(targets.gearId); }},
    {"CaughtMice", [](T&, Targets&) { Velkgame::CatPlay::MouseCatch::Land(1); },
     [](const Targets&) { Velkgame::CatPlay::MouseCatch::Save(); }},
    {"Merge",
     [](T&, Targets& targets) {
         targets.slotA = Board().AddNewCat(1);
         targets.slotB = Board().AddNewCat(1);
     },
     [](const Targets& targets) { BoardPlay::MergeSlots(targets.slotA, targets.slotB); }},
};

TEST_P(ActionKillMatrixTest, EndedAtAnyStepOfItsCommitTheRecordsAreAllBeforeOrAllAfter) { RunMatrix(GetParam()); }

INSTANTIATE_TEST_SUITE_P(EveryAction, ActionKillMatrixTest, ::testing::ValuesIn(kActions),
                         [](const ::testing::TestParamInfo<Action>& row) { return std::string(row.param.name); });

// A failed batch reads again only the records it held: fish gathered since
// the fish record's last save and the time away counted at the start stay
// when the batch did not hold their records; a batch that held the fish
// record takes the fish back to the disk's balance with the rest.
using FailedBatchTest = FileModelsFixture;

TEST_F(FailedBatchTest, ReadsAgainOnlyTheRecordsItHeld)
{
    const int slot = Board().AddNewCat(5);
    ComeBackAfter(7200);
    FishManager& fish = FishManager::Instance();
    auto& lucky = Economy::ClientDataManager::LuckyRpManager();
    lucky.IncreaseNum(1);
    const double offlineAward = Board().GetOfflineFishAward();
    ASSERT_GT(offlineAward, 0);
    fish.SaveData();
    const double saved = fish.FishNum();
    const float red = Currency().RedPoint();
    const auto failJournal = [](Step step, const std::filesystem::path& path) {
        return step == Step::SyncFile && path.filename() == Core::RecordJournal::FileName
                   ? std::make_error_code(std::errc::io_error)
                   : std::error_code{};
    };

    // Gathered by the cats, not written yet; the claim does not touch fish.
    fish.IncreaseNum(500);
    ASSERT_TRUE(fish.HasUnsavedChanges());
    Core::DiskSteps::SetHook(failJournal);
    EXPECT_FALSE(RedPacketClaims::Receive(PacketOf(Claim::Lucky)));
    Core::DiskSteps::SetHook({});
    EXPECT_EQ(lucky.Num(), 1) << "the packet is still to be taken";
    EXPECT_FLOAT_EQ(Currency().RedPoint(), red) << "and nothing was paid";
    EXPECT_DOUBLE_EQ(fish.FishNum(), saved + 500) << "the fish gathered are kept";
    EXPECT_TRUE(fish.HasUnsavedChanges());
    EXPECT_DOUBLE_EQ(Board().GetOfflineFishAward(), offlineAward) << "the time away is not counted again";

    // A sale's batch holds the fish record: it returns to the disk's balance.
    Core::DiskSteps::SetHook(failJournal);
    BoardPlay::SellCat(slot, 1);
    Core::DiskSteps::SetHook({});
    EXPECT_TRUE(Board().CatPool().Contains(slot)) << "the cat is not sold";
    EXPECT_DOUBLE_EQ(fish.FishNum(), saved);
}

}  // namespace SimTest::KillMatrix
