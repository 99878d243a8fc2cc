// The feel of a merge beyond the board's rules: the new cat pops, sparks
// burst from the merge point, a new kind glows, and a player who reduced
// motion sees none of it; and the board's layout against the home screen:
// the play area, the shop and the lucky cat's stand clear of every control.
#include <gtest/gtest.h>

#include "CatContainer.h"
#include "MergeEffects.h"
#include "Scene.h"
#include "Strings.h"
#include "UnitLuckyCat.h"
#include "WorldLabel.h"
#include "feel/PlayFeel.h"
#include "harness/BoardFixture.h"
#include "physics2d/Collider2D.h"
#include "tween/Tweens.h"
#include "widgets/Button.h"
#include "widgets/RectTransform.h"

namespace {

using namespace BoardTest;
using Velkgame::Board::CatContainer;
using Velkgame::Board::MergeEffects;

int RootsNamed(const char* name)
{
    int count = 0;
    for (const auto& root : Engine::SceneManager::ActiveScene().Roots()) {
        if (root->Name() == name && !root->IsDestroyed()) ++count;
    }
    return count;
}

// Two cats of id 1 dropped one on the other, on a board whose best cat is
// `catLevel`; steps until the merged cat shows.
UnitCat* Merge(Harness::GameHarness& run, int catLevel, bool reducedMotion)
{
    WriteBoard(run, {{1, 1}, {2, 1}}, 1000, catLevel);
    EXPECT_TRUE(BootToBoard(run));
    Velkgame::Core::PlayFeel::SetIsReducedMotion(reducedMotion);
    for (const auto& [slot, x] : {std::pair{1, -1.0f}, std::pair{2, 1.0f}}) {
        UnitAt(slot)->CanMove = false;
        UnitAt(slot)->gameObject()->SetPosition({x, 0});
    }
    run.PointerDown(ScreenOf(Engine::Vec2{-1, 0}));
    run.PointerMove(ScreenOf(Engine::Vec2{0.7f, 0}));
    run.PointerUp(ScreenOf(Engine::Vec2{0.7f, 0}));
    EXPECT_TRUE(run.StepUntil([] { return CatManager::Instance().MergeNum() == 1; }, 60));
    return Units().empty() ? nullptr : Units()[0];
}

class MergeFeelTest : public ::testing::Test {
protected:
    Harness::GameHarness game;
};

TEST_F(MergeFeelTest, TheNewCatPopsAndSparksFlyOutThenEverythingSettles)
{
    UnitCat* born = Merge(game, 1, false);
    ASSERT_NE(born, nullptr);
    EXPECT_LT(born->gameObject()->localScale.x, 1.0f);
    EXPECT_EQ(RootsNamed("spark"), MergeEffects::SparkCount);
    game.Step(4);
    const float early = born->gameObject()->localScale.x;
    game.Step(static_cast<int>(MergeEffects::PopSeconds * 60 * 0.4));
    EXPECT_GT(born->gameObject()->localScale.x, early) << "it grows through the pop";
    game.Step(static_cast<int>(MergeEffects::GlowSeconds * 60) + 2);
    EXPECT_FLOAT_EQ(born->gameObject()->localScale.x, 1.0f);
    EXPECT_FLOAT_EQ(born->gameObject()->localScale.y, 1.0f);
    EXPECT_EQ(RootsNamed("spark"), 0);
    EXPECT_EQ(RootsNamed("glow"), 0);
}

TEST(MergeFeelCasesTest, OnlyANewKindGlowsAndReducedMotionShowsThePlainCat)
{
    struct Case {
        int catLevel;
        bool reduced;
        int glows, sparks;
    };
    for (const Case c : {Case{1, false, 1, MergeEffects::SparkCount}, Case{5, false, 0, MergeEffects::SparkCount},
                         Case{1, true, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.catLevel << " reduced " << c.reduced);
        Harness::GameHarness run;
        UnitCat* born = Merge(run, c.catLevel, c.reduced);
        ASSERT_NE(born, nullptr);
        EXPECT_EQ(RootsNamed("glow"), c.glows);
        EXPECT_EQ(RootsNamed("spark"), c.sparks);
        if (c.reduced) {
            EXPECT_FLOAT_EQ(born->gameObject()->localScale.x, 1.0f);
        }
    }
}

TEST_F(MergeFeelTest, APopCutShortByTheNextMergeLeavesNoShrunkenCatInThePool)
{
    UnitCat* born = Merge(game, 1, false);
    ASSERT_NE(born, nullptr);
    ASSERT_LT(born->gameObject()->localScale.x, 1.0f);
    CatController::Instance()->RemoveCat(born);
    game.Step(30);
    EXPECT_FLOAT_EQ(born->gameObject()->localScale.x, 1.0f);
}

// The screen rectangle of a world rectangle centred at `centre`.
Engine::Rect ScreenRectOf(Engine::Vec2 centre, Engine::Vec2 size)
{
    const Engine::Vec2 a = ScreenOf(centre - size * 0.5f);
    const Engine::Vec2 b = ScreenOf(centre + size * 0.5f);
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

// Every fixed control of the home screen a press would land on, shown now.
// The sky red packet is left out: it is a reward that flies across the
// board on purpose.
std::vector<std::pair<std::string, Engine::Rect>> HomeControls(const Harness::GameHarness& game)
{
    std::vector<std::pair<std::string, Engine::Rect>> controls;
    std::function<void(const Engine::GameObject&, const std::string&)> walk = [&](const Engine::GameObject& node,
                                                                                  const std::string& path) {
        if (!node.ActiveInHierarchy() || node.Name() == "skyRegion") return;
        if (node.GetComponent<Engine::UI::Button>()) {
            controls.emplace_back(path, Engine::UI::RectTransform::FrameOf(&node).ScreenRect());
        }
        for (int i = 0; i < node.ChildCount(); ++i) walk(*node.GetChild(i), path + "/" + node.GetChild(i)->Name());
    };
    walk(*game.FindNode("HomeUI"), "HomeUI");
    return controls;
}

TEST_F(BoardFixture, ThePlayAreaTheShopAndTheLuckyCatsStandLieClearOfEveryHomeControl)
{
    Start({{1, 1}});
    game.Step(2);
    CatContainer* container = CatController::Instance()->Container();
    const auto [x0, x1] = container->XClamp();
    const auto [y0, y1] = container->YClamp();
    // A cat drawn anywhere in the play area: its centre there, its picture around it.
    const Engine::Vec2 catHalf{0.65f, 0.8f};
    const Engine::Rect cats =
        ScreenRectOf({(x0 + x1) / 2, (y0 + y1) / 2}, {x1 - x0 + 2 * catHalf.x, y1 - y0 + 2 * catHalf.y});
    const Engine::GameObject* shop = Engine::SceneManager::ActiveScene().FindRoot("CatShop");
    ASSERT_NE(shop, nullptr);
    const Engine::Rect shopRect = ScreenRectOf(shop->Position(), shop->GetComponent<Engine::BoxCollider2D>()->size);
    const Engine::GameObject* body = Velkgame::Board::UnitLuckyCat::Instance()->gameObject()->Find("body");
    ASSERT_NE(body, nullptr);
    const Engine::Rect lucky = ScreenRectOf({Velkgame::Board::UnitLuckyCat::_midX, body->Position().y},
                                            body->GetComponent<Engine::BoxCollider2D>()->size);
    const auto controls = HomeControls(game);
    ASSERT_GT(controls.size(), 10u);
    for (const auto& [path, rect] : controls) {
        for (const auto& [what, area] :
             {std::pair{"play area", cats}, std::pair{"shop", shopRect}, std::pair{"lucky cat", lucky}}) {
            const Engine::Rect both = Engine::Intersect(rect, area);
            EXPECT_FALSE(both.w > 0 && both.h > 0) << what << " under " << path;
        }
    }
    // The shop says what it does.
    const auto* label =
        shop->Find("label") ? shop->Find("label")->GetComponent<Velkgame::Board::WorldLabel>() : nullptr;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(Engine::Strings::Shown(label->text), "出售");
}

}  // namespace
