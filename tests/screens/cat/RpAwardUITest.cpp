// The red-packet award panel: per type its title and buttons, the amount it
// shows and pays, the video path, and that each packet is paid once.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AwardUtils.h"
#include "CatManager.h"
#include "ClientDataManager.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "Strings.h"
#include "TaskManager.h"
#include "cat/RpAwardUI.h"
#include "harness/PanelHelpers.h"

namespace {

using namespace Velkgame;
using Screens::RpAwardUI;
using Type = RpAwardUI::RpAwardUIType;
using Core::UINameCode;

// Each test boots its own game, so packets, claims and tasks used up in one are there again for
// the next.
class RpAwardUITest : public ::testing::Test {
protected:
    void SetUp() override { Harness::BootToBoard(game); }

    // Opens through the panel's own Open, with the type, the award row and the cat, and gives null
    // when no panel comes up. Use it only where one is expected; the tests for refused openings
    // call RpAwardUI::Open directly and then step.
    RpAwardUI* Open(Type type, int awardId, int catId)
    {
        return Harness::OpenPanel<RpAwardUI>(game, UINameCode::RpAwardUI,
                                             [&] { RpAwardUI::Open(type, awardId, catId); });
    }
    bool Shown(const char* button) { return Harness::IsShown(game, std::string("RpAwardUI/panel/") + button); }

    Harness::GameHarness game;
};

TEST_F(RpAwardUITest, EachTypeHasItsTitleButtonsAndVideoLocation)
{
    // One award row serves all the types, because only the title, the buttons and the location are
    // compared here, not the amount.
    const int award = Tables::AwardUtils::TableItem_level_up_rp().Id;
    struct Case {
        Type type;
        const char* title;
        bool video, receive, refuse;
        const char* location;
    } cases[] = {
        {Type::LevelUp, "升级红包", false, true, false, "普通-红包-升级奖励"},
        {Type::Lucky, "幸运红包", true, false, true, "普通-红包-幸运"},
        {Type::NormalGallery, "猫咪图鉴红包", false, true, true, "普通-红包-图鉴奖励"},
        {Type::SpecialCat, "限量猫咪红包", false, true, true, "普通-红包-限量猫咪"},
        {Type::None, "发生错误了", false, true, true, ""},
    };
    // A lucky packet can be opened only while one is held, so one is added for that row of the
    // table.
    Economy::ClientDataManager::LuckyRpManager().IncreaseNum(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        ASSERT_NE(Open(c.type, award, 7), nullptr);
        EXPECT_EQ(Harness::LabelText(game, "RpAwardUI/panel/titleTMP"), c.title);
        EXPECT_EQ(Shown("videoBtn"), c.video);
        EXPECT_EQ(Shown("receiveBtn"), c.receive);
        EXPECT_EQ(Shown("refuseBtn"), c.refuse);
        // The location is read from the type's description, since no video is started in this
        // test.
        EXPECT_EQ(RpAwardUI::InfoOf(static_cast<int>(c.type)).videoLocation, c.location);
        // Closed without a claim. Cat 7 is used in each round, so a payment could leave nothing to
        // receive for a later type.
        Core::UIManager::DestroyUI(UINameCode::RpAwardUI);
        game.Step();
    }
    // Numbers outside the known types, above or below, must fall back to the error entry and not
    // read past the table.
    EXPECT_EQ(Engine::Strings::Shown(std::string(RpAwardUI::InfoOf(9).title)), "发生错误了");
    EXPECT_EQ(Engine::Strings::Shown(std::string(RpAwardUI::InfoOf(-1).title)), "发生错误了");
}

TEST_F(RpAwardUITest, ShowsTheDrawnAmountAndPaysExactlyThat)
{
    const auto& row = Tables::AwardUtils::TableItem_level_up_rp();
    RpAwardUI* panel = Open(Type::LevelUp, row.Id, 5);
    ASSERT_NE(panel, nullptr);
    // Drawn between the row's AwardMin and AwardMax, both included. The drawn figure is kept,
    // since the label and the payment must both match this one value.
    const int amount = panel->AwardNum();
    EXPECT_GE(amount, static_cast<int>(row.AwardMin));
    EXPECT_LE(amount, static_cast<int>(row.AwardMax));
    EXPECT_EQ(Harness::LabelText(game, "RpAwardUI/panel/numTMP"), "+" + std::to_string(amount));

    const float before = Harness::RedPoints();
    ASSERT_TRUE(game.ClickNode("RpAwardUI/panel/receiveBtn"));
    EXPECT_FLOAT_EQ(Harness::RedPoints(), before + static_cast<float>(amount));
    // The claim is counted for cat 5, the one passed to Open, and that counter is what prevents a
    // second payment.
    EXPECT_TRUE(Cat::CatManager::Instance().IsSpecialUnlockAwardReceived(5));
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::RpAwardUI));
    // The counter is stored with the claim, not with some later board change.
    EXPECT_NE(game.ReadRecord("Cat")->find("\"5\":1"), std::string::npos);
}

TEST_F(RpAwardUITest, EveryLuckyPacketPaysWhatItsPanelShows)
{
    auto& lucky = Economy::ClientDataManager::LuckyRpManager();
    const int awardId = Tables::AwardUtils::TableItem_lucky_rp().Id;
    std::set<int> amounts;
    for (int opening = 0; opening < 200; ++opening) {
        SCOPED_TRACE(opening);
        // Each claim uses up one packet, so one is added per opening; otherwise the second opening
        // would be refused.
        lucky.IncreaseNum(1);
        ASSERT_NE(Open(Type::Lucky, awardId, 0), nullptr);
        const std::string shown = Harness::LabelText(game, "RpAwardUI/panel/numTMP");
        ASSERT_EQ(shown.front(), '+');
        const float before = Harness::RedPoints();
        ASSERT_TRUE(game.ClickNode("RpAwardUI/panel/videoBtn"));
        // The payment is measured as a change of balance. A float holds whole numbers exactly up
        // to 16777216, so the difference of two whole balances below that is exact, and the cast
        // to int loses nothing.
        const float paid = Harness::RedPoints() - before;
        // Drops the plus sign before comparing, so a label of "+120" must go with a payment of
        // 120. Being an ASSERT, it ends the loop at the first mismatch, with the round named by
        // the trace.
        ASSERT_EQ(std::to_string(static_cast<int>(paid)), shown.substr(1));
        amounts.insert(static_cast<int>(paid));
        // Lets the claimed panel go before the next one is opened.
        game.Step();
    }
    // A draw, not one fixed figure shown for every packet.
    EXPECT_GT(amounts.size(), 10U);
}

TEST_F(RpAwardUITest, AMissingAwardRowIsLoggedAndPaysNothing)
{
    // There is no award row 999. The panel opens all the same, but with an amount of 0 and a line
    // in the log.
    RpAwardUI* panel = Open(Type::SpecialCat, 999, 31);
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(game.Log().Find("ZZ[RpAwardUI]: awardTd == null; id=999"), 0);
    EXPECT_EQ(panel->AwardNum(), 0);
}

TEST_F(RpAwardUITest, ALuckyPacketIsTakenWithAVideoOnceAndCountsTheTask)
{
    auto& lucky = Economy::ClientDataManager::LuckyRpManager();
    lucky.IncreaseNum(1);
    // Taken before the claim, so the check is for one more and not for a fixed count.
    const int luckyTasks = Harness::TaskCounter(Economy::TaskCondTypeEnum::D_LuckyRP);
    RpAwardUI* panel = Open(Type::Lucky, Tables::AwardUtils::TableItem_lucky_rp().Id, 0);
    ASSERT_NE(panel, nullptr);
    const int amount = panel->AwardNum();
    const float before = Harness::RedPoints();

    ASSERT_TRUE(game.ClickNode("RpAwardUI/panel/videoBtn"));
    EXPECT_EQ(Host::SdkManager::VideoLocation(), "普通-红包-幸运");
    // The one packet added above is used up by the claim, which is why the opening further down is
    // refused.
    EXPECT_EQ(lucky.Num(), 0);
    EXPECT_EQ(Harness::TaskCounter(Economy::TaskCondTypeEnum::D_LuckyRP), luckyTasks + 1);
    EXPECT_FLOAT_EQ(Harness::RedPoints(), before + static_cast<float>(amount));
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::RpAwardUI));

    // No packet left: the panel does not open again.
    RpAwardUI::Open(Type::Lucky, Tables::AwardUtils::TableItem_lucky_rp().Id, 0);
    // Stepped for a while before looking, so that a panel opened with some delay would be noticed
    // too.
    game.Step(10);
    EXPECT_FALSE(Core::UIManager::IsUIOpen(UINameCode::RpAwardUI));
}

TEST_F(RpAwardUITest, AVideoThatDoesNotPlayPaysNothingAndKeepsThePanel)
{
    Economy::ClientDataManager::LuckyRpManager().IncreaseNum(1);
    ASSERT_NE(Open(Type::Lucky, Tables::AwardUtils::TableItem_lucky_rp().Id, 0), nullptr);
    const float before = Harness::RedPoints();
    // A video still playing: the request is ignored.
    Host::SdkManager::SetIsVideoPlaying(true);
    // The click does reach the button, so it is the video request that is turned down, not the
    // input.
    ASSERT_TRUE(game.ClickNode("RpAwardUI/panel/videoBtn"));
    // The flag is static and outlives this test's harness, so it is put back before anything else
    // is checked.
    Host::SdkManager::SetIsVideoPlaying(false);
    EXPECT_FLOAT_EQ(Harness::RedPoints(), before);
    // The packet must not be spent either: it is still held, and the panel stays open for another
    // try.
    EXPECT_EQ(Economy::ClientDataManager::LuckyRpManager().Num(), 1);
    EXPECT_TRUE(Core::UIManager::IsUIOpen(UINameCode::RpAwardUI));
}

TEST_F(RpAwardUITest, RefusingClosesWithoutPaying)
{
    ASSERT_NE(Open(Type::SpecialCat, Tables::AwardUtils::TableItem_cat_special_lion().Id, 31), nullptr);
    const float before = Harness::RedPoints();
    ASSERT_TRUE(game.ClickNode("RpAwardUI/panel/refuseBtn"));
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::RpAwardUI));
    EXPECT_FLOAT_EQ(Harness::RedPoints(), before);
    // Refusing leaves the counter of cat 31 alone, so the award can still be claimed later.
    EXPECT_FALSE(Cat::CatManager::Instance().IsSpecialUnlockAwardReceived(31));
}

TEST_F(RpAwardUITest, ACatAwardAlreadyReceivedIsNotOpenedOrPaidAgain)
{
    const int award = Tables::AwardUtils::TableItem_cat_special_tiger().Id;
    ASSERT_NE(Open(Type::SpecialCat, award, 32), nullptr);
    // A second open of the same packet while the first is on screen: the
    // panel is reused, and a claim through it still pays once.
    RpAwardUI::Open(Type::SpecialCat, award, 32);
    game.Step(2);
    ASSERT_TRUE(game.ClickNode("RpAwardUI/panel/receiveBtn"));
    // The balance after the one valid claim. Whatever is tried from here on must leave it as it
    // is.
    const float afterFirst = Harness::RedPoints();
    game.Step();

    RpAwardUI::Open(Type::SpecialCat, award, 32);
    game.Step(10);
    EXPECT_FALSE(Core::UIManager::IsUIOpen(UINameCode::RpAwardUI));
    EXPECT_FLOAT_EQ(Harness::RedPoints(), afterFirst);
    // The refusal happens in Open, before a panel is made, and is told from a mere delay by its
    // log line. The type is logged as a number, 4 for SpecialCat.
    EXPECT_GE(game.Log().Find("ZZ[RpAwardUI]: Open; nothing to receive; type=4,catId=32"), 0);
}

TEST_F(RpAwardUITest, ATaskPacketSubmitsItsTaskAndPaysOnce)
{
    // The daily login task (101, 100 red points) waits to be submitted
    // from the start.
    auto& tasks = Economy::TaskManager::Instance();
    // The rest of the test depends on this state: a task that is not waiting would have nothing to
    // submit.
    ASSERT_EQ(tasks.GetTaskState(101), Economy::TaskStateEnum::Wait);
    auto* panel = Harness::OpenPanel<RpAwardUI>(game, UINameCode::RpAwardUI, [] { RpAwardUI::OpenTaskSubmit(101); });
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(Harness::LabelText(game, "RpAwardUI/panel/titleTMP"), "任务红包");
    EXPECT_EQ(Harness::LabelText(game, "RpAwardUI/panel/numTMP"), "+100");
    // A task packet is offered like a lucky one, for a video or not at all, so the plain receive
    // button stays hidden.
    EXPECT_TRUE(Shown("videoBtn"));
    EXPECT_FALSE(Shown("receiveBtn"));
    EXPECT_TRUE(Shown("refuseBtn"));
    const float before = Harness::RedPoints();
    ASSERT_TRUE(game.ClickNode("RpAwardUI/panel/videoBtn"));
    EXPECT_EQ(Host::SdkManager::VideoLocation(), "普通-红包-任务提交");
    // The task must be marked done in the same step that pays, since its state is what stops a
    // second payment.
    EXPECT_EQ(tasks.GetTaskState(101), Economy::TaskStateEnum::Done);
    EXPECT_FLOAT_EQ(Harness::RedPoints(), before + 100);
    game.Step();

    // Submitted already: a second panel for it pays nothing.
    panel = Harness::OpenPanel<RpAwardUI>(game, UINameCode::RpAwardUI, [] { RpAwardUI::OpenTaskSubmit(101); });
    // Unlike a used-up lucky packet, a submitted task does not keep the panel from opening. The
    // double payment is prevented at the claim, which pays nothing and closes the panel.
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(game.ClickNode("RpAwardUI/panel/videoBtn"));
    EXPECT_FLOAT_EQ(Harness::RedPoints(), before + 100);
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::RpAwardUI));
}

}  // namespace
