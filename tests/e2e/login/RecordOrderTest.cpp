// The game's records load in the login's fixed order (settings and the time
// record before the tables, then the leaderboard, the board, the fish, the
// tasks and the economy), and a change of user reads the new user's records
// in that same order. Seen through records that cannot be read: each
// manager reports one as it loads it.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "AndroidMessageListener.h"
#include "Scene.h"
#include "UserManager.h"
#include "harness/GameHarness.h"

namespace {

using Velkgame::Host::AndroidMessageListener;
using Velkgame::Host::UserManager;

// One record of each owner, in the load order (the economy by its first).
const std::vector<std::string> kLoadOrder = {"Setting", "TimerStorageData", "FakeRank", "Cat", "Gold",
                                             "Task",    "ClientCurrency"};

void SpoilRecords(const Harness::GameHarness& game, const std::string& user)
{
    const std::filesystem::path dir = game.DataDir() / "Save" / user;
    std::filesystem::create_directories(dir);
    for (const std::string& key : kLoadOrder) std::ofstream(dir / key) << "not a record";
}

// The keys in the order their unreadable records were reported from line `from` on.
std::vector<std::string> ReportedOrder(const Harness::GameHarness& game, int from)
{
    std::vector<std::pair<int, std::string>> found;
    for (const std::string& key : kLoadOrder) {
        // The log masks the user's folder.
        const int line = game.Log().Find("unreadable record Save/***/" + key + " (", from);
        if (line >= 0) found.emplace_back(line, key);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> keys;
    for (const auto& [line, key] : found) keys.push_back(key);
    return keys;
}

TEST(RecordOrderTest, ALoginAndAChangeOfUserReadTheRecordsInTheLoadOrder)
{
    Harness::GameHarness game;
    SpoilRecords(game, "user1");
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return Engine::SceneManager::ActiveScene().Name() == "game"; }));
    game.Step(2);
    EXPECT_EQ(ReportedOrder(game, 0), kLoadOrder);

    SpoilRecords(game, "u2");
    const int from = static_cast<int>(game.Log().Lines().size());
    AndroidMessageListener::Deliver("OnLogin", R"({"code":200,"data":{"userInfo":{"userId":"u2"}}})");
    ASSERT_EQ(UserManager::UserID(), "u2");
    EXPECT_EQ(ReportedOrder(game, from), kLoadOrder);
}

}  // namespace
