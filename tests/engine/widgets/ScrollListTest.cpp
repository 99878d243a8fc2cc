// Recycling scroll lists and grids: only visible cells exist and are
// reused; JumpTo centres an item within the limits; dragging scrolls and
// is no click; cells outside the view's mask take no presses.
#include <gtest/gtest.h>

#include <map>

#include "UiFixture.h"
#include "widgets/Button.h"
#include "widgets/IButtonClickHandler.h"
#include "widgets/ScrollList.h"

namespace {

using Engine::PointerPhase;
using Engine::UI::ScrollList;

class ClickCounter : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    void OnButtonClickEvent(int) override { ++clicks; }
    int clicks = 0;
};

class ScrollListTest : public UiTest::UiFixture {
protected:
    // A 400x500 view at (100, 200) with 100 px rows and 10 px gaps.
    ScrollList* MakeList(int lanes = 1)
    {
        Engine::GameObject* view = Node("view", root, Box({100, 200}, {400, 500}));
        counter = view->AddComponent<ClickCounter>();
        auto* list = view->AddComponent<ScrollList>();
        list->cellSize = {lanes == 1 ? 400.0f : 120.0f, 100};
        list->spacing = {10, 10};
        list->lanes = lanes;
        list->createCell = [](Engine::GameObject* parent) {
            Engine::GameObject* cell = Node("cell", parent, {}, "cell");
            cell->AddComponent<Engine::UI::Button>();
            return cell;
        };
        list->bindCell = [this](Engine::GameObject* cell, int index) { bound[cell] = index; };
        return list;
    }
    static Engine::Rect RectOf(Engine::GameObject* o) { return Engine::UI::RectTransform::FrameOf(o).ScreenRect(); }

    std::map<Engine::GameObject*, int> bound;
    ClickCounter* counter = nullptr;
};

TEST_F(ScrollListTest, OnlyVisibleCellsExistAndAreReused)
{
    ScrollList* list = MakeList();
    list->SetItemCount(1000);
    // 500 px of view at a 110 px stride shows rows 0..4.
    EXPECT_EQ(list->CreatedCellCount(), 5);
    ASSERT_NE(list->CellAt(4), nullptr);
    EXPECT_EQ(list->CellAt(5), nullptr);
    EXPECT_EQ(RectOf(list->CellAt(1)).y, 310);

    list->SetScrollOffset(110 * 500 + 55);  // row 500 half scrolled out
    for (int i = 0; i < 120; ++i) list->SetScrollOffset(list->ScrollOffset() + 37);
    // Scrolling far made no new cells beyond one partial row more.
    EXPECT_LE(list->CreatedCellCount(), 6);
    const int first = static_cast<int>(list->ScrollOffset() / 110);
    ASSERT_NE(list->CellAt(first), nullptr);
    EXPECT_EQ(bound[list->CellAt(first)], first);
    EXPECT_EQ(list->CellAt(first - 1), nullptr);
}

TEST_F(ScrollListTest, JumpToCentresTheItemWithinTheLimits)
{
    ScrollList* list = MakeList();
    list->SetItemCount(100);
    struct Case {
        int index;
        float offset;
    };
    // Row i's centre is at 110 i + 50; the view's half height is 250; the
    // content is 100 * 110 - 10 = 10990 long, so the most is 10490.
    const Case cases[] = {{50, 110 * 50 + 50 - 250}, {0, 0}, {1, 0}, {99, 10490}, {500, 10490}, {-3, 0}};
    for (const Case& c : cases) {
        list->JumpTo(c.index);
        EXPECT_FLOAT_EQ(list->ScrollOffset(), c.offset) << c.index;
    }
    list->JumpTo(50);
    const Engine::Rect cell = RectOf(list->CellAt(50));
    EXPECT_FLOAT_EQ(cell.y + cell.h / 2, 200 + 250);
    EXPECT_EQ(bound[list->CellAt(50)], 50);
}

TEST_F(ScrollListTest, ScrollToArrivesAtTheCentringOffset)
{
    ScrollList* list = MakeList();
    list->SetItemCount(100);
    list->ScrollTo(40, 0.5f);
    Step(5);
    EXPECT_GT(list->ScrollOffset(), 0);
    EXPECT_LT(list->ScrollOffset(), list->CenteringOffset(40));
    Step(40);
    EXPECT_FLOAT_EQ(list->ScrollOffset(), list->CenteringOffset(40));
}

TEST_F(ScrollListTest, GridPlacesLanesSideBySide)
{
    ScrollList* list = MakeList(3);
    list->SetItemCount(10);
    // Three 120 px lanes with 10 px gaps are 380 px, centred in 400 px.
    EXPECT_EQ(RectOf(list->CellAt(0)).x, 110);
    EXPECT_EQ(RectOf(list->CellAt(2)).x, 370);
    EXPECT_EQ(RectOf(list->CellAt(3)).y, 310);
    EXPECT_EQ(list->CreatedCellCount(), 10);  // four rows fit
    list->SetItemCount(2);
    EXPECT_EQ(list->CellAt(2), nullptr);
    EXPECT_FALSE(list->CellAt(0) == nullptr);
}

TEST_F(ScrollListTest, DraggingScrollsAndIsNoClick)
{
    ScrollList* list = MakeList();
    list->SetItemCount(100);
    Pointer(PointerPhase::Down, {300, 600});
    Pointer(PointerPhase::Move, {300, 550});
    Pointer(PointerPhase::Move, {300, 400});
    EXPECT_FLOAT_EQ(list->ScrollOffset(), 200);
    Pointer(PointerPhase::Up, {300, 400});
    EXPECT_EQ(counter->clicks, 0);

    // A still press on a cell is a click.
    list->JumpTo(0);
    Click({300, 250});
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(ScrollListTest, CellsOutsideTheMaskTakeNoPresses)
{
    ScrollList* list = MakeList();
    list->SetItemCount(100);
    list->SetScrollOffset(60);  // row 0 now sticks 60 px out above the view
    EXPECT_TRUE(Engine::Input::IsPointerOverUI({300, 210}));
    EXPECT_FALSE(Engine::Input::IsPointerOverUI({300, 180}));
    Click({300, 180});
    EXPECT_EQ(counter->clicks, 0);
}

}  // namespace
