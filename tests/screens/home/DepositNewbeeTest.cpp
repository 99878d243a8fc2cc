// The deposit across two days and the newcomer packet, on the real game
// with a fake clock: the deposit can be emptied the day after it was
// started, the newcomer packet is paid once.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "GameObject.h"
#include "GlobalParamManager.h"
#include "harness/HomeHelpers.h"
#include "red/DepositUI.h"
#include "red/NewbeeRPUI.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Tables;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

// A path that finds no node counts as not shown, the same as a node whose own active flag is off.
bool Shown(const Harness::GameHarness& game, const char* path)
{
    Engine::GameObject* node = game.FindNode(path);
    return node && node->ActiveSelf();
}

// A missing node and a node without a Text both come back as "<missing>", so a failed comparison
// prints that word instead of the test reading through null.
std::string Label(const Harness::GameHarness& game, const char* path)
{
    Engine::GameObject* node = game.FindNode(path);
    auto* text = node ? node->GetComponent<Engine::UI::Text>() : nullptr;
    return text ? text->text() : "<missing>";
}

TEST(DepositNewbeeTest, DepositIsSavedOnDayOneAndEmptiedOnDayTwo)
{
    // Declared before the inner scope, the directory outlives both games, so the second one starts
    // from the records the first one saved.
    const Harness::KeptDataDir dir;
    int deposit = 0;
    {
        // The inner scope ends this game before the next is built, so the two never run on the
        // same directory at once.
        Harness::GameHarness day1(dir.At(Engine::ToTicks({2026, 12, 22, 10, 0, 0})));
        Harness::BootToHome(day1);
        UIManager::OpenUI(UINameCode::DepositUI);
        ASSERT_NE(Harness::WaitForScreen<DepositUI>(day1, UINameCode::DepositUI), nullptr);
        EXPECT_TRUE(Shown(day1, "DepositUI/panel/receivedBtn"));
        EXPECT_TRUE(Shown(day1, "DepositUI/panel/saveBtn"));
        EXPECT_FALSE(Shown(day1, "DepositUI/panel/toReceiveBtn"));
        const int rate = GlobalParamManager::Instance().Deposit_Video_Rate();
        EXPECT_EQ(Label(day1, "DepositUI/panel/hintTxt"), "每观看1个视频可存入" + std::to_string(rate) + "红包币~");
        EXPECT_EQ(Label(day1, "DepositUI/panel/numTxt"), "+0.00");

        // One press credits one video's worth, so the stored deposit has to equal the configured
        // rate. The amount is kept outside the scope for the payout check on day two.
        ASSERT_TRUE(day1.ClickNode("DepositUI/panel/saveBtn"));
        deposit = ClientDataManager::CurrencyManager().DepositPoint();
        EXPECT_EQ(deposit, rate);
        EXPECT_NE(Label(day1, "DepositUI/panel/numTxt"), "+0.00") << "refreshed on the deposit event";
        // On the day of saving, this button answers with a tip that the deposit can be taken
        // tomorrow.
        ASSERT_TRUE(day1.ClickNode("DepositUI/panel/receivedBtn"));
        EXPECT_TRUE(day1.StepUntil([&] { return day1.FindText("明日方可领取") != nullptr; }, 60));
    }
    // From 10:00 to 09:00 the next day is 23 hours, so the deposit has to open on the change of
    // date and not after 24 full hours.
    Harness::GameHarness day2(dir.At(Engine::ToTicks({2026, 12, 23, 9, 0, 0})));
    Harness::BootToHome(day2);
    UIManager::OpenUI(UINameCode::DepositUI);
    ASSERT_NE(Harness::WaitForScreen<DepositUI>(day2, UINameCode::DepositUI), nullptr);
    EXPECT_FALSE(Shown(day2, "DepositUI/panel/receivedBtn"));
    EXPECT_FALSE(Shown(day2, "DepositUI/panel/saveBtn"));
    ASSERT_TRUE(Shown(day2, "DepositUI/panel/toReceiveBtn"));

    // Read right before the click, so whatever starting up did to the balance stays out of the
    // difference.
    const float before = ClientDataManager::CurrencyManager().RedPoint();
    ASSERT_TRUE(day2.ClickNode("DepositUI/panel/toReceiveBtn"));
    EXPECT_FLOAT_EQ(ClientDataManager::CurrencyManager().RedPoint(), before + static_cast<float>(deposit));
    EXPECT_EQ(ClientDataManager::CurrencyManager().DepositPoint(), 0);
    // Emptying the deposit swaps the buttons back on the open screen, with no step or reopening in
    // between.
    EXPECT_TRUE(Shown(day2, "DepositUI/panel/receivedBtn"));
    EXPECT_FALSE(Shown(day2, "DepositUI/panel/toReceiveBtn"));
    EXPECT_NE(Harness::WaitForScreen<UIBase>(day2, UINameCode::RedPointGetUI), nullptr);
}

TEST(DepositNewbeeTest, NewcomerPacketIsPaidOnceAndNotOfferedAgain)
{
    const Harness::KeptDataDir dir;
    const Engine::Ticks start = Engine::ToTicks({2026, 12, 22, 10, 0, 0});
    {
        Harness::GameHarness game(dir.At(start));
        Harness::BootToHome(game);
        // Entering home can open the packet by itself. It is removed and one frame is run, so that
        // the TryOpen below is what opens it.
        UIManager::DestroyUI(UINameCode::NewbeeRPUI);
        game.Step();
        EXPECT_TRUE(NewbeeRPUI::TryOpen());
        EXPECT_TRUE(game.Log().Contains("ZZ[NewbeeRPUI]: 新人参上"));
        ASSERT_NE(Harness::WaitForScreen<NewbeeRPUI>(game, UINameCode::NewbeeRPUI), nullptr);

        const float before = ClientDataManager::CurrencyManager().RedPoint();
        ASSERT_TRUE(game.ClickNode("NewbeeRPUI/panel/openBtn"));
        EXPECT_GT(ClientDataManager::CurrencyManager().RedPoint(), before);
        // The newcomer state ends inside the click itself, before another frame runs, and the
        // second TryOpen below is refused because of it.
        EXPECT_FALSE(ClientDataManager::NewbeeRPManager().IsNewbee());
        EXPECT_TRUE(game.Log().Contains("NewbeeRP"));
        game.Step(3);
        EXPECT_EQ(UIManager::GetUI(UINameCode::NewbeeRPUI), nullptr);
        EXPECT_FALSE(NewbeeRPUI::TryOpen());
        EXPECT_TRUE(game.Log().Contains("ZZ[NewbeeRPUI]: 已经不新鲜了"));
    }
    // With ten million ticks to the second, 3600 x 10,000,000 = 36,000,000,000 ticks is one hour.
    // The LL suffix keeps the product in 64 bits, as a 32-bit int ends near 2.1 billion.
    Harness::GameHarness restarted(dir.At(start + 3600LL * 10000000));
    Harness::BootToHome(restarted);
    restarted.Step(10);
    EXPECT_FALSE(ClientDataManager::NewbeeRPManager().IsNewbee());
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::NewbeeRPUI));
}

TEST(DepositNewbeeTest, ANewPlayerIsGreetedWithTheNewcomerPacketOnEntry)
{
    const Harness::KeptDataDir dir;
    const Engine::Ticks start = Engine::ToTicks({2026, 12, 22, 10, 0, 0});
    {
        Harness::GameHarness game(dir.At(start));
        game.Boot();
        ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::HomeUI); }, 900));
        // Nothing here calls TryOpen: the packet has to come up by itself within 30 steps of the
        // home screen.
        EXPECT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::NewbeeRPUI); }, 30));
        ASSERT_TRUE(game.ClickNode("NewbeeRPUI/panel/openBtn"));
        game.Step(3);
    }
    // Once taken, a later start opens straight onto the board.
    Harness::GameHarness restarted(dir.At(start + 60LL * 10000000));
    restarted.Boot();
    ASSERT_TRUE(restarted.StepUntil([] { return UIManager::IsUIOpen(UINameCode::HomeUI); }, 900));
    // The same 30 steps in which the packet had to appear on the first start, so its absence
    // afterwards means something.
    restarted.Step(30);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::NewbeeRPUI));
}

}  // namespace
