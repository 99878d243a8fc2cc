// The board and fish records through the real start-up flow: what a first
// start leaves in storage once the game goes to the background, with the
// JSON keys the records have always had, and what the next start reads.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "CatManager.h"
#include "FishManager.h"
#include "GameLoop.h"
#include "Scene.h"
#include "harness/GameHarness.h"

namespace {

using Velkgame::Cat::CatManager;
using Velkgame::Cat::FishManager;

std::set<std::string> Keys(const nlohmann::json& object)
{
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) keys.insert(key);
    return keys;
}

bool InGameScene() { return Engine::SceneManager::ActiveScene().Name() == "game"; }

TEST(StoredRecordsFlowTest, AFirstStartStoresTheBoardAndTheFishAndTheNextStartReadsThem)
{
    Harness::GameHarness game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil(InGameScene));
    FishManager::Instance().IncreaseNum(1000);
    Engine::GameLoop::Instance().NotifySuspend();

    const auto cat = game.ReadRecord("Cat");
    ASSERT_TRUE(cat);
    const auto catJson = nlohmann::json::parse(*cat);
    EXPECT_EQ(Keys(catJson),
              (std::set<std::string>{"CatLevel", "CatteryLevel", "DisplayCatId", "WaitingCatId", "TopIndex",
                                     "WildCatNum", "WildCatMergeCounter", "MergeNum", "MouseNum", "AutoMergeNum",
                                     "MultipleOutputNum", "CatPool", "CatBuyNumDict", "CatHistoryNumDict", "AwardDict",
                                     "LastUpdateTicks"}));
    EXPECT_EQ(catJson["CatPool"], nlohmann::json::parse(R"({"1":1})"));

    const auto gold = game.ReadRecord("Gold");
    ASSERT_TRUE(gold);
    const auto goldJson = nlohmann::json::parse(*gold);
    EXPECT_EQ(Keys(goldJson), (std::set<std::string>{"Num", "Acc"}));
    EXPECT_EQ(goldJson["Num"].get<double>(), FishManager::Instance().FishNum());

    // The next start, on the same data directory.
    Harness::GameHarness::Options again;
    again.dataDir = game.DataDir();
    const double fish = FishManager::Instance().FishNum();
    Harness::GameHarness restart(again);
    restart.Boot();
    ASSERT_TRUE(restart.StepUntil(InGameScene));
    EXPECT_EQ(FishManager::Instance().FishNum(), fish);
    EXPECT_EQ(CatManager::Instance().CatPool().Items(), (std::map<int, int>{{1, 1}}));
    EXPECT_EQ(CatManager::Instance().TopIndex(), 2);
}

}  // namespace
