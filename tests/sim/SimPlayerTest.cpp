#include <gtest/gtest.h>

#include <cmath>

#include "SimConfig.h"
#include "SimPlayer.h"
#include "SimReport.h"
#include "SimRun.h"
#include "SimTables.h"
#include "sim/SimFixture.h"

namespace SimTest {
namespace {

using namespace Velkgame::Sim;

class SimPlayerTest : public SimFixture {
protected:
    PlayerResult Play(const nlohmann::json& json, int playerIndex = 0)
    {
        const SimConfig config = LoadSimConfig(Write("sim.json", json));
        const SimTables tables(config.tables);
        return SimPlayer(config, tables, config.profiles[0], playerIndex).Run();
    }

    static const HourRow& Last(const PlayerResult& result) { return result.hours.back(); }
};

TEST_F(SimPlayerTest, ADayOfSessionsGrowsTheBoardAndRecordsEveryHour)
{
    const PlayerResult result = Play(ShortConfig());
    ASSERT_EQ(result.hours.size(), 24U);
    // Nothing before the first session at 9:00.
    EXPECT_EQ(result.hours[7][Merges], 0);
    const HourRow& end = Last(result);
    EXPECT_GT(end[Merges], 20);
    // Most cats merged were bought; the rest came free (lucky and wild cats).
    EXPECT_GT(end[Purchases], end[Merges] / 2);
    EXPECT_GE(end[CatLevel], 8);
    EXPECT_GE(end[CatteryLevel], 3);
    EXPECT_GT(end[FishPerSec], 0);
    // The eager player watches what is offered: boosters, lucky cats,
    // red packets; the newcomer packet and packets pay red points.
    EXPECT_GE(end[VideosAutoMerge], 1);
    EXPECT_GE(end[VideosMultipleOutput], 1);
    EXPECT_GE(end[VideosLuckyCat], 1);
    EXPECT_GT(end[VideosTotal], end[VideosAutoMerge] + end[VideosMultipleOutput]);
    EXPECT_GT(end[RedPoints], 0);
    EXPECT_GE(end[VipLevel], 1);
    // The free spin and the video spins; a lottery draw for every 30 merges.
    EXPECT_GE(end[WheelSpins], 1 + end[VideosWheel]);
    EXPECT_GE(end[VideosWheel], 1);
    EXPECT_NEAR(end[LotteryDraws], std::floor(end[Merges] / 30), 1);
    // Counters never fall from one hour to the next.
    for (std::size_t h = 1; h < result.hours.size(); ++h) {
        for (const Column c : {Merges, Purchases, VideosTotal, CatLevel, CatteryLevel, TasksClaimed}) {
            EXPECT_GE(result.hours[h][c], result.hours[h - 1][c]) << ColumnNames[c] << " at hour " << h;
        }
    }
    // The cat level's first hour is the session's.
    ASSERT_GT(result.catLevelHour.size(), 2U);
    EXPECT_GE(result.catLevelHour[2], 9.0);
    EXPECT_LT(result.catLevelHour[2], 9.25);
}

TEST_F(SimPlayerTest, TheSameSeedPlaysTheSameGameAndAnotherSeedAnother)
{
    const PlayerResult a = Play(ShortConfig());
    const PlayerResult b = Play(ShortConfig());
    EXPECT_EQ(a.hours, b.hours);
    EXPECT_EQ(a.catLevelHour, b.catLevelHour);
    nlohmann::json other = ShortConfig();
    other["seed"] = 8;
    EXPECT_NE(Play(other).hours, a.hours);
}

TEST_F(SimPlayerTest, AnotherDayBringsTheOfflineAwardAndANewDaysBoosters)
{
    nlohmann::json json = ShortConfig();
    json["days"] = 2;
    const PlayerResult result = Play(json);
    ASSERT_EQ(result.hours.size(), 48U);
    // Every session after the first starts with offline time of hours.
    EXPECT_GE(Last(result)[VideosOffline], 4);
    // Five activations a day of each booster, the daily count reset at the
    // first start of day 2.
    const double boostsDay1 = result.hours[23][VideosAutoMerge];
    EXPECT_LE(boostsDay1, 5);
    EXPECT_GT(Last(result)[VideosAutoMerge], boostsDay1);
}

TEST_F(SimPlayerTest, APlayerWhoWatchesNothingWatchesNoVideos)
{
    nlohmann::json json = ShortConfig();
    json["profiles"][0]["videoChance"] = 0;
    const PlayerResult result = Play(json);
    EXPECT_EQ(Last(result)[VideosTotal], 0);
    // No video, no VIP experience: the level of the first hour played stays.
    EXPECT_EQ(Last(result)[VipLevel], result.hours[9][VipLevel]);
    EXPECT_GT(Last(result)[Merges], 0);
}

// The figures move the way the rules say when a designer changes a table.
TEST_F(SimPlayerTest, ADoubledCatPriceSlowsTheBoardAndAHalvedAwardTablePaysLess)
{
    const PlayerResult shipped = Play(ShortConfig());
    const auto dearer = TablesWith("dearer", "TableCat.json", [](nlohmann::json& row) {
        row["BuyFisrtPrice"] = row["BuyFisrtPrice"].get<double>() * 2;
    });
    const PlayerResult slow = Play(ShortConfig(dearer));
    EXPECT_LT(Last(slow)[Purchases], Last(shipped)[Purchases]);
    EXPECT_LT(Last(slow)[FishPerSec], Last(shipped)[FishPerSec]);
    EXPECT_LE(Last(slow)[CatLevel], Last(shipped)[CatLevel]);

    const auto poorer = TablesWith("poorer", "TableAward.json", [](nlohmann::json& row) {
        row["AwardMin"] = row["AwardMin"].get<double>() / 2;
        row["AwardMax"] = row["AwardMax"].get<double>() / 2;
    });
    const PlayerResult poor = Play(ShortConfig(poorer));
    EXPECT_LT(Last(poor)[RedPoints], Last(shipped)[RedPoints] * 0.75);
    // The board does not care about red points.
    EXPECT_EQ(Last(poor)[CatLevel], Last(shipped)[CatLevel]);
}

TEST_F(SimPlayerTest, WorkerProcessesGiveTheResultsOfOneProcess)
{
    nlohmann::json json = ShortConfig();
    json["players"] = 3;
    json["profiles"][0]["sessionsPerDay"] = 1;
    json["profiles"][0]["sessionMinutes"] = 5;
    const SimConfig config = LoadSimConfig(Write("sim.json", json));
    const SimTables tables(config.tables);
    long lastDone = 0;
    const ResultsByProfile inProcess = PlayAll(config, tables, 1, [&](long done, long total) {
        EXPECT_EQ(total, 3);
        lastDone = done;
    });
    EXPECT_EQ(lastDone, 3);
    const ResultsByProfile workers = PlayAll(config, tables, 3, {});
    ASSERT_EQ(inProcess.size(), 1U);
    ASSERT_EQ(workers[0].size(), 3U);
    // Players come back in index order from one process; by worker from
    // several: compare as sets of final rows.
    std::vector<HourRow> a;
    std::vector<HourRow> b;
    for (const auto& p : inProcess[0]) a.push_back(p.hours.back());
    for (const auto& p : workers[0]) b.push_back(p.hours.back());
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    EXPECT_EQ(a, b);
    // Different players play different games.
    EXPECT_NE(inProcess[0][0].hours, inProcess[0][1].hours);
}

TEST_F(SimPlayerTest, BrokenTablesAreRefusedWithTheirFindings)
{
    const auto broken =
        TablesWith("broken", "TableCat.json", [](nlohmann::json& row) { row["GoldPerSecend"] = "many"; });
    try {
        SimTables tables(broken);
        ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("TableCat.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("GoldPerSecend"), std::string::npos) << e.what();
    }
    std::filesystem::remove(broken / "TableWheel.json");
    EXPECT_THROW(SimTables{broken}, std::runtime_error);
}

}  // namespace
}  // namespace SimTest
