// Renders the lucky wheel before, during and after a spin and the cash
// lottery during its race and on its rolled cell, offscreen over the running
// game, into screens/wheel/<name>.png in the test's working folder so they
// can be looked at; checks that each renders without errors and that the
// landmarks a player looks at are where they should be.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "CatManager.h"
#include "ClientDataManager.h"
#include "Screenshot.h"
#include "harness/HomeHelpers.h"
#include "harness/PngPixels.h"
#include "ui/UIManager.h"
#include "wheel/CashLotteryUI.h"
#include "wheel/LuckyWheelUI.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

using Harness::Pixel;
using Harness::PixelAt;

// The lottery board's centre and its cells' pitch on the screen (the
// template's layout: a 852 px panel 30 px below the centre).
constexpr int BoardX = 360, BoardY = 740, Pitch = 188;
constexpr int CellCol[] = {-1, 0, 1, 1, 1, 0, -1, -1};
constexpr int CellRow[] = {-1, -1, -1, 0, 1, 1, 1, 0};

// Closes the red-point popup a payment opens (on a later frame), if any.
void CloseRedPointPopup(Harness::GameHarness& game)
{
    game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::RedPointGetUI); }, 30);
    UIManager::DestroyUI(UINameCode::RedPointGetUI);
    game.Step();
}

bool PacketRed(Pixel p) { return p.r > 200 && p.g < 120 && p.b < 110; }

// Whether the target region's gold edge crosses the row 400, beside the
// pointer (no segment colour is this saturated).
bool GoldEdgeUnderPointer(const std::filesystem::path& png)
{
    // The edge is 8 px wide: at least two gold samples in a row, so a lone
    // gold pixel of the turning wheel's own art is not taken for it.
    int run = 0;
    for (int x = 250; x < 470; x += 2) {
        const Pixel p = PixelAt(png, x, 400);
        run = p.r > 240 && p.g > 190 && p.b < 115 ? run + 1 : 0;
        if (run >= 2) return true;
    }
    return false;
}

class WheelScreenshotsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(dir);
        Harness::BootToHome(game);
        for (UINameCode code : {UINameCode::NewbeeRPUI, UINameCode::OfflineUI}) UIManager::DestroyUI(code);
        game.Step();
    }

    // Renders after `frames` frames; every error logged meanwhile fails.
    std::filesystem::path Shoot(const std::string& name, int frames)
    {
        Engine::LogCapture log;
        game.Step(frames);
        const auto file = dir / (name + ".png");
        EXPECT_EQ(Engine::Sdl::RenderScreenshot(file), "") << name;
        for (const auto& line : log.Lines()) {
            if (line.level == Engine::LogLevel::Error) ADD_FAILURE() << name << ": " << line.text;
        }
        return file;
    }

    // The left edge of cell i, where the cursor's frame shows.
    static Pixel CellEdge(const std::filesystem::path& png, int i)
    {
        return PixelAt(png, BoardX + CellCol[i] * Pitch - 89, BoardY + CellRow[i] * Pitch);
    }

    std::filesystem::path dir = std::filesystem::current_path() / "screens" / "wheel";
    Harness::GameHarness game;
};

TEST_F(WheelScreenshotsTest, TheWheelBeforeDuringAndAfterASpin)
{
    UIManager::OpenUI(UINameCode::LuckyWheelUI);
    auto* ui = Harness::WaitForScreen<LuckyWheelUI>(game, UINameCode::LuckyWheelUI);
    ASSERT_NE(ui, nullptr);
    const auto before = Shoot("LuckyWheelUI", 10);
    // The free button is orange below the wheel (beside its label).
    const Pixel button = PixelAt(before, 200, 1100);
    EXPECT_GT(button.r, 230);
    EXPECT_GT(button.g, 130);
    EXPECT_LT(button.b, 120);

    ASSERT_TRUE(game.ClickNode("LuckyWheelUI/panel/freeBtn"));
    const auto during = Shoot("LuckyWheelUI_spinning", 60);
    const Pixel hidden = PixelAt(during, 200, 1100);
    EXPECT_GT(hidden.b, 200) << "no button while the wheel turns: the paper panel shows";
    EXPECT_FALSE(GoldEdgeUnderPointer(during)) << "the target region hides while the wheel turns";

    // At rest, before the payment: the highlight covers the segment under the pointer.
    const auto landed = Shoot("LuckyWheelUI_landed", 100);
    EXPECT_TRUE(ui->IsSpinning());
    EXPECT_TRUE(game.FindNode("LuckyWheelUI/panel/wheelArea/targetRegion")->ActiveSelf());
    EXPECT_TRUE(GoldEdgeUnderPointer(landed)) << "the target region shows under the pointer";

    ASSERT_TRUE(game.StepUntil([&] { return !ui->IsSpinning(); }, 120));
    CloseRedPointPopup(game);
    const auto after = Shoot("LuckyWheelUI_after", 10);
    EXPECT_EQ(ClientDataManager::DailyLuckyWheelManager().Num(), 1);
    EXPECT_TRUE(game.FindNode("LuckyWheelUI/panel/videoBtn")->ActiveSelf()) << "the next spin is by video";
    const Pixel next = PixelAt(after, 200, 1100);
    EXPECT_GT(next.r, 230);
}

TEST_F(WheelScreenshotsTest, TheLotteryCursorRacesAndRestsOnTheRolledCell)
{
    for (int i = 0; i < 30; ++i) Velkgame::Cat::CatManager::Instance().IncreaseMergeNum();
    ClientDataManager::DailyCashLotteryManager().UpdateSpecialCount();
    UIManager::OpenUI(UINameCode::CashLotteryUI);
    auto* ui = Harness::WaitForScreen<CashLotteryUI>(game, UINameCode::CashLotteryUI);
    ASSERT_NE(ui, nullptr);
    const auto idle = Shoot("CashLotteryUI", 10);
    for (int i = 0; i < 8; ++i) EXPECT_FALSE(PacketRed(CellEdge(idle, i))) << "no cursor yet, cell " << i;

    ASSERT_TRUE(game.ClickNode("CashLotteryUI/panel/board/drawBtn"));
    const auto racing = Shoot("CashLotteryUI_race", 150);
    ASSERT_TRUE(ui->IsInAnimation());
    const int racingCell = ((ui->CursorIndex() % 8) + 8) % 8;
    EXPECT_TRUE(PacketRed(CellEdge(racing, racingCell))) << "the cursor's frame on cell " << racingCell;

    ASSERT_TRUE(game.StepUntil([&] { return !ui->IsInAnimation(); }, 60 * 16));
    CloseRedPointPopup(game);
    const auto rested = Shoot("CashLotteryUI_rested", 10);
    const int cell = ((ui->CursorIndex() % 8) + 8) % 8;
    EXPECT_TRUE(PacketRed(CellEdge(rested, cell))) << "the cursor rests on cell " << cell;
    const auto& rows = ClientDataManager::DailyCashLotteryManager().LotteryTableList();
    EXPECT_GT(rows[static_cast<std::size_t>(cell)]->Weight, 0) << "a cell that can be drawn";
}

}  // namespace
