// The cattery panel's figures and level progress, and the level-up panel's
// buttons for normal and special cats.
#include <gtest/gtest.h>

#include "CatManager.h"
#include "CatteryTableDataItem.h"
#include "FishManager.h"
#include "GoldUtils.h"
#include "cat/CatLevelUpUI.h"
#include "cat/CatteryUI.h"
#include "harness/PanelHelpers.h"
#include "tablestore/TableManager.h"

namespace {

using namespace Velkgame;
using Core::UINameCode;

// Both panels share this fixture. Each test gets its own harness and a fresh boot, so levels, fish
// and awards changed in one do not carry over to the next.
class CatteryAndLevelUpTest : public ::testing::Test {
protected:
    void SetUp() override { Harness::BootToBoard(game); }
    std::string Label(const std::string& path) { return Harness::LabelText(game, path); }

    Harness::GameHarness game;
};

TEST_F(CatteryAndLevelUpTest, CatteryShowsItsLevelFiguresAndProgress)
{
    auto& cats = Cat::CatManager::Instance();
    const auto row = cats.GetCatteryTableDataItem();
    const auto next = cats.GetNextLevelCatteryTableDataItem();
    // Both rows are dereferenced below, so the test stops here if either is absent. The next row
    // exists only while the cattery is below its last level.
    ASSERT_TRUE(row && next);
    ASSERT_NE(Harness::OpenPanel<Screens::CatteryUI>(game, UINameCode::CatteryUI, [] { Screens::CatteryUI::Open(); }),
              nullptr);
    game.Step();
    EXPECT_EQ(Label("CatteryUI/panel/levelBadge/levelTMP"), "Lv.1");
    EXPECT_EQ(Label("CatteryUI/panel/fishSpeedRow/fishSpeedTMP"), cats.AutoFishOutputSumPerSecText());
    EXPECT_EQ(Label("CatteryUI/panel/fishBonusRow/fishBonusTMP"), std::to_string(row->GoldPercentage) + "%");
    EXPECT_EQ(Label("CatteryUI/panel/mouseBonusRow/mouseBonusTMP"), std::to_string(row->RpPercentage) + "%");
    EXPECT_EQ(Label("CatteryUI/panel/desTMP"), row->RpDes);
    const std::string mice = Label("CatteryUI/panel/mouseSpeedRow/mouseSpeedTMP");
    // In UTF-8 the suffix takes four bytes, one for the slash and three for the character, hence
    // size() - 4. The label must be at least that long, or substr throws.
    EXPECT_EQ(mice.substr(mice.size() - 4), "/秒");

    // A quarter of the way, then fish changes move the figures with it.
    auto& fish = Cat::FishManager::Instance();
    // Acc is written straight into the data, so NotifyEvent is called by hand to make the open
    // panel draw again. A quarter of the next level's Condition gives 25, and the leading space in
    // the expected text comes from the number format.
    fish.Data().Acc = next->Condition / 4;
    fish.NotifyEvent();
    EXPECT_EQ(Label("CatteryUI/panel/progressTMP"), " 25%");
    fish.Data().Acc = 0;
    fish.NotifyEvent();
    // "{0: #}" writes no digit at all for 0.
    EXPECT_EQ(Label("CatteryUI/panel/progressTMP"), " %");
    // With Acc at 0 the whole Condition of the next level is still left.
    EXPECT_EQ(Label("CatteryUI/panel/leftRow/leftTMP"), Cat::GoldUtils::ConvertNumAbbreviation(next->Condition));
}

TEST_F(CatteryAndLevelUpTest, CatteryAtItsLastLevelShowsFullProgress)
{
    auto& cats = Cat::CatManager::Instance();
    // Finds the last level by walking up from 1 until the lookup for last + 1 comes back empty.
    // This relies on the levels being numbered without a gap: rows 1, 2 and 4 would end the search
    // at 2.
    int last = 1;
    while (Cat::CatManager::GetCatteryTableDataItem(last + 1)) ++last;
    // Set before the panel opens, so its first drawing already finds no next row. Progress then
    // has to read 100% and the remainder 0, with no Condition to divide by.
    cats.Data().CatteryLevel = last;
    ASSERT_NE(Harness::OpenPanel<Screens::CatteryUI>(game, UINameCode::CatteryUI, [] { Screens::CatteryUI::Open(); }),
              nullptr);
    game.Step();
    EXPECT_EQ(Label("CatteryUI/panel/progressTMP"), "100%");
    EXPECT_EQ(Label("CatteryUI/panel/leftRow/leftTMP"), "0");
    EXPECT_EQ(Label("CatteryUI/panel/levelBadge/levelTMP"), "Lv." + std::to_string(last));
    ASSERT_TRUE(game.ClickNode("CatteryUI/panel/closeBtn"));
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::CatteryUI));
}

TEST_F(CatteryAndLevelUpTest, LevelUpPanelOffersTheButtonOfTheCatsType)
{
    // Cat 7 stands for the normal type and cat 31 for the special one. Exactly one of the two
    // buttons may show for each.
    struct Case {
        int catId;
        bool normal, special;
    } cases[] = {{7, true, false}, {31, false, true}};
    // Created before the first panel opens, so that it is already listening when the clip plays.
    Harness::HeardSounds sounds;
    for (const Case& c : cases) {
        // Adds the cat's id to a failure message, as the same checks run once per cat.
        SCOPED_TRACE(c.catId);
        const auto td = Cat::CatManager::GetCatTableDataItem(c.catId);
        ASSERT_NE(Harness::OpenPanel<Screens::CatLevelUpUI>(game, UINameCode::CatLevelUpUI,
                                                            [&] { Screens::CatLevelUpUI::Open(c.catId); }),
                  nullptr);
        EXPECT_EQ(Harness::IsShown(game, "CatLevelUpUI/panel/normalBtn"), c.normal);
        EXPECT_EQ(Harness::IsShown(game, "CatLevelUpUI/panel/specialBtn"), c.special);
        EXPECT_EQ(Label("CatLevelUpUI/panel/nameTMP"), td->Name);
        EXPECT_EQ(Label("CatLevelUpUI/panel/priceRow/priceTMP"), Cat::CatManager::Instance().GetCatPriceText(c.catId));
        EXPECT_EQ(Label("CatLevelUpUI/panel/mouseRow/mouseRateTMP"), std::to_string(td->MousePercentage) + "%");
        game.Step(3);  // the clip loads over a frame or two
        EXPECT_TRUE(sounds.Heard("level_up_1"));
        // Removed and given a frame before the next round, so each cat is shown by a newly opened
        // panel and not by the one left from the cat before.
        Core::UIManager::DestroyUI(UINameCode::CatLevelUpUI);
        game.Step();
    }
}

TEST_F(CatteryAndLevelUpTest, LevelUpNormalButtonCountsTheAwardAndSpecialOpensTheSpecialGallery)
{
    ASSERT_NE(Harness::OpenPanel<Screens::CatLevelUpUI>(game, UINameCode::CatLevelUpUI,
                                                        [] { Screens::CatLevelUpUI::Open(7); }),
              nullptr);
    // The balance before the click: this button only raises the award counter, so the figure must
    // come out unchanged.
    const float redPoints = Harness::RedPoints();
    ASSERT_TRUE(game.ClickNode("CatLevelUpUI/panel/normalBtn"));
    EXPECT_TRUE(Cat::CatManager::Instance().IsSpecialUnlockAwardReceived(7));
    EXPECT_FLOAT_EQ(Harness::RedPoints(), redPoints);  // counted, not paid
    // Reads the stored record, not the manager's memory: the counter for cat 7 must already be
    // saved when the click returns.
    EXPECT_NE(game.ReadRecord("Cat")->find("\"7\":1"), std::string::npos);
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::CatLevelUpUI));

    // The second half uses a special cat, 32, whose button leads on to the gallery instead of
    // settling the award here.
    ASSERT_NE(Harness::OpenPanel<Screens::CatLevelUpUI>(game, UINameCode::CatLevelUpUI,
                                                        [] { Screens::CatLevelUpUI::Open(32); }),
              nullptr);
    ASSERT_TRUE(game.ClickNode("CatLevelUpUI/panel/specialBtn"));
    EXPECT_TRUE(game.StepUntil([] { return Core::UIManager::IsUIOpen(UINameCode::CatSpeicalGalleryUI); }, 60));
    EXPECT_EQ(Core::UIManager::GetUI(UINameCode::CatLevelUpUI), nullptr);
    // Moving to the special gallery claims nothing. The award of cat 32 stays open, to be taken
    // from its cell there.
    EXPECT_FALSE(Cat::CatManager::Instance().IsSpecialUnlockAwardReceived(32));
}

TEST_F(CatteryAndLevelUpTest, LevelUpWithoutARowLogsAndStaysOpen)
{
    // No cat row has the id 4242. The panel still opens, so it has to cope with the empty lookup
    // in its own code.
    auto* panel = Harness::OpenPanel<Screens::CatLevelUpUI>(game, UINameCode::CatLevelUpUI,
                                                            [] { Screens::CatLevelUpUI::Open(4242); });
    ASSERT_NE(panel, nullptr);
    EXPECT_GE(game.Log().Find("ZZ[CatLevelUpUI]: td==null; catId=4242"), 0);
    // Raised on the panel directly, so the check does not depend on which buttons are shown when
    // there is no row.
    panel->OnButtonClickEvent(Screens::CatLevelUpUI::Normal);
    game.Step();
    // The frame before this gives a close time to take effect; without it a panel about to go
    // could still pass as open.
    EXPECT_TRUE(Core::UIManager::IsUIOpen(UINameCode::CatLevelUpUI));
    EXPECT_FALSE(Cat::CatManager::Instance().IsSpecialUnlockAwardReceived(4242));
}

}  // namespace
