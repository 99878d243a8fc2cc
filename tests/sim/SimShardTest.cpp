/*
 * Runs the simulation whole and in shards, merges the shards and compares the resulting folders. A
 * test writes its configuration, lets Simulate fill one folder below `_dir` for each run and
 * passes the folder names to Merge. Both calls report errors into the shared `_err`, which the
 * tests read for the expected message. A refused call has to return 2 and leave its output folder
 * uncreated.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "SimRun.h"
#include "sim/SimFixture.h"

namespace SimTest {
namespace {

using Velkgame::Sim::RunMerge;
using Velkgame::Sim::RunSimulation;

// Every file of a folder by name, with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& dir)
{
    std::map<std::string, std::string> files;
    // The iterator gives the entries in no fixed order. Keyed by name in a map, two folders can be
    // compared with ==.
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        std::ostringstream bytes;
        // Inserting an empty file sets the fail bit of `bytes`; the stream is new for each entry,
        // so this cannot reach the next file.
        bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        files[entry.path().filename().string()] = bytes.str();
    }
    return files;
}

class SimShardTest : public SimFixture {
protected:
    // Five players of two profiles, one short session each.
    static nlohmann::json Crowd()
    {
        nlohmann::json json = ShortConfig();
        json["players"] = 5;
        json["profiles"][0]["sessionsPerDay"] = 1;
        json["profiles"][0]["sessionMinutes"] = 4;
        // Copied after the edits above, so idle also plays one session of 4 minutes and differs
        // only in its name and in watching no videos.
        nlohmann::json idle = json["profiles"][0];
        idle["name"] = "idle";
        idle["videoChance"] = 0;
        json["profiles"].push_back(idle);
        return json;
    }

    int Simulate(const std::filesystem::path& file, const std::string& out, const std::string& shard = "")
    {
        std::ostringstream o;
        return RunSimulation(file, _dir / out, shard, o, _err);
    }
    int Merge(const std::vector<std::string>& shards, const std::string& out)
    {
        std::vector<std::filesystem::path> dirs;
        for (const auto& s : shards) dirs.push_back(_dir / s);
        std::ostringstream o;
        return RunMerge(dirs, _dir / out, o, _err);
    }

    // Collects the errors of all calls in a test, so a test that looks for one message has to
    // clear it before the call.
    std::ostringstream _err;
};

TEST_F(SimShardTest, FourShardsMergedWriteTheFilesOfOneWholeRun)
{
    const auto file = Write("crowd.json", Crowd());
    ASSERT_EQ(Simulate(file, "whole"), 0) << _err.str();
    for (const char* k : {"1", "2", "3", "4"})
        ASSERT_EQ(Simulate(file, std::string("s") + k, k + std::string("/4")), 0);
    // The merge does not care in which order the shards come.
    ASSERT_EQ(Merge({"s3", "s1", "s4", "s2"}, "merged"), 0) << _err.str();
    const auto whole = Files(_dir / "whole");
    EXPECT_EQ(whole.count("summary.md"), 1U);
    EXPECT_EQ(whole.count("idle.csv"), 1U);
    // Compares names and bytes at once: a file that the merge leaves out or adds fails here too.
    EXPECT_EQ(Files(_dir / "merged"), whole);
    // Shard 4 of 4 has player 3 alone (players 0 to 4, by index mod 4).
    EXPECT_NE(Files(_dir / "s4").at("run.json").find("\"players\": 1"), std::string::npos);
}

TEST_F(SimShardTest, ShardsOfDifferentRunsOrAnIncompleteSetAreRefusedAndNothingIsWritten)
{
    // On a copy of the tables, changed before the last shard.
    const auto tables = TablesWith("tables", "TableCat.json", [](nlohmann::json&) {});
    nlohmann::json crowd = Crowd();
    crowd["tables"] = tables.string();
    const auto file = Write("crowd.json", crowd);
    // Set after crowd.json is written, so the two files differ in the seed alone.
    crowd["seed"] = 8;
    const auto other = Write("other.json", crowd);
    ASSERT_EQ(Simulate(file, "a1", "1/2"), 0);
    ASSERT_EQ(Simulate(other, "b2", "2/2"), 0);
    ASSERT_EQ(Simulate(file, "d2", "2/3"), 0);
    // The extra line end changes the bytes of the table file but not its JSON. It has to come
    // after a1, b2 and d2, so that c2 alone is run on the changed tables.
    std::ofstream(tables / "TableHelp.json", std::ios::app) << "\n";
    ASSERT_EQ(Simulate(file, "c2", "2/2"), 0);
    // A shard of another build of the game.
    std::filesystem::copy(_dir / "c2", _dir / "v2");
    nlohmann::json run = nlohmann::json::parse(std::ifstream(_dir / "v2" / "run.json"));
    run["identity"]["version"] = "0.0.1";
    // The stream that read this file was a temporary and is closed by now, so the file can be
    // emptied and written again.
    std::ofstream(_dir / "v2" / "run.json") << run.dump();
    std::filesystem::create_directories(_dir / "empty");
    struct Case {
        std::vector<std::string> shards;
        const char* message;
    };
    // v2 and c2 are both shard 2/2, yet the difference in version is what has to be reported.
    const std::vector<Case> cases{
        {{"a1"}, "shard(s) 2 of 2 missing"},           {{"a1", "a1"}, "are both shard 1/2"},
        {{"a1", "b2"}, "another simulation file"},     {{"a1", "c2"}, "other tables"},
        {{"v2", "c2"}, "another version of the game"}, {{"a1", "d2"}, "is a shard of 3"},
        {{"a1", "empty"}, "holds no shard"},
    };
    for (const Case& c : cases) {
        _err.str("");
        EXPECT_EQ(Merge(c.shards, "merged"), 2) << c.message;
        EXPECT_NE(_err.str().find(c.message), std::string::npos) << _err.str();
        EXPECT_FALSE(std::filesystem::exists(_dir / "merged")) << c.message;
    }
    // In turn: K above N, K below 1, no shards at all, no numbers, and no slash.
    for (const char* shard : {"5/4", "0/3", "1/0", "a/b", "2"}) {
        _err.str("");
        EXPECT_EQ(Simulate(file, "bad", shard), 2) << shard;
        EXPECT_NE(_err.str().find("--shard needs K/N"), std::string::npos) << _err.str();
        EXPECT_FALSE(std::filesystem::exists(_dir / "bad")) << shard;
    }
}

}  // namespace
}  // namespace SimTest
