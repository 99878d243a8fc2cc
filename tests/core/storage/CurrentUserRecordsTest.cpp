// The services' records follow the current user: settings, the time record
// and the play-feel flags are written for "user1" until the id changes, then
// for the new user in the new user's folder, and each user reads back only
// what was written for them.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "Clock.h"
#include "GameLoop.h"
#include "audio/SettingManager.h"
#include "feel/PlayFeel.h"
#include "harness/StorageFixture.h"
#include "storage/CurrentUser.h"
#include "storage/StorageManager.h"
#include "timer/TimerManager.h"

namespace StorageTest {
namespace {

using namespace Velkgame::Core;

class CurrentUserRecordsTest : public StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        Engine::GameLoop::Instance().Reset();
        Engine::Clock::Set(std::make_shared<Engine::FakeClock>(Engine::ToTicks({2026, 12, 22, 12, 0, 0})));
    }
    void TearDown() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::Clock::Set(nullptr);
        StorageFixture::TearDown();
    }

    // The records of the three services in a user's folder, by key; a
    // missing one is absent.
    static std::map<std::string, std::optional<nlohmann::json>> Records(const std::string& userId)
    {
        std::map<std::string, std::optional<nlohmann::json>> records;
        for (const char* key : {"Setting", "TimerStorageData", "PlayFeel"}) {
            std::optional<std::string> text = StorageManager::LoadFromLocalFile(userId, key);
            records[key] = text ? std::optional(nlohmann::json::parse(*text)) : std::nullopt;
        }
        return records;
    }

    // What a login does with the services' records, and the time record
    // written at once.
    static void LogIn()
    {
        SettingManager::Init();
        TimerManager::Init();
        TimerManager::ClearOfflineTicks();
    }
};

TEST_F(CurrentUserRecordsTest, EachUsersSettingsTimeRecordAndPlayFeelLandInThatUsersFolder)
{
    ASSERT_EQ(CurrentUser::Id(), "user1") << "the id before any account";
    LogIn();
    SettingManager::SetIsMusicOn(false);
    PlayFeel::SetIsReducedMotion(true);
    const auto first = Records("user1");
    for (const auto& [key, record] : first) ASSERT_TRUE(record) << key;
    EXPECT_EQ((*first.at("Setting"))["IsMusicOn"], false);
    EXPECT_EQ((*first.at("TimerStorageData"))["LoginCount"], 1);
    EXPECT_EQ((*first.at("PlayFeel"))["IsReducedMotion"], true);

    CurrentUser::SetId("bob");
    EXPECT_FALSE(PlayFeel::IsReducedMotion()) << "bob's own flags, not user1's";
    LogIn();
    PlayFeel::SetBuyGuideDone();
    EXPECT_TRUE(SettingManager::IsMusicOn());
    EXPECT_EQ(TimerManager::LoginCount(), 1) << "bob's first login";
    const auto second = Records("bob");
    for (const auto& [key, record] : second) ASSERT_TRUE(record) << key;
    EXPECT_EQ((*second.at("Setting"))["IsMusicOn"], true);
    EXPECT_EQ((*second.at("TimerStorageData"))["LoginCount"], 1);
    EXPECT_EQ((*second.at("PlayFeel"))["IsReducedMotion"], false);
    EXPECT_EQ((*second.at("PlayFeel"))["IsBuyGuideDone"], true);
    EXPECT_EQ(Records("user1"), first) << "bob's writes leave user1's folder alone";

    CurrentUser::SetId("user1");
    SettingManager::Init();
    TimerManager::Init();
    EXPECT_FALSE(SettingManager::IsMusicOn());
    EXPECT_EQ(TimerManager::LoginCount(), 2);
    EXPECT_TRUE(PlayFeel::IsReducedMotion());
    EXPECT_FALSE(PlayFeel::IsBuyGuideDone());
}

TEST_F(CurrentUserRecordsTest, AResetOfTheProcessStateReturnsToTheDefaultUser)
{
    CurrentUser::SetId("bob");
    Engine::StaticState::ResetAll();
    EXPECT_EQ(CurrentUser::Id(), CurrentUser::DefaultId);
}

}  // namespace
}  // namespace StorageTest
