// The board's own rules: buying with its failures, selling, automatic
// merging, outputs and their flights (credited on arrival only, never after
// the board closed) and the bars the cattery's icons fly to, a click on the
// wild cat, a cat whose row is gone, the looks of a unit, the lucky cat's
// walk and the camera fit.
#include <cmath>

#include "CameraSizeFitter.h"
#include "CatContainer.h"
#include "CoinContainer.h"
#include "DesignSpace.h"
#include "UnitCattery.h"
#include "UnitLuckyCat.h"
#include "harness/BoardFixture.h"
#include "red/IconFlyUI.h"
#include "render/SpriteRenderer.h"
#include "rig/SkeletonAnimation.h"
#include "tween/Tweens.h"
#include "widgets/RectTransform.h"

namespace BoardTest {
namespace {

using BoardRulesTest = BoardFixture;

TEST_F(BoardRulesTest, BuyingPaysThePriceAndAFullBoardOrAShortPurseBuysNothing)
{
    Start({{1, 1}}, 1000);
    CatManager& cats = CatManager::Instance();
    const double price = cats.WaitingCatPrice();
    CatController::BuyWaitingCat();
    EXPECT_EQ(Units().size(), 2u);
    EXPECT_DOUBLE_EQ(FishManager::Instance().FishNum(), 1000 - price);

    FishManager::Instance().DecreaseNum(FishManager::Instance().FishNum());
    CatController::BuyWaitingCat();
    EXPECT_EQ(Units().size(), 2u);
    EXPECT_TRUE(game.Log().Contains("Lack of Money: cur=0"));

    FishManager::Instance().IncreaseNum(1e15);
    while (!cats.IsPoolFull()) CatController::BuyWaitingCat();
    const double fishWhenFull = FishManager::Instance().FishNum();
    CatController::BuyWaitingCat();
    EXPECT_TRUE(game.Log().Contains("Cat full!"));
    EXPECT_EQ(static_cast<int>(Units().size()), cats.CatSlotNum());
    EXPECT_DOUBLE_EQ(FishManager::Instance().FishNum(), fishWhenFull);
}

TEST_F(BoardRulesTest, SellingCreditsThePriceTimesTheRateAndUnknownSlotsAreLogged)
{
    Start({{1, 2}, {2, 1}}, 0);
    const double sellPrice = CatManager::GetCatTableDataItem(2)->SellPrice;
    CatController::SellCatByIndex(1, 2);
    EXPECT_DOUBLE_EQ(FishManager::Instance().FishNum(), sellPrice * 2);
    EXPECT_EQ(UnitAt(1), nullptr);
    EXPECT_FALSE(CatManager::Instance().CatPool().Items().contains(1));
    CatController::SellCatByIndex(9, 1);
    EXPECT_TRUE(game.Log().Contains("can not find cat; index=9"));
}

TEST_F(BoardRulesTest, AutomaticMergingTakesOnePairPerIntervalAndLeavesTheThirdCat)
{
    Start({{1, 1}, {2, 1}, {3, 1}});
    CatController* controller = CatController::Instance();
    CatManager::Instance().AutoMergeTicker().Timer = 600;
    // Past a whole interval from wherever the controller's stands after boot
    // (closing the greeting popups takes a few frames), the approach and the bump.
    game.Step(150);
    const auto& pool = CatManager::Instance().CatPool().Items();
    std::map<int, int> byId;
    for (const auto& [slot, id] : pool) ++byId[id];
    EXPECT_EQ(byId, (std::map<int, int>{{1, 1}, {2, 1}}));
    // The third cat waits: nothing equal is left to merge it with.
    game.Step(120);
    EXPECT_EQ(CatManager::Instance().CatPool().Items().size(), 2u);
    EXPECT_EQ(controller->Units().size(), 2u);
}

TEST_F(BoardRulesTest, AutomaticMergingWithoutEqualCatsMovesNothing)
{
    Start({{1, 1}, {2, 2}});
    CatManager::Instance().AutoMergeTicker().Timer = 600;
    for (UnitCat* unit : Units()) unit->CanMove = false;
    const Engine::Vec2 before = UnitAt(1)->gameObject()->Position();
    game.Step(130);
    EXPECT_EQ(UnitAt(1)->gameObject()->Position(), before);
    EXPECT_TRUE(UnitAt(1)->CanDrag);
}

TEST_F(BoardRulesTest, OutputFishIsCreditedOnlyWhenItsFlightArrives)
{
    Start({{1, 1}}, 0);
    UnitAt(1)->SetEnabled(false);  // no output of its own during the test
    Velkgame::Board::CoinContainer::GenGoldUnit({0, 0}, 7);
    Velkgame::Board::CoinContainer::GenGoldUnit({0, 0}, 5);
    game.Step(60);  // rise 0.625 s and wait 0.5 s: still in the air
    EXPECT_DOUBLE_EQ(FishManager::Instance().FishNum(), 0);
    game.Step(120);
    // Both arrive in one frame; each credits its own amount.
    EXPECT_DOUBLE_EQ(FishManager::Instance().FishNum(), 12);
}

TEST_F(BoardRulesTest, AFlightWhoseBoardClosedNeverCredits)
{
    Start({{1, 1}}, 0);
    UnitAt(1)->SetEnabled(false);
    Velkgame::Board::CoinContainer::GenGoldUnit({0, 0}, 7);
    game.Step(10);
    Engine::GameObject::Destroy(Velkgame::Board::CoinContainer::Current()->gameObject());
    game.Step(300);
    EXPECT_DOUBLE_EQ(FishManager::Instance().FishNum(), 0);
    EXPECT_EQ(Velkgame::Board::CoinContainer::Current(), nullptr);
}

TEST_F(BoardRulesTest, ACatsOutputIsCountedIntoTheFishLabelWhileItsIconFliesThere)
{
    Start({{1, 3}}, 0);
    const auto* label = game.FindNode("HomeUI/fishBar/currentNumTMP")->GetComponent<Engine::UI::Text>();
    ASSERT_TRUE(game.StepUntil([] { return FishManager::Instance().FishNum() > 0; }, 60 * 12));
    // Credited at the cattery; the bar still shows what it had until the icon arrives.
    EXPECT_EQ(label->text(), "0");
    const int frames = static_cast<int>(Velkgame::Board::UnitCattery::IconFlightSeconds * 60) + 2;
    const std::string stored = Velkgame::Cat::GoldUtils::ConvertNumAbbreviation(FishManager::Instance().FishNum());
    EXPECT_TRUE(game.StepUntil([&] { return label->text() == stored; }, frames));
}

// The cattery's icons rise and then fly to the bar of their kind: fish to
// the fish bar, red packets to the money bar.
TEST_F(BoardRulesTest, TheCatterysIconsLandOnTheBarOfTheirKind)
{
    using Velkgame::Board::FlyingIconType;
    using Velkgame::Board::UnitCattery;
    using Velkgame::Screens::IconFlyUI;
    Start({{1, 1}}, 0);
    UnitAt(1)->SetEnabled(false);  // no output flights of its own
    struct Case {
        void (UnitCattery::*play)();
        FlyingIconType type;
        const char* bar;
    };
    for (const Case c : {Case{&UnitCattery::PlayAnimFish, FlyingIconType::fish, "HomeUI/fishBar"},
                         Case{&UnitCattery::PlayAnimDp, FlyingIconType::rp, "HomeUI/moneyBar"}}) {
        SCOPED_TRACE(c.bar);
        const Engine::Rect r = Engine::UI::RectTransform::FrameOf(game.FindNode(c.bar)).ScreenRect();
        const Engine::Vec2 target{r.x + r.w / 2, r.y + r.h / 2};
        IconFlyUI* layer = IconFlyUI::Instance();
        ASSERT_NE(layer, nullptr);
        (UnitCattery::Instance()->*c.play)();
        game.Step(1);
        EXPECT_EQ(layer->FlyingIconCount(), 1) << "the spin-up";
        // The last of up to three staggered icons arrives after the others.
        const double seconds =
            UnitCattery::IconFlightSeconds + IconFlyUI::LineFlyStagger * (IconFlyUI::LineFlyMaxIcons - 1);
        game.Step(static_cast<int>(seconds * 60) + 5);
        ASSERT_EQ(layer->FlyingIconCount(), 0);
        // The cells keep where they ended; at least one of this kind ended on the bar.
        int landed = 0;
        for (const auto& child : layer->gameObject()->Children()) {
            const auto* cell = child->GetComponent<Velkgame::Screens::FlyingIcon>();
            if (!cell || cell->IconText() != Velkgame::Screens::SpriteTag(c.type)) continue;
            const Engine::Vec2 at = cell->ScreenPos();
            if (std::abs(at.x - target.x) < 0.5f && std::abs(at.y - target.y) < 0.5f) ++landed;
        }
        EXPECT_GE(landed, 1);
    }
}

TEST_F(BoardRulesTest, AClickOpensTheWildCatsPanelAndNothingForANormalCat)
{
    const int wild = 34;
    Start({{1, 1}, {2, wild}});
    UnitAt(1)->OnCatClick();
    game.Step(5);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::WildCatUI));
    UnitAt(2)->OnCatClick();
    EXPECT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::WildCatUI); }, 60));
}

TEST_F(BoardRulesTest, ACatWhoseRowIsGoneIsRemovedAtItsFirstOutput)
{
    Start({{1, 1}, {2, 999}});
    ASSERT_NE(UnitAt(2), nullptr);
    game.Step(60 * 8);
    EXPECT_EQ(UnitAt(2), nullptr);
    EXPECT_FALSE(CatManager::Instance().CatPool().Items().contains(2));
    EXPECT_TRUE(game.Log().Contains("ZZ[UnitCat]: ProduceAutomatically; catTd==null"));
}

TEST_F(BoardRulesTest, UnitsWearTheirCatsSkinAndOnlyNormalCatsTheBell)
{
    Start({{1, 5}, {2, 31}, {3, 34}});
    struct Case {
        int slot;
        const char* skin;
        float bell;
    };
    for (const Case c : {Case{1, "cat05", 1}, Case{2, "lion", 0}, Case{3, "wild", 0}}) {
        SCOPED_TRACE(c.skin);
        Engine::SkeletonAnimation* rig = UnitAt(c.slot)->Skeleton();
        EXPECT_EQ(rig->Skin(), c.skin);
        EXPECT_EQ(rig->FindSlot("bell")->Alpha(), c.bell);
        EXPECT_EQ(rig->FindSlot("body")->Picture(), std::string("atlas/cat/body_") + c.skin);
    }
    // Released to the pool, a unit shows nothing and is named "0-0".
    UnitCat* sold = UnitAt(1);
    CatController::SellCatByIndex(1, 1);
    EXPECT_EQ(sold->gameObject()->Name(), "0-0");
    EXPECT_FALSE(sold->gameObject()->ActiveSelf());
    EXPECT_EQ(sold->Skeleton()->FindSlot("body")->Picture(), "");
}

TEST_F(BoardRulesTest, WanderingCatFacesItsWayAndTheLvBoneFollows)
{
    Start({{1, 1}});
    UnitCat* unit = UnitAt(1);
    game.Step(30);
    const float facing = unit->Skeleton()->ScaleX();
    EXPECT_EQ(facing, unit->MoveDirection().x > 0 ? 1.0f : -1.0f);
    EXPECT_EQ(unit->Skeleton()->FindBone("lv")->ScaleY(), facing);
}

TEST_F(BoardRulesTest, LuckyCatWalksInAfterItsIntervalAndGoesBackWhenSentAway)
{
    Start({{1, 1}});
    using Velkgame::Board::UnitLuckyCat;
    UnitLuckyCat* lucky = UnitLuckyCat::Instance();
    ASSERT_NE(lucky, nullptr);
    EXPECT_EQ(lucky->T0(), 120);
    game.Step(60 * 121);
    EXPECT_EQ(lucky->State(), 1);
    game.Step(60 * 5);
    EXPECT_NEAR(lucky->gameObject()->Position().x, UnitLuckyCat::_midX, 1e-3f);
    // It stands on its place: the picture and its collider are above it.
    game.Click(ScreenOf(lucky->gameObject()->Find("body")->Position()));
    EXPECT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::LuckyCatUI); }, 60));
    lucky->Disappear();
    EXPECT_EQ(lucky->State(), 0);
    EXPECT_EQ(lucky->gameObject()->Position(), (Engine::Vec2{UnitLuckyCat::_leftX, UnitLuckyCat::_y}));
}

// A window resized while the board is open: what belongs to an edge keeps
// its distance from it, the floor reaches the new bottom, the lucky cat on
// the board stands on its new path, and a cat the smaller play area leaves
// outside moves to its edge.
TEST_F(BoardRulesTest, TheBoardFollowsAResizeOfTheScreen)
{
    Start({{1, 1}});
    using Velkgame::Board::UnitLuckyCat;
    const Engine::Camera& camera = Engine::Camera::Main();
    const auto root = [](const char* name) { return Engine::SceneManager::ActiveScene().FindRoot(name); };
    const auto fromTop = [&](const char* name) { return camera.WorldToScreen(root(name)->Position()).y; };
    const auto fromBottom = [&](const char* name) {
        return Engine::DesignSpace::Size().y - camera.WorldToScreen(root(name)->Position()).y;
    };
    const auto floorBottom = [&] {
        float lowest = 0;
        for (const auto& child : root("Room")->Children()) {
            if (child->Name() != "floor" || child->IsDestroyed()) continue;
            const auto* sprite = child->GetComponent<Engine::SpriteRenderer>();
            lowest = std::max(lowest, camera.WorldToScreen(child->Position()).y + sprite->size.y * 50);
        }
        return lowest;
    };
    const auto container = [] {
        return CatController::Instance()->gameObject()->GetComponent<Velkgame::Board::CatContainer>();
    };
    const float catteryTop = fromTop("Cattery"), shopBottom = fromBottom("CatShop");
    UnitLuckyCat* lucky = UnitLuckyCat::Instance();
    game.Step(60 * 126);  // walked in
    ASSERT_EQ(lucky->State(), 1);
    const float luckyBottom = fromBottom("LuckyCat");

    struct Screen {
        int w, h;
        float designHeight;
    };
    for (const Screen screen : {Screen{1080, 2400, 1600}, Screen{1440, 3200, 1600}, Screen{720, 1280, 1280}}) {
        SCOPED_TRACE(std::to_string(screen.w) + "x" + std::to_string(screen.h));
        // Before the resize a cat stands at the top of the play area.
        UnitCat* unit = Units().front();
        Hold(unit, {0, container()->YClamp().second});
        Engine::DesignSpace::FitScreen(screen.w, screen.h);
        game.Step(2);
        ASSERT_FLOAT_EQ(Engine::DesignSpace::Size().y, screen.designHeight);
        EXPECT_NEAR(fromTop("Cattery"), catteryTop, 0.01f);
        EXPECT_NEAR(fromBottom("CatShop"), shopBottom, 0.01f);
        EXPECT_NEAR(fromBottom("LuckyCat"), luckyBottom, 0.01f);
        EXPECT_NEAR(lucky->gameObject()->Position().x, UnitLuckyCat::_midX, 1e-3f);
        EXPECT_GE(floorBottom(), screen.designHeight);
        const auto [low, high] = container()->YClamp();
        EXPECT_GE(unit->gameObject()->Position().y, low);
        EXPECT_LE(unit->gameObject()->Position().y, high);
    }
}

TEST(CameraSizeFitterTest, VisibleWidthIsSevenPointTwoUnitsOnAnyScreen)
{
    using Velkgame::Board::CameraSizeFitter;
    EXPECT_FLOAT_EQ(CameraSizeFitter::OrthographicSize(500, 1000), 7.2f);
    EXPECT_FLOAT_EQ(CameraSizeFitter::OrthographicSize(720, 1280), 6.4f);
    EXPECT_FLOAT_EQ(CameraSizeFitter::OrthographicSize(1080, 2400), 8.0f);
}

}  // namespace
}  // namespace BoardTest

namespace BoardTest {
namespace {

// The first frame of an automatic merge's approach: the two units are held.
std::vector<UnitCat*> HeldPair(Harness::GameHarness& game)
{
    for (int frame = 0; frame < 180; ++frame) {
        game.Step(1);
        std::vector<UnitCat*> held;
        for (UnitCat* unit : Units()) {
            if (!unit->CanDrag) held.push_back(unit);
        }
        if (held.size() == 2) return held;
    }
    return {};
}

TEST_F(BoardRulesTest, AnApproachWhosePartnerWasSoldNeverMergesTheCatThatReusesItsUnit)
{
    Start({{1, 1}, {2, 1}});
    CatManager& cats = CatManager::Instance();
    ASSERT_EQ(cats.WaitingCatId(), 1);  // the bought cat could merge with the flyer
    cats.AutoMergeTicker().Timer = 600;
    const std::vector<UnitCat*> held = HeldPair(game);
    ASSERT_EQ(held.size(), 2u);
    // The flyer is the one whose position moves; its partner waits.
    const Engine::Vec2 a = held[0]->gameObject()->Position();
    game.Step(1);
    UnitCat* flyer = held[0]->gameObject()->Position() != a ? held[0] : held[1];
    UnitCat* partner = flyer == held[0] ? held[1] : held[0];
    const int mergesBefore = cats.MergeNum();
    CatController::SellCatByIndex(partner->CatIndex(), 1);
    CatController::BuyWaitingCat();
    // The pool lends the released unit again, to the new cat.
    ASSERT_EQ(UnitAt(cats.CatPool().Items().rbegin()->first), partner);
    game.Step(40);
    EXPECT_EQ(cats.MergeNum(), mergesBefore);
    EXPECT_EQ(cats.CatPool().Items().size(), 2u);
    EXPECT_TRUE(flyer->CanDrag);
    EXPECT_TRUE(flyer->CanMove);
}

}  // namespace
}  // namespace BoardTest
