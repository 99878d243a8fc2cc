/*
 * Writes configuration files into the scratch folder, loads them with LoadSimConfig and checks
 * either the fields that come back or the text of the SimInputError thrown. Broken input is driven
 * by tables of cases: one changes a valid configuration through JSON and looks at the message, the
 * other writes raw text and looks at the line and column. The last test builds a SimConfig in code
 * and checks how ProfileOfPlayer splits players by share.
 */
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
    // The folder has to exist before loading, since a tables entry that names a missing folder is
    // refused.
    std::filesystem::create_directories(_dir / "tables-here");
    // The flags set here are false because true is what a left-out flag gets, as merges shows
    // below; a loader that ignored these keys would fail the test.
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

TEST_F(SimConfigTest, RefusesABrokenFileNamingWhereAndWhatWasExpected)
{
    struct Case {
        const char* what;
        std::function<void(nlohmann::json&)> change;
        // A part of the expected message, looked up with find, so a case may stop before the
        // wording it does not care about.
        const char* message;
    };
    const std::vector<Case> cases{
        {"no tables", [](nlohmann::json& j) { j.erase("tables"); }, "tables: names no folder"},
        {"a missing tables folder", [](nlohmann::json& j) { j["tables"] = "no-such-folder"; },
         "tables: no such folder"},
        {"days of a wrong type", [](nlohmann::json& j) { j["days"] = "thirty"; },
         "days: expected a whole number from 1 to 365, found \"thirty\""},
        {"fractional days", [](nlohmann::json& j) { j["days"] = 2.5; }, "days: expected a whole number"},
        {"zero days", [](nlohmann::json& j) { j["days"] = 0; }, "days: must be from 1 to 365, found 0"},
        {"negative days", [](nlohmann::json& j) { j["days"] = -3; }, "days: must be from 1 to 365, found -3"},
        {"no players", [](nlohmann::json& j) { j["players"] = 0; }, "players: must be from 1"},
        {"a negative seed", [](nlohmann::json& j) { j["seed"] = -1; }, "seed: must be from 0"},
        {"no profiles", [](nlohmann::json& j) { j["profiles"] = nlohmann::json::array(); },
         "profiles: expected a non-empty array"},
        {"a profile that is no object", [](nlohmann::json& j) { j["profiles"][0] = 3; },
         "profiles[0]: expected an object, found 3"},
        {"a misspelt top key", [](nlohmann::json& j) { j["dayz"] = 2; }, "dayz: unknown key (did you mean days?)"},
        {"a misspelt profile key",
         [](nlohmann::json& j) {
             // The right key is taken out first, so the misspelt one stands in its place instead
             // of beside it.
             j["profiles"][0].erase("sessionMinutes");
             j["profiles"][0]["sessionMinute"] = 5;
         },
         "profiles[0].sessionMinute: unknown key (did you mean sessionMinutes?)"},
        {"a key like no other", [](nlohmann::json& j) { j["profiles"][0]["colour"] = "red"; },
         "profiles[0].colour: unknown key"},
        {"a flag of a wrong type", [](nlohmann::json& j) { j["profiles"][0]["buys"] = "yes"; },
         "profiles[0].buys: expected true or false, found \"yes\""},
        {"a chance above 1", [](nlohmann::json& j) { j["profiles"][0]["videoChance"] = 1.5; },
         "profiles[0].videoChance: must be from 0 to 1, found 1.5"},
        {"negative track videos", [](nlohmann::json& j) { j["profiles"][0]["trackVideosPerSession"] = -1; },
         "profiles[0].trackVideosPerSession: must be"},
        {"a name with a path", [](nlohmann::json& j) { j["profiles"][0]["name"] = "../x"; },
         "profiles[0].name: must be a plain file name"},
        {"hours the wrong way round", [](nlohmann::json& j) { j["profiles"][0]["lastHour"] = 9; },
         "profiles[0].lastHour: must be after firstHour (9)"},
        {"sessions that do not fit the day", [](nlohmann::json& j) { j["profiles"][0]["sessionMinutes"] = 300; },
         "do not fit"},
        {"two profiles of one name", [](nlohmann::json& j) { j["profiles"].push_back(j["profiles"][0]); },
         "profiles[1].name: two profiles"},
    };
    for (const Case& c : cases) {
        // Every case starts from a fresh valid configuration, so its own change is the one fault
        // in the file and changes do not add up.
        nlohmann::json json = ShortConfig();
        c.change(json);
        const auto file = Write("bad.json", json);
        try {
            LoadSimConfig(file);
            // Reached when nothing was thrown. ADD_FAILURE does not end the test, so the remaining
            // cases still run.
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Velkgame::Sim::SimInputError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.what << ": " << e.what();
            // rfind from position 0 can match at the very start alone, so this checks that the
            // message begins with the file's path and a colon.
            EXPECT_EQ(std::string(e.what()).rfind(file.string() + ":", 0), 0U) << c.what << ": " << e.what();
        }
    }
    // A file that cannot be found is reported with the same exception type as one with bad
    // contents, so callers need one handler.
    EXPECT_THROW(LoadSimConfig(_dir / "absent.json"), Velkgame::Sim::SimInputError);
}

// The position is that of the key a designer has to fix, or of the fault in
// the text.
TEST_F(SimConfigTest, MessagesPointAtTheLineAndColumn)
{
    const std::string tables = ShippedTables().string();
    struct Case {
        const char* what;
        // Raw text rather than a JSON value, because dumping a value would lay the file out anew
        // and the positions below would no longer hold.
        std::string text;
        const char* where;
    };
    // Lines and columns count from 1. In the second case the fourth line starts with two spaces,
    // the brace is column 3, "name" begins at column 4 and "share" at column 17. A missing comma
    // is noticed at the next token, the "seed" key at 3:3, and a cut-off file at its end, 3:1
    // after the last newline.
    const std::vector<Case> cases{
        {"a misspelt key", "{\n  \"tables\": \"" + tables + "\",\n  \"seeed\": 5,\n  \"profiles\": [{}]\n}",
         ":3:3: seeed: unknown key (did you mean seed?)"},
        {"a key of the second profile",
         "{\"tables\": \"" + tables +
             "\",\n \"profiles\": [\n  {\"name\": \"a\"},\n  {\"name\": \"b\", \"share\": 0}\n]}",
         ":4:17: profiles[1].share: must be above 0, found 0"},
        {"a missing comma", "{\n  \"days\": 2\n  \"seed\": 5\n}", ":3:3: not JSON: syntax error"},
        {"a cut-off file", "{\n  \"days\": 2,\n", ":3:1: not JSON"},
        {"text", "not json", ":1:1: not JSON"},
    };
    for (const Case& c : cases) {
        const auto file = Write("bad.json", c.text);
        try {
            LoadSimConfig(file);
            ADD_FAILURE() << c.what << ": accepted";
        } catch (const Velkgame::Sim::SimInputError& e) {
            EXPECT_NE(std::string(e.what()).find(file.string() + c.where), std::string::npos)
                << c.what << ": " << e.what();
        }
    }
}

TEST_F(SimConfigTest, PlayersAreSharedAmongProfilesByWeight)
{
    SimConfig config;
    config.players = 10;
    config.profiles.resize(2);
    // Shares are weights and need not add up to 1: 3 and 1 give the first profile three quarters
    // of the players, which ends at 7.5 of 10. The middle of player 6 is 6.5 and falls inside,
    // while that of player 7 is exactly 7.5 and falls to the second profile, hence 7 players and
    // not 8.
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
