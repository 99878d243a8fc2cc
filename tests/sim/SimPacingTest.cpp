#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "SimConfig.h"
#include "SimPlayer.h"
#include "SimReport.h"
#include "SimTables.h"
#include "sim/SimFixture.h"

namespace SimTest {
namespace {

using namespace Velkgame::Sim;

class SimPacingTest : public SimFixture {
protected:
    PlayerResult Play(const nlohmann::json& json)
    {
        const SimConfig config = LoadSimConfig(Write("sim.json", json));
        const SimTables tables(config.tables);
        return SimPlayer(config, tables, config.profiles[0], 0).Run();
    }
};

// A player who does nothing waits the whole session; the eager player,
// with a board to tend and rewards to take, waits part of it; every reward
// taken is counted.
TEST_F(SimPacingTest, TimeWithNothingToDoAndRewardsAreCounted)
{
    nlohmann::json idle = ShortConfig();
    for (const char* key : {"buys", "merges", "boosters", "luckyCat", "wildCat", "redPackets", "claimsTasks", "spins",
                            "draws", "withdraws"}) {
        idle["profiles"][0][key] = false;
    }
    idle["profiles"][0]["trackVideosPerSession"] = 0;
    idle["profiles"][0]["videoChance"] = 0;
    const HourRow still = Play(idle).hours.back();
    EXPECT_EQ(still[PlaySeconds], 3 * 15 * 60);
    EXPECT_EQ(still[IdleSeconds], still[PlaySeconds]);
    EXPECT_EQ(still[Rewards], 0);

    const PlayerResult eager = Play(ShortConfig());
    const HourRow& end = eager.hours.back();
    EXPECT_EQ(end[PlaySeconds], 3 * 15 * 60);
    EXPECT_GT(end[IdleSeconds], 0);
    EXPECT_LT(end[IdleSeconds], end[PlaySeconds]);
    // Videos, lottery draws and free spins are rewards, and so is each
    // withdrawal (a few at most in a first day).
    const double counted = end[VideosTotal] + end[LotteryDraws] + (end[WheelSpins] - end[VideosWheel]);
    EXPECT_GE(end[Rewards], counted);
    EXPECT_LE(end[Rewards], counted + 4);
    // The first session (9:00 to 9:15) is the hour 10 row's play time.
    EXPECT_GT(eager.hours[9][IdleShare], 0);
    EXPECT_LE(eager.hours[9][IdleShare], 1);
    EXPECT_EQ(eager.hours[8][IdleShare], 0);  // no play from 8:00 to 9:00
}

TEST_F(SimPacingTest, TheSummaryAnswersHowMuchOfASessionIsWaiting)
{
    SimConfig config;
    config.days = 1;
    config.players = 1;
    config.profiles.resize(1);
    config.profiles[0].name = "one";
    config.profiles[0].firstHour = 1;
    PlayerResult p;
    for (int h = 0; h < 24; ++h) {
        HourRow row{};
        // An hour of play from 1:00: 45 minutes of it waiting, 6 rewards.
        const bool played = h >= 1;
        row[PlaySeconds] = played ? 3600 : 0;
        row[IdleSeconds] = played ? 2700 : 0;
        row[Rewards] = played ? 6 : 0;
        row[IdleShare] = h == 1 ? 0.75 : 0;
        p.hours.push_back(row);
    }
    p.catLevelHour = {-1, 1};
    p.catteryLevelHour = {-1, 1};
    p.trackDoneDay = {-1, -1, -1, -1};
    WriteReport(config, {{p}}, _dir);
    std::ostringstream text;
    text << std::ifstream(_dir / "summary.md").rdbuf();
    const std::string summary = text.str();
    EXPECT_NE(summary.find("| waiting | share of play time with nothing to do | minutes of play per reward |"),
              std::string::npos)
        << summary;
    EXPECT_NE(summary.find("| first hour of play | 0.75 | |"), std::string::npos) << summary;
    EXPECT_NE(summary.find("| day 1 | 0.75 | 10.0 |"), std::string::npos) << summary;
    EXPECT_TRUE(std::filesystem::exists(_dir / "one-idle-share-per-day.svg"));
}

}  // namespace
}  // namespace SimTest
