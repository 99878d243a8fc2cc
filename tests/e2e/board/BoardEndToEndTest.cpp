// The board as a player meets it, through the real start-up: buying until
// the board is full, cats bought in a row landing clear of each other,
// dragging two equal cats into a merged one (whose level
// the game tasks copy), dropping a cat on the shop, production raising the
// fish label, and a restart that finds the same board.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "GoldUtils.h"
#include "TaskManager.h"
#include "UnitCattery.h"
#include "harness/BoardFixture.h"
#include "widgets/Text.h"

namespace BoardTest {
namespace {

using Velkgame::Economy::TaskCondTypeEnum;
using Velkgame::Economy::TaskManager;

// Taps the home screen's buy button.
bool TapBuy(Harness::GameHarness& game)
{
    const bool clicked = game.ClickNode("HomeUI/buyBtn");
    game.Step();
    return clicked;
}

TEST(BoardEndToEndTest, BuyingUntilTheBoardIsFullShowsTheLimitTip)
{
    Harness::GameHarness game;
    WriteBoard(game, {{1, 1}}, 1e12);
    ASSERT_TRUE(BootToBoard(game));
    CatManager& cats = CatManager::Instance();
    for (int i = 0; i < 40 && !cats.IsPoolFull(); ++i) ASSERT_TRUE(TapBuy(game));
    ASSERT_TRUE(cats.IsPoolFull());
    EXPECT_EQ(static_cast<int>(Units().size()), cats.CatSlotNum());
    EXPECT_EQ(game.FindText("猫咪数量达到上限"), nullptr);
    ASSERT_TRUE(TapBuy(game));
    EXPECT_TRUE(game.StepUntil([&] { return game.FindText("猫咪数量达到上限") != nullptr; }, 30));
}

TEST(BoardEndToEndTest, CatsBoughtInARowLandClearOfTheCatsOnTheBoard)
{
    Harness::GameHarness game;
    WriteBoard(game, {{1, 1}}, 1e12);
    ASSERT_TRUE(BootToBoard(game));
    for (int buy = 0; buy < 3; ++buy) {
        SCOPED_TRACE(buy);
        std::set<UnitCat*> before;
        for (UnitCat* unit : Units()) before.insert(unit);
        ASSERT_TRUE(TapBuy(game));
        UnitCat* bought = nullptr;
        for (UnitCat* unit : Units()) {
            if (!before.count(unit)) bought = unit;
        }
        ASSERT_NE(bought, nullptr);
        for (UnitCat* other : before) {
            EXPECT_GE(Engine::Vec2::Distance(bought->gameObject()->Position(), other->gameObject()->Position()),
                      CatController::ClearRoom * 0.9f)
                << "a new cat does not land on another";
        }
    }
}

TEST(BoardEndToEndTest, DraggingOneCatOntoAnEqualCatLeavesTheMergedCatStored)
{
    Harness::GameHarness game;
    ASSERT_TRUE(BootToBoard(game));  // a new player: one cat, 300 fish
    ASSERT_TRUE(TapBuy(game));
    ASSERT_EQ(Units().size(), 2u);
    UnitCat* a = Units()[0];
    UnitCat* b = Units()[1];
    ASSERT_EQ(a->CatId(), b->CatId());

    game.PointerDown(ScreenOf(a));
    game.PointerMove(ScreenOf(b));
    game.PointerMove(ScreenOf(b));
    game.PointerUp(ScreenOf(b));
    game.Step(20);

    const auto& pool = CatManager::Instance().CatPool().Items();
    ASSERT_EQ(pool.size(), 1u);
    const int merged = pool.begin()->second;
    EXPECT_EQ(CatManager::GetCatTableDataItem(merged)->Lv, 2);
    const auto stored = nlohmann::json::parse(*game.ReadRecord("Cat"));
    EXPECT_EQ(stored["CatPool"], (nlohmann::json{{std::to_string(pool.begin()->first), merged}}));
    // The cat-level tasks copy the new level at once (the board's refresh
    // reaches the game tasks through the wiring).
    const auto tasks = nlohmann::json::parse(*game.ReadRecord("Task"));
    const auto& levelTasks = TaskManager::Instance().TaskIdsOf(TaskCondTypeEnum::L_T_CatLevel);
    ASSERT_FALSE(levelTasks.empty());
    for (int id : levelTasks) EXPECT_EQ(tasks["Dict"][std::to_string(id)]["Num"], 2) << "task " << id;
    // A better cat than ever: the level-up panel opens.
    EXPECT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::CatLevelUpUI); }, 60));
}

TEST(BoardEndToEndTest, DroppingACatOnTheShopOpensTheSellPanel)
{
    Harness::GameHarness game;
    ASSERT_TRUE(BootToBoard(game));
    UnitCat* cat = Units().at(0);
    game.PointerDown(ScreenOf(cat));
    game.PointerMove(ScreenOf(ShopCentre()));
    game.PointerUp(ScreenOf(ShopCentre()));
    EXPECT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::SellCatUI); }, 60));
}

TEST(BoardEndToEndTest, ProductionFliesToTheCatteryAndTheFishLabelGrows)
{
    Harness::GameHarness game;
    ASSERT_TRUE(BootToBoard(game));
    game.Step(2);  // the bar fills its labels when it starts
    const double start = FishManager::Instance().FishNum();
    Engine::UI::Text* label = game.FindText(Velkgame::Cat::GoldUtils::ConvertNumAbbreviation(start));
    ASSERT_NE(label, nullptr);
    const std::string before = label->text();
    ASSERT_TRUE(game.StepUntil([&] { return FishManager::Instance().FishNum() > start; }, 60 * 12));
    // The label counts the gain in while the fish icon flies to the bar.
    game.Step(static_cast<int>(Velkgame::Board::UnitCattery::IconFlightSeconds * 60) + 2);
    EXPECT_NE(label->text(), before);
    EXPECT_EQ(label->text(), Velkgame::Cat::GoldUtils::ConvertNumAbbreviation(FishManager::Instance().FishNum()));
}

TEST(BoardEndToEndTest, ARestartFindsTheSameBoard)
{
    std::map<int, int> board;
    Harness::GameHarness first;
    ASSERT_TRUE(BootToBoard(first));
    ASSERT_TRUE(TapBuy(first));
    ASSERT_TRUE(TapBuy(first));
    board = CatManager::Instance().CatPool().Items();
    ASSERT_EQ(board.size(), 3u);
    first.Step(10);

    Harness::GameHarness::Options again;
    again.dataDir = first.DataDir();
    Harness::GameHarness second(again);
    ASSERT_TRUE(BootToBoard(second));
    EXPECT_EQ(CatManager::Instance().CatPool().Items(), board);
    std::map<int, int> shown;
    for (UnitCat* unit : Units()) shown[unit->CatIndex()] = unit->CatId();
    EXPECT_EQ(shown, board);
}

}  // namespace
}  // namespace BoardTest
