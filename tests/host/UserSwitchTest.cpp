// One user at a time: a login as another user during play (with or without
// a logout first) writes every record of the first user to the first user's
// folder and runs the game on the second user's records from then on; no
// write carries one user's data into the other's folder, the services'
// records (settings, play feel) as well as the board's and the economy's.
#include <filesystem>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "AndroidMessageListener.h"
#include "CatManager.h"
#include "ClientDataManager.h"
#include "FishManager.h"
#include "RedPointGrants.h"
#include "Scene.h"
#include "UserManager.h"
#include "audio/SettingManager.h"
#include "feel/PlayFeel.h"
#include "harness/GameHarness.h"
#include "ui/UIManager.h"

using namespace Velkgame;
using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;

namespace {

class UserSwitchTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        game.Boot();
        if (!AndroidMessageListener::Instance()) AndroidMessageListener::Init();
        ASSERT_TRUE(game.StepUntil([] { return Engine::SceneManager::ActiveScene().Name() == "game"; }));
        game.Step(2);
    }

    nlohmann::json Record(const std::string& user, const std::string& key) const
    {
        auto text = game.ReadRecord(key, user);
        return text ? nlohmann::json::parse(*text) : nlohmann::json();
    }

    Harness::GameHarness game;
};

TEST_P(UserSwitchTest, TheFirstUsersDataStaysInTheFirstUsersFolder)
{
    const bool logOutFirst = GetParam();
    RedPointGrants::FakeRequestRedPoint(3);
    Cat::FishManager::Instance().IncreaseNum(1500000);
    const double fish = Cat::FishManager::Instance().FishNum();

    if (logOutFirst) {
        AndroidMessageListener::Deliver("LogOut", "");
        game.Step(2);
    }
    AndroidMessageListener::Deliver("OnLogin", R"({"code":200,"data":{"userInfo":{"userId":"u2"}}})");
    ASSERT_EQ(UserManager::UserID(), "u2");
    // Long enough for every periodic save (fish, timer) to run.
    game.Step(8 * 60);

    EXPECT_DOUBLE_EQ(Record("user1", "Gold")["Num"].get<double>(), fish) << "user1's fish written to user1";
    EXPECT_EQ(Record("user1", "ClientCurrency")["RedPoint"].get<double>(), 3);
    const nlohmann::json u2Gold = Record("u2", "Gold");
    EXPECT_TRUE(u2Gold.is_null() || u2Gold["Num"].get<double>() < fish) << u2Gold.dump();
    const nlohmann::json u2Currency = Record("u2", "ClientCurrency");
    EXPECT_TRUE(u2Currency.is_null() || u2Currency["RedPoint"].get<double>() == 0) << u2Currency.dump();
    const nlohmann::json u2Timer = Record("u2", "TimerStorageData");
    EXPECT_TRUE(u2Timer.is_null() || u2Timer["LoginCount"].get<int>() <= 1) << u2Timer.dump();
    // The board in memory is the second user's, and the screens of the
    // first user's session are gone.
    EXPECT_LT(Cat::FishManager::Instance().FishNum(), fish);
    EXPECT_TRUE(UIManager::IsUIOpen(UINameCode::LoginUI));
}

TEST_P(UserSwitchTest, TheSettingsAndPlayFeelOfEachUserStayInTheirOwnFolder)
{
    SettingManager::SetIsMusicOn(false);
    PlayFeel::SetIsReducedMotion(true);

    if (GetParam()) {
        AndroidMessageListener::Deliver("LogOut", "");
        game.Step(2);
    }
    AndroidMessageListener::Deliver("OnLogin", R"({"code":200,"data":{"userInfo":{"userId":"u2"}}})");
    ASSERT_EQ(UserManager::UserID(), "u2");
    game.Step(2);

    EXPECT_TRUE(SettingManager::IsMusicOn()) << "u2's own settings";
    EXPECT_FALSE(PlayFeel::IsReducedMotion());
    EXPECT_EQ(Record("u2", "Setting")["IsMusicOn"], true);
    EXPECT_EQ(Record("user1", "Setting")["IsMusicOn"], false);
    EXPECT_EQ(Record("user1", "PlayFeel")["IsReducedMotion"], true);
    const nlohmann::json u2Feel = Record("u2", "PlayFeel");
    EXPECT_TRUE(u2Feel.is_null() || u2Feel["IsReducedMotion"] == false) << u2Feel.dump();
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutLogOut, UserSwitchTest, ::testing::Bool());

}  // namespace
