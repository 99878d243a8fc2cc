#include <gtest/gtest.h>

#include <stdexcept>

#include "SimConfig.h"
#include "sim/SimFixture.h"

namespace SimTest {
namespace {

using Velkgame::Sim::LoadSimConfig;
using Velkgame::Sim::ProfileOfPlayer;
using Velkgame::Sim::SimConfig;

class SimConfigTest : public SimFixture {};

TEST_F(SimConfigTest, ReadsEveryKeyAndKeepsDefaultsForTheRest)
{
    nlohmann::json json = ShortConfig();
    json["tables"] = "tables-here";
    json["profiles"][0]["buys"] = false;
    json["profiles"][0]["withdraws"] = false;
    json["profiles"][0]["trackVideosPerSession"] = 5;
    const SimConfig config = LoadSimConfig(Write("sim.json", json));
    EXPECT_EQ(config.tables, _dir / "tables-here");  // relative to the file
    EXPECT_EQ(config.days, 1);
    EXPECT_EQ(config.seed, 7U);
    ASSERT_EQ(config.profiles.size(), 1U);
    const auto& p = config.profiles[0];
    EXPECT_EQ(p.name, "eager");
    EXPECT_EQ(p.sessionsPerDay, 3);
    EXPECT_DOUBLE_EQ(p.videoChance, 1.0);
    EXPECT_FALSE(p.buys);
    EXPECT_TRUE(p.merges);  // default
    EXPECT_TRUE(p.claimsTasks);
    EXPECT_FALSE(p.withdraws);
    EXPECT_EQ(p.trackVideosPerSession, 5);
}

TEST_F(SimConfigTest, RefusesABrokenFileNamingWhatIsWrong)
{
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        const char* message;
    };
    const std::vector<Case> cases{
        {"no tables", [](nlohmann::json& j) { j.erase("tables"); }, "\"tables\""},
        {"days of a wrong type", [](nlohmann::json& j) { j["days"] = "thirty"; }, "\"days\" has the wrong type"},
        {"zero days", [](nlohmann::json& j) { j["days"] = 0; }, "\"days\""},
        {"no players", [](nlohmann::json& j) { j["players"] = 0; }, "\"players\""},
        {"no profiles", [](nlohmann::json& j) { j["profiles"] = nlohmann::json::array(); }, "\"profiles\""},
        {"a chance above 1", [](nlohmann::json& j) { j["profiles"][0]["videoChance"] = 1.5; },
         "profiles[0].\"videoChance\""},
        {"negative track videos", [](nlohmann::json& j) { j["profiles"][0]["trackVideosPerSession"] = -1; },
         "\"trackVideosPerSession\""},
        {"a name with a path", [](nlohmann::json& j) { j["profiles"][0]["name"] = "../x"; }, "\"name\""},
        {"sessions that do not fit the day", [](nlohmann::json& j) { j["profiles"][0]["sessionMinutes"] = 300; },
         "do not fit"},
        {"two profiles of one name", [](nlohmann::json& j) { j["profiles"].push_back(j["profiles"][0]); },
         "two profiles"},
    };
    for (const Case& c : cases) {
        nlohmann::json json = ShortConfig();
        c.change(json);
        const auto file = Write("bad.json", json);
        try {
            LoadSimConfig(file);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << c.what;
        }
    }
    EXPECT_THROW(LoadSimConfig(Write("text.json", std::string("not json"))), std::runtime_error);
    EXPECT_THROW(LoadSimConfig(_dir / "absent.json"), std::runtime_error);
}

TEST_F(SimConfigTest, PlayersAreSharedAmongProfilesByWeight)
{
    SimConfig config;
    config.players = 10;
    config.profiles.resize(2);
    config.profiles[0].share = 3;
    config.profiles[1].share = 1;
    int first = 0;
    for (int i = 0; i < config.players; ++i) first += ProfileOfPlayer(config, i) == 0 ? 1 : 0;
    EXPECT_EQ(first, 7);  // 7.5 of 10, by the players' middles
    EXPECT_EQ(ProfileOfPlayer(config, 0), 0U);
    EXPECT_EQ(ProfileOfPlayer(config, 9), 1U);
}

}  // namespace
}  // namespace SimTest
