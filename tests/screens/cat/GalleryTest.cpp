// The normal gallery (selection, details, progress award claimed once),
// the special gallery's cells and the level button that opens the gallery.
#include <gtest/gtest.h>

#include "AwardUtils.h"
#include "CatManager.h"
#include "GoldUtils.h"
#include "cat/CatGalleryGridView.h"
#include "cat/CatGalleryUI.h"
#include "cat/CatLevelButton.h"
#include "cat/CatSpeicalGalleryUI.h"
#include "cat/RpAwardUI.h"
#include "harness/PanelHelpers.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame;
using Core::UINameCode;

// Serves the normal gallery and the level button, and is the base of the special gallery's
// fixture. Each test boots its own game, so unlocks and claims start from a new player's state.
class GalleryTest : public ::testing::Test {
protected:
    void SetUp() override { Harness::BootToBoard(game); }
    // Gives null when the panel did not open, so callers assert on the result before using it.
    Screens::CatGalleryUI* OpenGallery()
    {
        return Harness::OpenPanel<Screens::CatGalleryUI>(game, UINameCode::CatGalleryUI,
                                                         [] { Screens::CatGalleryUI::Open(); });
    }
    std::string Detail(const char* name)
    {
        return Harness::LabelText(game, std::string("CatGalleryUI/panel/detail/") + name);
    }
    bool ProgressButton(const char* name)
    {
        return Harness::IsShown(game, std::string("CatGalleryUI/panel/progress/") + name);
    }
    // Raises the history count of each row with CatType 1, which is what the gallery reads as
    // unlocked. Cat 1 is already unlocked and merely gets a higher count, so the progress goes
    // from 1/30 to 30/30 and not to 31. The data is changed directly, with no event sent, so call
    // this before opening the gallery.
    void UnlockEveryNormalCat()
    {
        auto& cats = Cat::CatManager::Instance();
        for (const auto& row : cats.GalleryCatList()) {
            if (row->CatType == 1) ++cats.Data().CatHistoryNumDict[row->Id];
        }
    }

    Harness::GameHarness game;
};

TEST_F(GalleryTest, ANewPlayerSeesCatOneSelectedAndUnlockedAndTheOthersLocked)
{
    Screens::CatGalleryUI* gallery = OpenGallery();
    ASSERT_NE(gallery, nullptr);
    game.Step();
    Screens::CatGalleryGridView* grid = gallery->Grid();
    ASSERT_NE(grid, nullptr);
    // Ids start at 1 and cells at 0, so cell 0 holds cat 1 and cell 6 holds cat 7.
    EXPECT_EQ(grid->Context().SelectedCatId(), 1);
    Screens::CatGalleryGridCell* first = grid->CellAt(0);
    Screens::CatGalleryGridCell* second = grid->CellAt(1);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->CatId, 1);
    EXPECT_FALSE(first->IsLockShown());
    EXPECT_TRUE(first->IsCursorShown());
    EXPECT_TRUE(second->IsLockShown());
    EXPECT_FALSE(second->IsCursorShown());

    const auto cat1 = Cat::CatManager::GetCatTableDataItem(1);
    EXPECT_EQ(Detail("nameTMP"), cat1->Name);
    // The level badge pads to two digits: cat 1 shows as 01, cat 12 as 12.
    EXPECT_EQ(Detail("levelBadge/levelTMP"), "01");
    // Icons of the inline sheet (docs/art.md): 0 fish for the sell price, 1
    // red packet for the unlock award, which is paid in red points.
    EXPECT_EQ(Detail("sellPriceTMP"), "<sprite=0>" + Cat::GoldUtils::ConvertNumAbbreviation(cat1->SellPrice));
    EXPECT_EQ(Detail("mouseRateTMP"), std::to_string(cat1->MousePercentage) + "%");
    // level_up_rp's maximum: the packet pays a draw up to it.
    EXPECT_EQ(Detail("unlockAwardTMP"), "<sprite=1>最高500");
    // One of the 30 normal cats is unlocked at the start; special cats are not part of this total.
    EXPECT_EQ(Harness::LabelText(game, "CatGalleryUI/panel/progress/progressTMP"), "1/30");
    EXPECT_EQ(Harness::LabelText(game, "CatGalleryUI/panel/progress/awardTMP"), "最高5000");
    // Exactly one of the three progress buttons shows at a time: doing while cats are missing,
    // wait when the award can be claimed, done once it has been.
    EXPECT_TRUE(ProgressButton("doingBtn"));
    EXPECT_FALSE(ProgressButton("waitBtn"));
    EXPECT_FALSE(ProgressButton("doneBtn"));
}

TEST_F(GalleryTest, TappingACellSelectsItsCatAndMovesTheCursor)
{
    Screens::CatGalleryUI* gallery = OpenGallery();
    ASSERT_NE(gallery, nullptr);
    game.Step();
    Screens::CatGalleryGridView* grid = gallery->Grid();
    // The cell has to exist before its frame is taken on the next line.
    ASSERT_TRUE(grid->CellAt(6));
    // The click goes to the middle of the cell's screen rectangle, x + w / 2 and y + h / 2, so it
    // passes through the game's own hit test instead of calling the cell's handler.
    const Engine::Rect cell = Engine::UI::RectTransform::FrameOf(grid->CellAt(6)->gameObject()).ScreenRect();
    game.Click({cell.x + cell.w / 2, cell.y + cell.h / 2});
    EXPECT_EQ(grid->Context().SelectedCatId(), 7);
    EXPECT_EQ(Detail("levelBadge/levelTMP"), "07");
    EXPECT_TRUE(grid->CellAt(6)->IsCursorShown());
    EXPECT_FALSE(grid->CellAt(0)->IsCursorShown());

    // Selecting by id, with no tap, must update the details just the same, and does so without a
    // frame in between.
    grid->SelectCat(12);
    EXPECT_EQ(Detail("levelBadge/levelTMP"), "12");
}

TEST_F(GalleryTest, TheProgressAwardOfACompleteGalleryIsClaimedOnce)
{
    // Comes before OpenGallery because the helper sends no event; the panel picks up the new
    // counts as it opens.
    UnlockEveryNormalCat();
    ASSERT_NE(OpenGallery(), nullptr);
    EXPECT_EQ(Harness::LabelText(game, "CatGalleryUI/panel/progress/progressTMP"), "30/30");
    EXPECT_FALSE(ProgressButton("doingBtn"));
    EXPECT_TRUE(ProgressButton("waitBtn"));
    EXPECT_FALSE(ProgressButton("doneBtn"));

    ASSERT_TRUE(game.ClickNode("CatGalleryUI/panel/progress/waitBtn"));
    ASSERT_TRUE(game.StepUntil([] { return Core::UIManager::IsUIOpen(UINameCode::RpAwardUI); }, 60));
    EXPECT_EQ(Harness::LabelText(game, "RpAwardUI/panel/titleTMP"), "猫咪图鉴红包");
    // The payment is a draw, so the test reads the amount from the panel and later expects exactly
    // that. The lower bound here is 3000; the gallery itself announces a maximum of 5000.
    const int amount = Core::UIManager::GetUI<Screens::RpAwardUI>(UINameCode::RpAwardUI)->AwardNum();
    EXPECT_GE(amount, 3000);
    // Read with the award panel already open, so only the claim itself can account for the
    // difference.
    const float before = Harness::RedPoints();
    ASSERT_TRUE(game.ClickNode("RpAwardUI/panel/receiveBtn"));
    EXPECT_FLOAT_EQ(Harness::RedPoints(), before + static_cast<float>(amount));
    EXPECT_TRUE(Cat::CatManager::Instance().IsNormalProgressAwardReceived());
    game.Step();
    // The gallery follows the claim: only the done button is left.
    EXPECT_FALSE(ProgressButton("waitBtn"));
    EXPECT_TRUE(ProgressButton("doneBtn"));

    // The wait button is hidden by now, so the event is raised on the panel itself. This checks
    // that the handler looks at the claim state and does not rely on the button being out of
    // reach.
    Core::UIManager::GetUI(UINameCode::CatGalleryUI)->OnButtonClickEvent(Screens::CatGalleryUI::ProgressAward);
    // Ten frames give a wrongly opened award panel time to appear before it is looked for.
    game.Step(10);
    EXPECT_FALSE(Core::UIManager::IsUIOpen(UINameCode::RpAwardUI));
    EXPECT_FLOAT_EQ(Harness::RedPoints(), before + static_cast<float>(amount));
}

TEST_F(GalleryTest, AnIncompleteGalleryOffersNoAward)
{
    ASSERT_NE(OpenGallery(), nullptr);
    // Only 1 of 30 cats is unlocked and no claim button shows, so the event is again raised by
    // hand. The handler must refuse because of the missing cats, not because of an earlier claim.
    Core::UIManager::GetUI(UINameCode::CatGalleryUI)->OnButtonClickEvent(Screens::CatGalleryUI::ProgressAward);
    game.Step(10);
    EXPECT_FALSE(Core::UIManager::IsUIOpen(UINameCode::RpAwardUI));
}

TEST_F(GalleryTest, GalleryClosesWithBothCloseArgs)
{
    // Each close argument gets a gallery of its own, as the first one has already closed by the
    // time the second is tried. The value is appended to the failure message to tell the two
    // apart.
    for (int arg : {Screens::CatGalleryUI::Close, Screens::CatGalleryUI::CloseOutside}) {
        ASSERT_NE(OpenGallery(), nullptr);
        Core::UIManager::GetUI(UINameCode::CatGalleryUI)->OnButtonClickEvent(arg);
        EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::CatGalleryUI)) << arg;
    }
}

// Derives from GalleryTest for its boot and harness only. Tests written with TEST_F belong to the
// fixture they name, so those of the base do not run a second time here.
class SpecialGalleryTest : public GalleryTest {
protected:
    // Opens the special gallery and returns one of its cells, or null if the screen or its list is
    // absent. Index 0 is cat 31 and index 1 is cat 32. The pointer belongs to the open screen, so
    // fetch it again after each reopening.
    Screens::CatSpecialGalleryScrollViewCell* OpenCell(int index)
    {
        auto* screen = Harness::OpenPanel<Screens::CatSpeicalGalleryUI>(game, UINameCode::CatSpeicalGalleryUI,
                                                                        [] { Screens::CatSpeicalGalleryUI::Open(); });
        return screen && screen->List() ? screen->List()->CellAt(index) : nullptr;
    }
    // Looks only at the node's own active flag. A name that is not found counts as not shown.
    bool Shown(Screens::CatSpecialGalleryScrollViewCell* cell, const char* name)
    {
        Engine::GameObject* node = cell->gameObject()->Find(name);
        return node && node->ActiveSelf();
    }
};

TEST_F(SpecialGalleryTest, CellsFollowUnlockAndReceiveState)
{
    auto& cats = Cat::CatManager::Instance();
    // The first two flags set up the state and the rest say what must be visible. The waiting
    // background goes with the wait button, while doingBg shows both before the unlock and after
    // the claim.
    struct Case {
        const char* name;
        bool unlocked, received;
        bool doing, wait, done, doingBg;
    } cases[] = {
        {"locked", false, false, true, false, false, true},
        {"unlocked", true, false, false, true, false, false},
        {"received", true, true, false, false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both dictionaries are emptied in each round, so no unlock or claim is carried over from
        // the case before. This happens before the cell is opened, because it is the opening that
        // draws it.
        cats.Data().CatHistoryNumDict.Clear();
        cats.Data().AwardDict.Clear();
        if (c.unlocked) ++cats.Data().CatHistoryNumDict[31];
        // The received case needs this on top of the unlock: the history count says the cat was
        // owned, the award counter that its packet was taken.
        if (c.received) cats.IncreaseAwardReceivedNum(31);
        Screens::CatSpecialGalleryScrollViewCell* cell = OpenCell(0);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(Shown(cell, "doingBtn"), c.doing);
        EXPECT_EQ(Shown(cell, "waitBtn"), c.wait);
        EXPECT_EQ(Shown(cell, "waitBg"), c.wait);
        EXPECT_EQ(Shown(cell, "doneBtn"), c.done);
        EXPECT_EQ(Shown(cell, "doneMask"), c.done);
        EXPECT_EQ(Shown(cell, "doingBg"), c.doingBg);
        EXPECT_EQ(cell->gameObject()->Find("conditionTMP")->GetComponent<Engine::UI::Text>()->text(),
                  cats.GetTransTableDataItemByCatId(31)->Des);
        EXPECT_EQ(cell->gameObject()->Find("awardTMP")->GetComponent<Engine::UI::Text>()->text(), "最高3000");
        // The screen is removed so that the next case is drawn by a new cell.
        Core::UIManager::DestroyUI(UINameCode::CatSpeicalGalleryUI);
        game.Step();
    }
}

TEST_F(SpecialGalleryTest, AnUnlockedSpecialCatsAwardIsClaimedOnceFromItsCell)
{
    auto& cats = Cat::CatManager::Instance();
    // Unlocks the cat through the manager, as gaining one in play would, instead of writing the
    // history count.
    cats.AddNewCat(32);
    Screens::CatSpecialGalleryScrollViewCell* cell = OpenCell(1);
    ASSERT_NE(cell, nullptr);
    // Ties index 1 to cat 32, so that a change in the list's order fails here and not in a
    // puzzling way further down.
    ASSERT_EQ(cell->Row()->Id, 32);
    cell->OnButtonClickEvent(Screens::CatSpecialGalleryScrollViewCell::ClaimAward);
    // A claim first closes the gallery and then brings up the award panel, so the two are waited
    // for one after the other.
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::CatSpeicalGalleryUI));
    ASSERT_TRUE(game.StepUntil([] { return Core::UIManager::IsUIOpen(UINameCode::RpAwardUI); }, 60));
    EXPECT_EQ(Harness::LabelText(game, "RpAwardUI/panel/titleTMP"), "限量猫咪红包");
    const float before = Harness::RedPoints();
    ASSERT_TRUE(game.ClickNode("RpAwardUI/panel/receiveBtn"));
    // Only a rise is expected, since the amount is drawn.
    EXPECT_GT(Harness::RedPoints(), before);
    EXPECT_TRUE(cats.IsSpecialUnlockAwardReceived(32));
    game.Step();

    // The first cell went away with its gallery, so a new one is opened to see the claimed state.
    cell = OpenCell(1);
    ASSERT_NE(cell, nullptr);
    EXPECT_TRUE(Shown(cell, "doneBtn"));
    const float claimed = Harness::RedPoints();
    // Sent to the cell itself although its wait button no longer shows: the handler has to refuse
    // a cat whose counter is already set.
    cell->OnButtonClickEvent(Screens::CatSpecialGalleryScrollViewCell::ClaimAward);
    game.Step(10);
    EXPECT_FALSE(Core::UIManager::IsUIOpen(UINameCode::RpAwardUI));
    EXPECT_FLOAT_EQ(Harness::RedPoints(), claimed);
}

TEST_F(SpecialGalleryTest, ACatWithoutATransRowShowsOnlyItsNameAndLogs)
{
    Screens::CatSpecialGalleryScrollViewCell* cell = OpenCell(0);
    ASSERT_NE(cell, nullptr);
    // A row built in memory, not taken from the tables. Its id, 77, has no trans row, which is the
    // one lookup this test wants to fail.
    auto row = std::make_shared<Records::CatTableDataItem>();
    row->Id = 77;
    row->Name = "无名猫";
    row->CatType = 2;
    // Copied before Show, because the cell must leave the condition text of cat 31 as it was when
    // it has nothing to replace it with.
    const std::string condition = cell->gameObject()->Find("conditionTMP")->GetComponent<Engine::UI::Text>()->text();
    cell->Show(row);
    EXPECT_GE(game.Log().Find("ZZ[CatSpecialGalleryScrollViewCell]: transTd==null; catId=77"), 0);
    EXPECT_EQ(cell->gameObject()->Find("nameTMP")->GetComponent<Engine::UI::Text>()->text(), "无名猫");
    EXPECT_EQ(cell->gameObject()->Find("conditionTMP")->GetComponent<Engine::UI::Text>()->text(), condition);
}

TEST_F(GalleryTest, TheLevelButtonShowsTheBestCatAndOpensTheGallery)
{
    // The test mounts the button itself, under the second child of the UI root, and so finds its
    // labels by paths that start at the button's own name.
    auto* button = Screens::CatLevelButton::Mount(Core::UIManager::UIRoot()->GetChild(1));
    ASSERT_NE(button, nullptr);
    game.Step();
    EXPECT_EQ(Harness::LabelText(game, "CatLevelButton/levelTMP"), "Lv.1");
    EXPECT_EQ(Harness::LabelText(game, "CatLevelButton/nameTMP"), Cat::CatManager::GetCatTableDataItem(1)->Name);

    // No frame is stepped before the labels are read, so the button must follow the level-up as it
    // happens and not wait for a later update.
    Cat::CatManager::Instance().TryLevelup(5);
    EXPECT_EQ(Harness::LabelText(game, "CatLevelButton/levelTMP"), "Lv.5");
    EXPECT_EQ(Harness::LabelText(game, "CatLevelButton/nameTMP"), Cat::CatManager::GetCatTableDataItem(5)->Name);

    ASSERT_TRUE(game.ClickNode("CatLevelButton"));
    EXPECT_TRUE(game.StepUntil([] { return Core::UIManager::IsUIOpen(UINameCode::CatGalleryUI); }, 60));
}

}  // namespace
