// The sky red packet and the receive button on the real game: the packet
// shows while packets are left, wanders inside its region even over long
// frames, pays after its video and comes back two minutes later only while
// packets are left; ten taps fill the receive bar and the eleventh claims.
#include <gtest/gtest.h>

#include <cmath>

#include "ClientDataManager.h"
#include "GameLoop.h"
#include "GameObject.h"
#include "harness/HomeHelpers.h"
#include "home/RedReceiveRPButton.h"
#include "home/RedSkyRPRegion.h"
#include "widgets/ProgressBar.h"
#include "widgets/RectTransform.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;
using nlohmann::json;

// The region is 600 by 300 and the packet is anchored to its middle, so the packet's anchored
// position can run from -300 to 300 across and from -150 to 150 down. The limits in the frame-rate
// test come from these sizes.
constexpr const char* SkyTemplate = R"({"name": "Sky", "rect": {"anchor": [0.5, 0.4], "size": [600, 300]},
    "components": [{"type": "RedSkyRPRegion"}],
    "children": [{"name": "packet", "rect": {"anchor": [0.5, 0.5], "size": [120, 150]},
                  "components": [{"type": "Image", "picture": "UIs/Images/home/sky_packet"}, {"type": "Button"}]}]})";

// Call this before BootToHome, since the start-up loads the record. The stamp is the default start
// time, so the counts belong to the day on which the game starts and aren't reset as old ones.
void WriteSky(Harness::GameHarness& game, int num, int limit)
{
    Harness::WriteRecord(game, "ClientDailySkyRP",
                         {{"Num", num}, {"Limit", limit}, {"LastUpdateTicks", Harness::DefaultStartTicks}});
}

TEST(SkyAndReceiveTest, SkyPacketShowsPaysAndReturnsWhileLeft)
{
    struct Case {
        int num, limit;
        bool shownAtStart, shownTwoMinutesAfterClaim;
    };
    // With 0 of 2 used, a claim makes 1 of 2 and the packet returns. With 0 of 1, the claim uses
    // the last one and it stays away. With 1 of 1, it isn't shown at all.
    const Case cases[] = {{0, 2, true, true}, {0, 1, true, false}, {1, 1, false, false}};
    for (const Case& c : cases) {
        Harness::GameHarness game;
        WriteSky(game, c.num, c.limit);
        Harness::BootToHome(game);
        Engine::GameObject* sky = Harness::Spawn(SkyTemplate);
        game.Step(2);
        Engine::GameObject* packet = sky->Find("packet");
        EXPECT_EQ(packet->ActiveSelf(), c.shownAtStart) << c.num << "/" << c.limit;
        // Without a visible packet there is nothing to claim, so the rest of the case doesn't
        // apply.
        if (!c.shownAtStart) continue;

        const float before = ClientDataManager::CurrencyManager().RedPoint();
        ASSERT_TRUE(game.ClickNode("Sky/packet"));
        EXPECT_EQ(ClientDataManager::DailySkyRPManager().Num(), c.num + 1);
        EXPECT_GT(ClientDataManager::CurrencyManager().RedPoint(), before);
        EXPECT_TRUE(game.Log().Contains("普通-天降红包"));
        EXPECT_FALSE(packet->ActiveSelf());
        // The two waits bracket the two-minute pause: at 119 s the packet must still be hidden,
        // and at 121 s it is back if the limit allows.
        Harness::StepSeconds(game, 119);
        EXPECT_FALSE(packet->ActiveSelf());
        Harness::StepSeconds(game, 2);
        EXPECT_EQ(packet->ActiveSelf(), c.shownTwoMinutesAfterClaim) << c.num << "/" << c.limit;
    }
}

TEST(SkyAndReceiveTest, SkyPacketStaysInsideItsRegionAtAnyFrameRate)
{
    Harness::GameHarness game;
    Harness::BootToHome(game);
    Engine::GameObject* sky = Harness::Spawn(SkyTemplate);
    auto* region = sky->GetComponent<RedSkyRPRegion>();
    game.Step();
    // Slow frames (a quarter second) as well as the usual ones.
    for (double dt : {1.0 / 60, 0.25}) {
        for (int i = 0; i < 2000; ++i) {
            // The loop is stepped directly so that the test picks the frame length. A long frame
            // moves the packet further at once, which is when it could overshoot an edge.
            Engine::GameLoop::Instance().Step(dt);
            const Engine::Vec2 p = region->Packet()->anchoredPosition();
            // Half the region's width plus 0.01 for rounding. ASSERT stops at the first bad frame,
            // so a failure names that frame instead of thousands.
            ASSERT_LE(std::abs(p.x), 300.01f) << "dt " << dt << " frame " << i;
            ASSERT_LE(std::abs(p.y), 150.01f) << "dt " << dt << " frame " << i;
        }
        const Engine::Vec2 v = region->Velocity();
        // Bouncing off an edge may turn the velocity but not change its length, so after 2000
        // frames the speed must still equal the configured one.
        EXPECT_NEAR(std::sqrt(v.x * v.x + v.y * v.y), region->_speed, 0.01f);
    }
}

// The button works with its children by name: redpoint marks packets left, progress shows the taps
// so far and fullTxt appears when the bar is full.
constexpr const char* ReceiveTemplate = R"({"name": "Receive", "rect": {"anchor": [0.5, 0.5], "size": [112, 112]},
    "components": [{"type": "Image", "picture": "UIs/Images/home/icon_receive"}, {"type": "Button"}, {"type": "RedReceiveRPButton"}],
    "children": [
      {"name": "redpoint", "rect": {"anchor": [1, 0], "size": [32, 32]}, "components": [{"type": "Image", "picture": "UIs/Images/home/redpoint", "raycast": false}]},
      {"name": "progress", "rect": {"anchor": [0.5, 1], "size": [100, 20]}, "components": [{"type": "ProgressBar"}],
       "children": [{"name": "Fill", "components": [{"type": "Image", "picture": "UIs/Images/home/progress_fill", "raycast": false}]}]},
      {"name": "fullTxt", "components": [{"type": "Text", "text": "领红包"}]}]})";

TEST(SkyAndReceiveTest, TenTapsFillTheBarAndTheEleventhClaims)
{
    Harness::GameHarness game;
    // Two packets are needed: the first is claimed through the button and the second is taken
    // behind its back.
    Harness::WriteRecord(game, "ClientDailyReceiveRP",
                         {{"Num", 0}, {"Limit", 2}, {"LastUpdateTicks", Harness::DefaultStartTicks}});
    Harness::BootToHome(game);
    Engine::GameObject* node = Harness::Spawn(ReceiveTemplate);
    auto* button = node->GetComponent<RedReceiveRPButton>();
    auto* bar = node->Find("progress")->GetComponent<Engine::UI::ProgressBar>();
    EXPECT_FALSE(node->Find("fullTxt")->ActiveSelf());
    for (int i = 1; i <= 10; ++i) {
        ASSERT_TRUE(game.ClickNode("Receive"));
        EXPECT_FLOAT_EQ(bar->value(), static_cast<float>(i) / 10.0f);
    }
    EXPECT_TRUE(node->Find("fullTxt")->ActiveSelf());
    // Filling the bar claims nothing by itself. The counter moves only with the next tap.
    EXPECT_EQ(ClientDataManager::DailyReceiveRPManager().Num(), 0);

    ASSERT_TRUE(game.ClickNode("Receive"));
    EXPECT_EQ(ClientDataManager::DailyReceiveRPManager().Num(), 1);
    // The claim empties the tap count, the bar and the label together, so the next packet needs
    // ten fresh taps.
    EXPECT_EQ(button->CurrentNum(), 0);
    EXPECT_FLOAT_EQ(bar->value(), 0);
    EXPECT_FALSE(node->Find("fullTxt")->ActiveSelf());
    EXPECT_TRUE(node->Find("redpoint")->ActiveSelf()) << "one packet is still left";
    EXPECT_NE(Harness::WaitForScreen<UIBase>(game, UINameCode::RedPointGetUI), nullptr);
    UIManager::DestroyUI(UINameCode::RedPointGetUI);
    game.Step();

    // Full again, then the last packet goes elsewhere: the tap only tips.
    for (int i = 0; i < 10; ++i) ASSERT_TRUE(game.ClickNode("Receive"));
    // Asking the manager directly raises Num to 2 of 2 without touching the button, whose own tap
    // count stays at 10.
    ClientDataManager::DailyReceiveRPManager().RequestAward();
    ASSERT_NE(Harness::WaitForScreen<UIBase>(game, UINameCode::RedPointGetUI), nullptr);
    UIManager::DestroyUI(UINameCode::RedPointGetUI);
    game.Step();
    ASSERT_TRUE(game.ClickNode("Receive"));
    // The tip may take some frames to appear, so it is polled for up to 60 of them.
    EXPECT_TRUE(game.StepUntil([&] { return game.FindText("今日领红包次数已用尽") != nullptr; }, 60));
    // A refused claim keeps the taps and leaves the packet count at its limit of 2.
    EXPECT_EQ(button->CurrentNum(), 10);
    EXPECT_FLOAT_EQ(bar->value(), 1);
    EXPECT_EQ(ClientDataManager::DailyReceiveRPManager().Num(), 2);
}

}  // namespace
