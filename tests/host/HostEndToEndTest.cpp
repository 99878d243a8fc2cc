// Through the real game: a reward video, a red-point grant and a logout
// with a login of another account change exactly the stored records they
// should, and nothing else on disk.
#include <filesystem>
#include <map>

#include <gtest/gtest.h>

#include "AndroidMessageListener.h"
#include "RedPointGrants.h"
#include "Scene.h"
#include "ScriptedHost.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "UserManager.h"
#include "harness/GameHarness.h"
#include "ui/UIManager.h"

using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;

namespace {

class HostEndToEndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        game.Boot();
        // Main's start creates the receiver in the full flow; until it does, the test does.
        if (!AndroidMessageListener::Instance()) AndroidMessageListener::Init();
        ASSERT_TRUE(game.StepUntil([] { return Engine::SceneManager::ActiveScene().Name() == "game"; }));
        game.Step(2);
    }

    // Every stored record, by "<user dir>/<key>", with its text.
    std::map<std::string, std::string> Records() const
    {
        std::map<std::string, std::string> records;
        const auto save = game.DataDir() / "Save";
        if (!std::filesystem::exists(save)) return records;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(save)) {
            if (!entry.is_regular_file()) continue;
            const auto relative = std::filesystem::relative(entry.path(), save);
            records[relative.generic_string()] =
                *game.ReadRecord(relative.filename().string(), relative.parent_path().string());
        }
        return records;
    }

    static std::vector<std::string> Changed(const std::map<std::string, std::string>& before,
                                            const std::map<std::string, std::string>& after)
    {
        std::vector<std::string> changed;
        for (const auto& [key, text] : after) {
            auto old = before.find(key);
            if (old == before.end() || old->second != text) changed.push_back(key);
        }
        for (const auto& [key, text] : before) {
            if (!after.contains(key)) changed.push_back(key + " (removed)");
        }
        return changed;
    }

    Harness::GameHarness game;
};

TEST_F(HostEndToEndTest, VideoGrantAndLogoutTouchOnlyTheirRecords)
{
    auto before = Records();
    int rewarded = 0;
    SdkManager::PlayNormalVideoAd(StatisticUtils::VideoLocation::NormalOffline, [&] { ++rewarded; });
    EXPECT_EQ(rewarded, 1);
    auto afterVideo = Records();
    EXPECT_EQ(Changed(before, afterVideo), (std::vector<std::string>{"user1/ClientCurrency", "user1/Task"}));

    RedPointGrants::FakeRequestRedPoint(3);
    auto afterGrant = Records();
    EXPECT_EQ(Changed(afterVideo, afterGrant), std::vector<std::string>{"user1/ClientCurrency"});
    EXPECT_NE(afterGrant["user1/ClientCurrency"].find("\"RedPoint\":3"), std::string::npos)
        << afterGrant["user1/ClientCurrency"];

    // Log out, let the host report another account, then bind by clicks.
    SdkManager::FakeLogout();
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::LoginUI); }));
    game.Step(2);
    EXPECT_TRUE(Changed(afterGrant, Records()).empty()) << "a logout saves nothing";

    std::string error;
    auto host =
        ScriptedHost::Load("0 OnGetAccountInfo {\"code\":200,\"data\":{\"userInfo\":{\"userId\":\"u2\"}}}", error);
    ASSERT_TRUE(host) << error;
    host->DeliverDue(0);
    ASSERT_EQ(UserManager::UserID(), "u2");
    ASSERT_TRUE(game.ClickNode("LoginUI/todoPanel/userToggle"));
    ASSERT_TRUE(game.ClickNode("LoginUI/todoPanel/loginBtn"));
    ASSERT_TRUE(game.StepUntil([] { return UIManager::GetUI(UINameCode::LoginUI) == nullptr; }));
    game.Step(2);

    auto afterLogin = Records();
    // The change of id first writes the running fish and timer records of
    // user1 to user1's folder; nothing else of user1 changes.
    for (const std::string& key : Changed(afterGrant, afterLogin)) {
        EXPECT_TRUE(key.starts_with("u2/") || key == "user1/Gold" || key == "user1/TimerStorageData")
            << key << " changed by the other account's login";
    }
    EXPECT_TRUE(afterLogin.contains("u2/Setting")) << "the second account's own settings record";
    EXPECT_TRUE(afterLogin.contains("u2/Task"));
    EXPECT_EQ(afterLogin["user1/Task"], afterGrant["user1/Task"]);
    EXPECT_EQ(afterLogin["user1/ClientCurrency"], afterGrant["user1/ClientCurrency"]);
}

}  // namespace
