// Drags and drops with simulated pointer input: merging two equal cats and
// its bump and completion, a drop on a cat already merging, the shop and the
// wild cat, the play area's edges, the pointer over a screen control, and
// touches.
#include "CatContainer.h"
#include "Input.h"
#include "harness/BoardFixture.h"
#include "storage/DiskSteps.h"
#include "tween/TweenManager.h"

namespace BoardTest {
namespace {

// The tests put cats on a board as pairs of slot and cat id, hold them at known world points and
// feed in pointer events given in screen coordinates. Stepping the game then lets the drag, the
// drop and any merge run. Results are read from the unit objects, from CatManager's pool and
// counters and, for merges, from the stored record too. The cats have to be placed after the board
// has started, because the units they move exist only from then on.
constexpr Engine::Vec2 kLeft{-1, 0.5f};
constexpr Engine::Vec2 kRight{1, 0.5f};

using DragDropTest = BoardFixture;

TEST_F(DragDropTest, DroppingOnAnEqualCatBumpsBothThenReplacesThemWithTheMergedCat)
{
    Start({{1, 1}, {2, 1}});
    UnitCat* dragged = UnitAt(1);
    UnitCat* target = UnitAt(2);
    Hold(dragged, kLeft);
    Hold(target, kRight);

    // The drop lands at x = 1 - 0.3 = 0.7, a little left of the target's centre, so the bump has a
    // clear direction: the target must be pushed to the right.
    Drag(ScreenOf(kLeft), ScreenOf(kRight - Engine::Vec2{0.3f, 0}));
    // Both flags are already off when the drag returns, while the merge is still running, so
    // neither cat can be picked up for another merge in the meantime.
    EXPECT_FALSE(dragged->CanDrag);
    EXPECT_FALSE(target->CanDrag);
    EXPECT_TRUE(game.Log().Contains("1-1 drop on 2-1"));
    // Mid-bump: the target springs to the right, away from the dragged cat.
    game.Step(4);
    EXPECT_GT(target->gameObject()->Position().x, kRight.x + 0.3f);

    // Two steps of 0.08 s; the merged cat shows where the target stood and
    // wanders off from there.
    ASSERT_TRUE(game.StepUntil([] { return CatManager::Instance().CatPool().Items().size() == 1; }, 30));
    const auto& pool = CatManager::Instance().CatPool().Items();
    ASSERT_EQ(pool.size(), 1u);
    // The pool maps slot to cat id, so the second member of its only entry is the id of the merged
    // cat.
    const int merged = pool.begin()->second;
    EXPECT_EQ(CatManager::GetCatTableDataItem(merged)->Lv, 2);
    ASSERT_EQ(Units().size(), 1u);
    EXPECT_EQ(Units()[0]->CatId(), merged);
    EXPECT_NEAR(Units()[0]->gameObject()->Position().x, kRight.x, 0.05f);
    EXPECT_EQ(CatManager::Instance().MergeNum(), 1);
    // Reading the record back shows that the merge reached storage and not just the manager's
    // memory.
    const auto stored = nlohmann::json::parse(*game.ReadRecord("Cat"));
    EXPECT_EQ(stored["MergeNum"], 1);
    EXPECT_EQ(stored["CatPool"].size(), 1u);
}

TEST_F(DragDropTest, AMergeWhoseRecordsCannotBeWrittenLeavesBothCatsOnTheBoardAndInTheRecord)
{
    Start({{1, 1}, {2, 1}});
    UnitCat* dragged = UnitAt(1);
    UnitCat* target = UnitAt(2);
    Hold(dragged, kLeft);
    Hold(target, kRight);
    // Every write of the merge's batch fails, as on a broken disk.
    Velkgame::Core::DiskSteps::SetHook([](auto, const auto&) { return std::make_error_code(std::errc::io_error); });
    const Engine::Vec2 drop = kRight - Engine::Vec2{0.3f, 0};
    Drag(ScreenOf(kLeft), ScreenOf(drop));
    // The cats becoming draggable again marks the end of the undone merge. The failing hook stays
    // in place until then, otherwise the batch might still be written.
    ASSERT_TRUE(game.StepUntil([&] { return dragged->CanDrag && target->CanDrag; }, 60)) << "the merge ends";
    Velkgame::Core::DiskSteps::SetHook({});

    EXPECT_TRUE(game.Log().Contains("the merge was not saved and is undone"));
    EXPECT_EQ(CatManager::Instance().MergeNum(), 0);
    EXPECT_EQ(CatManager::Instance().CatPool().Items().size(), 2u);
    ASSERT_EQ(Units().size(), 2u);
    // These compare pointers: the same unit objects must still stand in their slots, not new ones
    // built from the record.
    EXPECT_EQ(UnitAt(1), dragged);
    EXPECT_EQ(UnitAt(2), target);
    for (UnitCat* unit : Units()) EXPECT_EQ(unit->CatId(), 1);
    // The dragged cat stays where it was let go, at x = 0.7, and does not return to its starting
    // point.
    EXPECT_NEAR(dragged->gameObject()->Position().x, drop.x, 0.05f);
    EXPECT_NEAR(target->gameObject()->Position().x, kRight.x, 0.05f);
    const auto stored = nlohmann::json::parse(*game.ReadRecord("Cat"));
    EXPECT_EQ(stored["CatPool"].size(), 2u);
    // The default of 0 also accepts a record that has no MergeNum key.
    EXPECT_EQ(stored.value("MergeNum", 0), 0);
}

TEST_F(DragDropTest, DropOnACatWhoseMergeRunsDoesNotMergeAndTheCatWandersAgain)
{
    Start({{1, 1}, {2, 1}});
    UnitCat* dragged = UnitAt(1);
    UnitCat* busy = UnitAt(2);
    Hold(dragged, kLeft);
    Hold(busy, kRight);
    // Clearing the flag by hand puts the target in the state of a running merge, so the test does
    // not depend on the timing of a real one.
    busy->CanDrag = false;

    Drag(ScreenOf(kLeft), ScreenOf(kRight));
    // The first test gives a real merge the same 30 steps to finish, so two cats left after them
    // means that none was started.
    game.Step(30);
    EXPECT_EQ(CatManager::Instance().CatPool().Items().size(), 2u);
    EXPECT_TRUE(dragged->CanMove);
    EXPECT_TRUE(dragged->CanDrag);
    EXPECT_EQ(CatManager::Instance().MergeNum(), 0);
}

TEST_F(DragDropTest, DraggingShowsTheCursorOnEqualNormalCatsOnlyAndDropHidesIt)
{
    // Slots 1 and 2 hold cat 1 and slot 3 holds cat 2, so only slot 2 matches the dragged cat.
    Start({{1, 1}, {2, 1}, {3, 2}});
    Hold(UnitAt(1), kLeft);
    Hold(UnitAt(3), {0, -1.5f});
    game.PointerDown(ScreenOf(kLeft));
    EXPECT_TRUE(UnitAt(1)->IsSelected());
    EXPECT_TRUE(UnitAt(2)->IsSelected());
    EXPECT_FALSE(UnitAt(3)->IsSelected());
    game.PointerUp(ScreenOf(kLeft));
    EXPECT_FALSE(UnitAt(2)->IsSelected());
}

TEST_F(DragDropTest, ShopOpensTheSellPanelForNormalCatsAndTheWildCatPanelForTheWildCat)
{
    struct Case {
        int catId;
        UINameCode opens, never;
    };
    const int wild = 34;
    for (const Case c : {Case{1, UINameCode::SellCatUI, UINameCode::WildCatUI},
                         Case{wild, UINameCode::WildCatUI, UINameCode::SellCatUI}}) {
        SCOPED_TRACE(c.catId);
        // Each case gets a harness of its own, so a panel opened by the first case cannot satisfy
        // or spoil the checks of the second.
        Harness::GameHarness run;
        WriteBoard(run, {{1, c.catId}}, 1000);
        ASSERT_TRUE(BootToBoard(run));
        UnitCat* unit = UnitAt(1);
        unit->gameObject()->SetPosition({1, 0});
        run.PointerDown(ScreenOf(Engine::Vec2{1, 0}));
        run.PointerMove(ScreenOf(ShopCentre()));
        run.PointerUp(ScreenOf(ShopCentre()));
        EXPECT_TRUE(run.StepUntil([&] { return UIManager::IsUIOpen(c.opens); }, 60));
        EXPECT_FALSE(UIManager::IsUIOpen(c.never));
        // Nothing sold by the drop itself.
        EXPECT_EQ(CatManager::Instance().CatPool().Items().size(), 1u);
    }
}

TEST_F(DragDropTest, PointerBeyondThePlayAreaLeavesTheCatOnItsEdge)
{
    Start({{1, 1}});
    Velkgame::Board::CatContainer* container = CatController::Instance()->Container();
    Hold(UnitAt(1), {0, 0.5f});
    game.PointerDown(ScreenOf(Engine::Vec2{0, 0.5f}));
    game.PointerMove({-400, 2000});  // far off the left and the bottom of the screen
    const Engine::Vec2 at = UnitAt(1)->gameObject()->Position();
    // Screen y grows downwards while world y grows upwards, so a pointer below the screen ends at
    // the lower y bound, just as one off the left ends at the lower x bound.
    EXPECT_FLOAT_EQ(at.x, container->XClamp().first);
    EXPECT_FLOAT_EQ(at.y, container->YClamp().first);
    game.PointerUp({-400, 2000});
}

TEST_F(DragDropTest, PressOnAScreenControlIsNotADragOfTheCatBelow)
{
    Start({{1, 1}});
    // Under the buy button, at the bottom centre of the screen.
    const Engine::Vec2 button{360, 1200};
    UnitAt(1)->CanMove = false;
    UnitAt(1)->gameObject()->SetPosition(Engine::Camera::Main().ScreenToWorld(button));
    // Checks the set-up: if no control covered this point, the missing drag below would prove
    // nothing about controls.
    ASSERT_TRUE(Engine::Input::IsPointerOverUI(button));
    game.PointerDown(button);
    EXPECT_EQ(CatController::Instance()->Container()->DragCat(), nullptr);
    game.PointerUp(button);
}

TEST_F(DragDropTest, TouchesDragLikeTheMouse)
{
    Start({{1, 1}, {2, 1}});
    Hold(UnitAt(1), kLeft);
    Hold(UnitAt(2), kRight);
    const int finger = 1;
    // A queued event is taken up by the next step. Stepping after each phase lets the test see the
    // drag in progress before the finger moves on.
    Engine::Input::Queue({Engine::PointerPhase::Down, ScreenOf(kLeft), finger});
    game.Step();
    EXPECT_EQ(CatController::Instance()->Container()->DragCat(), UnitAt(1));
    Engine::Input::Queue({Engine::PointerPhase::Move, ScreenOf(kRight), finger});
    game.Step();
    Engine::Input::Queue({Engine::PointerPhase::Up, ScreenOf(kRight), finger});
    game.Step(20);
    EXPECT_EQ(CatManager::Instance().CatPool().Items().size(), 1u);
    // The log line shows that the press came in as a touch and not through the mouse.
    EXPECT_TRUE(game.Log().Contains("TouchPhase.Began"));
}

TEST_F(DragDropTest, TapOnTheCatteryOpensItsPanel)
{
    Start({{1, 1}});
    game.Click(ScreenOf(Engine::Vec2{0, 4.25f}));
    EXPECT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::CatteryUI); }, 60));
}

}  // namespace
}  // namespace BoardTest
