// The simulator against the real game: a scripted player plays half an
// hour of the headless game (merges dropped through the board controller,
// purchases through the buy button, production by the units and their
// flights), and the simulator plays the same player over the same minutes;
// the board's figures agree within a few percent.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include <nlohmann/json.hpp>

#include "MouseCatch.h"
#include "SimConfig.h"
#include "SimPlayer.h"
#include "SimTables.h"
#include "harness/BoardFixture.h"

namespace BoardTest {
namespace {

constexpr int kMinutes = 30;
constexpr int kActionFrames = 120;  // one action every 2 s
constexpr int kMergeFrames = 20;    // the merge's two tweens end within these

struct BoardFigures {
    double fish = 0;
    double fishEarned = 0;
    double fishPerSec = 0;
    int catLevel = 0;
    int merges = 0;
    // The mice caught (and landed) so far.
    int mice = 0;
};

BoardFigures Figures()
{
    CatManager& cats = CatManager::Instance();
    FishManager& fish = FishManager::Instance();
    return {fish.FishNum(),  fish.FishAccNum(), cats.AutoFishOutputSumNumPerSec(),
            cats.CatLevel(), cats.MergeNum(),   cats.Data().MouseNum};
}

// The simulator's player: a merge when two equal cats are there, else a
// purchase; no videos, no sales.
BoardFigures Simulated(const std::filesystem::path& dir, int seed)
{
    const nlohmann::json json{{"tables", (std::filesystem::path(CATMERGE_RESOURCES_DIR) / "TableDatas").string()},
                              {"days", 1},
                              {"seed", seed},
                              {"profiles",
                               {{{"name", "scripted"},
                                 {"sessionsPerDay", 1},
                                 {"sessionMinutes", kMinutes},
                                 {"firstHour", 10},
                                 {"lastHour", 12},
                                 {"videoChance", 0},
                                 {"actionSeconds", kActionFrames / 60},
                                 {"sellsWhenFull", false}}}}};
    const auto file = dir / "scripted.json";
    std::ofstream(file) << json.dump();
    const Velkgame::Sim::SimConfig config = Velkgame::Sim::LoadSimConfig(file);
    const Velkgame::Sim::SimTables tables(config.tables);
    const auto result = Velkgame::Sim::SimPlayer(config, tables, config.profiles[0], 0).Run();
    // The hour after the session holds its end state.
    const auto& row = result.hours.at(10);
    using namespace Velkgame::Sim;
    return {row[Fish],
            row[FishEarned],
            row[FishPerSec],
            static_cast<int>(row[CatLevel]),
            static_cast<int>(row[Merges]),
            static_cast<int>(row[MouseRedPoints] / Velkgame::CatPlay::MouseCatch::MouseRedPoint)};
}

// The same player on the real game.
BoardFigures Played()
{
    Harness::GameHarness game;
    EXPECT_TRUE(BootToBoard(game));
    CatManager& cats = CatManager::Instance();
    for (int frame = 0; frame < kMinutes * 3600; frame += kActionFrames) {
        const auto [s1, s2] = cats.FindSameCatIndexPair();
        UnitCat* a = s1 > 0 ? UnitAt(s1) : nullptr;
        UnitCat* b = s2 > 0 ? UnitAt(s2) : nullptr;
        const int merges = cats.MergeNum();
        // The drop of one cat on the other (what a drag ends in; on a
        // crowded board a scripted pointer often grabs a cat lying on top).
        if (a && b && a->CanDrag && b->CanDrag) CatController::Instance()->MergeCats(a, b);
        game.Step(kMergeFrames);
        // The button buys only while the fish pay for the cat (it offers a
        // video otherwise, which this player never watches).
        if (cats.MergeNum() == merges && FishManager::Instance().FishNum() >= cats.WaitingCatPrice()) {
            game.ClickNode("HomeUI/buyBtn");
        }
        game.Step(kActionFrames - kMergeFrames);
        // The player closes the level-up panel a new best cat opens.
        if (UIManager::IsUIOpen(UINameCode::CatLevelUpUI)) {
            UIManager::DestroyUI(UINameCode::CatLevelUpUI);
            game.Step();
        }
    }
    return Figures();
}

TEST(SimulatorMatchTest, TheSimulatedBoardFollowsTheHeadlessGame)
{
    const auto dir = std::filesystem::temp_directory_path() / ("catmerge-simmatch-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const BoardFigures played = Played();
    // The simulator's expectation, the mean over several seeds: one seed's
    // random draws alone can end with one better cat on the board, a few
    // percent more fish than the model's average player.
    constexpr int kSeeds = 8;
    BoardFigures simulated;
    double level = 0;
    double merges = 0;
    double mice = 0;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const BoardFigures one = Simulated(dir, seed);
        simulated.fishEarned += one.fishEarned / kSeeds;
        simulated.fishPerSec += one.fishPerSec / kSeeds;
        level += one.catLevel / double(kSeeds);
        merges += one.merges / double(kSeeds);
        mice += one.mice / double(kSeeds);
    }
    simulated.catLevel = static_cast<int>(std::lround(level));
    simulated.merges = static_cast<int>(std::lround(merges));
    simulated.mice = static_cast<int>(std::lround(mice));
    std::filesystem::remove_all(dir);

    std::printf(
        "played: level %d, %d merges, %.0f fish earned, %.0f fish/s, %d mice; simulated: level %d, %d merges, "
        "%.0f fish earned, %.0f fish/s, %d mice\n",
        played.catLevel, played.merges, played.fishEarned, played.fishPerSec, played.mice, simulated.catLevel,
        simulated.merges, simulated.fishEarned, simulated.fishPerSec, simulated.mice);
    ASSERT_GT(played.merges, 100);
    EXPECT_NEAR(simulated.catLevel, played.catLevel, 1);
    EXPECT_NEAR(simulated.merges, played.merges, played.merges * 0.05);
    EXPECT_NEAR(simulated.fishEarned, played.fishEarned, played.fishEarned * 0.05);
    EXPECT_NEAR(simulated.fishPerSec, played.fishPerSec, played.fishPerSec * 0.05);
    ASSERT_GT(played.mice, 50);
    EXPECT_NEAR(simulated.mice, played.mice, played.mice * 0.05);
}

}  // namespace
}  // namespace BoardTest
