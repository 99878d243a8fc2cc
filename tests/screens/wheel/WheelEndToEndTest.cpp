// The lucky wheel and the cash lottery as a player meets them, through the
// real start-up with a fixed seed: spins through a day and the next, draws
// earned by merging, what each pays and that it pays once, whatever happens
// to the screen or the game during the animation.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "AwardUtils.h"
#include "ClientDataManager.h"
#include "FishManager.h"
#include "FullRateHold.h"
#include "GameLoop.h"
#include "GlobalParamManager.h"
#include "TaskManager.h"
#include "WheelTableDataItem.h"
#include "feel/PlayFeel.h"
#include "harness/BoardFixture.h"
#include "harness/HomeHelpers.h"
#include "tablestore/TableManager.h"
#include "wheel/CashLotteryUI.h"
#include "wheel/LuckyWheelUI.h"

namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Tables;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;
using BoardTest::Units;
using Velkgame::Board::CatController;
using Velkgame::Cat::CatManager;

// One free and two video spins a day; a lottery draw every ten merges.
const std::map<std::string, std::string> kGlobals = {{"lucky_wheel_day_free_num", "1"},
                                                     {"lucky_wheel_day_video_num", "2"},
                                                     {"cash_lottery_cat_merge_num", "10"}};

// Every game in this file takes its limits from kGlobals, so the expected counts don't depend on
// the shipped values. A test that spans two starts passes its own time and folder; the others use
// the defaults.
Harness::GameHarness::Options Options(Engine::Ticks start = Harness::DefaultStartTicks, std::filesystem::path dir = {})
{
    Harness::GameHarness::Options options;
    options.globals = kGlobals;
    options.startTicks = start;
    options.dataDir = std::move(dir);
    return options;
}

// A path that doesn't exist also gives false. Checks that a button is hidden therefore rely on the
// same path being seen as shown elsewhere.
bool Shown(const Harness::GameHarness& game, const char* path)
{
    Engine::GameObject* node = game.FindNode(path);
    return node && node->ActiveInHierarchy();
}

// Returns a marker when the node or its Text is missing, so a wrong path fails as a text mismatch.
std::string Label(const Harness::GameHarness& game, const char* path)
{
    Engine::GameObject* node = game.FindNode(path);
    auto* label = node ? node->GetComponent<Engine::UI::Text>() : nullptr;
    return label ? label->text() : "<missing>";
}

float RedPoint() { return ClientDataManager::CurrencyManager().RedPoint(); }

// Closes the red-point popup a payment opens (on a later frame), if any.
void CloseRedPointPopup(Harness::GameHarness& game)
{
    // The result is ignored on purpose: fish and cash prizes open no popup, and then this just
    // runs for 30 frames. Waiting is needed because a popup that opened later would cover the next
    // button.
    game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::RedPointGetUI); }, 30);
    UIManager::DestroyUI(UINameCode::RedPointGetUI);
    game.Step();
}

// The counter of a game task of the shipped table.
int TaskNum(int taskId)
{
    const TaskManager& tasks = TaskManager::Instance();
    const auto td = tasks.GetTaskTableDataItem(taskId);
    // -1 keeps a task that isn't in the table apart from one whose count is still 0.
    return td ? tasks.GetTaskCounterNum(*td) : -1;
}
constexpr int kLifetimeWheelTask = 271;    // L_LuckyWheel
constexpr int kLifetimeLotteryTask = 281;  // L_CashLottery
constexpr int kDailyLotteryTask = 112;     // D_CashLottery

// The wheel rows with every weight 0 except the row `onlyId` (0: none), so
// the roll lands where a test needs it.
void KeepOnlyWheelRow(int lotteryType, int onlyId)
{
    // The rows are copied, changed and cached as a whole new table. Rows of the other lottery type
    // keep their weights, and a second call starts from the result of the first, so calls for
    // types 2 and 1 add up. For example, (2, 10) leaves row 10 as the one wheel row that can be
    // rolled.
    std::vector<WheelTableDataItem> rows;
    for (const auto& row : TableManager::GetTableDict<WheelTableDataItem>()) {
        WheelTableDataItem copy = *row;
        if (copy.LotteryType == lotteryType && copy.Id != onlyId) copy.Weight = 0;
        rows.push_back(copy);
    }
    TableManager::CacheTable<WheelTableDataItem>(std::move(rows));
}

LuckyWheelUI* OpenWheelFromHome(Harness::GameHarness& game)
{
    // ASSERT can't be used in a function that returns a value, so a failed click is only recorded
    // here and callers check the returned pointer for null.
    EXPECT_TRUE(game.ClickNode("HomeUI/luckyWheelBtn"));
    return Harness::WaitForScreen<LuckyWheelUI>(game, UINameCode::LuckyWheelUI);
}

// Waits out a spin (3.5 s of animation).
void FinishSpin(Harness::GameHarness& game, const LuckyWheelUI& ui)
{
    // 300 frames are about five seconds at 60 frames a second, enough for the 3.5 s spin. The
    // extra frame afterwards lets the end of the spin reach the screen.
    ASSERT_TRUE(game.StepUntil([&] { return !ui.IsSpinning(); }, 300));
    game.Step();
}

// The landed row's segment lies under the target region, which covers the
// pointer's side of the wheel.
void ExpectLandedUnderTarget(const Harness::GameHarness& game, const LuckyWheelUI& ui)
{
    // The row's position k in the wheel's list gives its segment. The segment's angle, after the
    // wheel's turn, is then compared with the target region's angle. This works only after a spin,
    // when TargetTd is set.
    ASSERT_NE(ui.TargetTd(), nullptr);
    const auto& rows = ClientDataManager::DailyLuckyWheelManager().WheelTableList();
    int k = 0;
    while (k < static_cast<int>(rows.size()) && rows[static_cast<std::size_t>(k)]->Id != ui.TargetTd()->Id) ++k;
    const float wheel = game.FindNode("LuckyWheelUI/panel/wheelArea/wheel")->localRotation;
    const float target = game.FindNode("LuckyWheelUI/panel/wheelArea/targetRegion")->localRotation;
    // remainder folds the difference into -180 to 180, so full turns don't count. A difference of
    // 359.995 becomes -0.005 and passes.
    const float off = std::remainder(LuckyWheelUI::SegmentAngle(k, wheel) - target, 360.0f);
    EXPECT_NEAR(off, 0, 0.01) << "row " << ui.TargetTd()->Id;
    // The pointer stands at angle 0, so the region may sit up to 20 degrees to either side of it.
    // A rotation of 350 counts as -10.
    EXPECT_LE(std::abs(std::remainder(target, 360.0f)), 20.0f) << "the pointer stays on the segment";
    EXPECT_TRUE(Shown(game, "LuckyWheelUI/panel/wheelArea/targetRegion"));
}

TEST(WheelEndToEndTest, ThreeSpinsADayThenNoneAndTheNextDayGivesThemBack)
{
    const Harness::KeptDataDir dir;
    {
        // Only the folder is taken from At, because the start time and the table values already
        // come from Options.
        Harness::GameHarness game(Options(Harness::DefaultStartTicks, dir.At(Harness::DefaultStartTicks).dataDir));
        Harness::BootToHome(game);
        EXPECT_TRUE(Shown(game, "HomeUI/luckyWheelBtn/redpoint")) << "a free spin waits";
        LuckyWheelUI* ui = OpenWheelFromHome(game);
        ASSERT_NE(ui, nullptr);
        // One free spin plus two video spins from kGlobals.
        EXPECT_EQ(Label(game, "LuckyWheelUI/panel/leftPlate/leftNumTMP"), "3");
        EXPECT_EQ(Label(game, "LuckyWheelUI/panel/wheelArea/cells/cell0/desTMP"), "少量红包币");
        EXPECT_EQ(Label(game, "LuckyWheelUI/panel/wheelArea/cells/cell1/iconTMP"), "<sprite=3>") << "the fish row";

        // free, video, video: the button each time is the one the day allows.
        const char* const buttons[] = {"LuckyWheelUI/panel/freeBtn", "LuckyWheelUI/panel/videoBtn",
                                       "LuckyWheelUI/panel/videoBtn"};
        for (int spin = 0; spin < 3; ++spin) {
            ASSERT_TRUE(Shown(game, buttons[spin])) << "spin " << spin;
            // Taken anew for each spin, so the checks below measure this prize alone.
            const float before = RedPoint();
            ASSERT_TRUE(game.ClickNode(buttons[spin]));
            game.Step();
            ASSERT_TRUE(ui->IsSpinning());
            // While the wheel turns, every button is hidden, the close button included, so the
            // player can neither start another spin nor leave.
            for (const char* hidden : {"freeBtn", "videoBtn", "noneBtn", "closeBtn"}) {
                EXPECT_FALSE(Shown(game, ("LuckyWheelUI/panel/" + std::string(hidden)).c_str())) << hidden;
            }
            FinishSpin(game, *ui);
            ExpectLandedUnderTarget(game, *ui);
            EXPECT_EQ(ClientDataManager::DailyLuckyWheelManager().Num(), spin + 1);
            // Red points from the row's award row, or none for fish and cash rows.
            const WheelTableDataItem& td = *ui->TargetTd();
            if (td.AwardType == 1) {
                const auto award = AwardUtils::GetAwardTableDataItem(td.AwardValue);
                ASSERT_NE(award, nullptr);
                // The award is drawn from AwardMin up to but not including AwardMax, hence GE for
                // the lower bound and LT for the upper one.
                EXPECT_GE(RedPoint() - before, award->AwardMin);
                EXPECT_LT(RedPoint() - before, award->AwardMax);
            } else {
                EXPECT_FLOAT_EQ(RedPoint(), before);
            }
            // The popup has to go before the next round, which clicks a button on the wheel screen
            // beneath it.
            CloseRedPointPopup(game);
        }
        EXPECT_FALSE(Shown(game, "HomeUI/luckyWheelBtn/redpoint")) << "no free spin left";
        EXPECT_EQ(Label(game, "LuckyWheelUI/panel/leftPlate/leftNumTMP"), "0");
        EXPECT_FALSE(Shown(game, "LuckyWheelUI/panel/freeBtn"));
        EXPECT_FALSE(Shown(game, "LuckyWheelUI/panel/videoBtn"));
        ASSERT_TRUE(Shown(game, "LuckyWheelUI/panel/noneBtn"));
        EXPECT_TRUE(Shown(game, "LuckyWheelUI/panel/closeBtn"));
        // The button for an empty day can be pressed but only shows a tip: the count stays at 3
        // and nothing is rolled.
        ASSERT_TRUE(game.ClickNode("LuckyWheelUI/panel/noneBtn"));
        EXPECT_TRUE(game.StepUntil([&] { return game.FindText("今日剩余抽奖次数不足，请明日再来~") != nullptr; }, 60));
        EXPECT_EQ(ClientDataManager::DailyLuckyWheelManager().Num(), 3);
        EXPECT_EQ(TaskNum(kLifetimeWheelTask), 3);
    }
    // Nine in the morning of the following day. The new day must reset the counts, even though the
    // saved record still holds 3 used spins.
    const Engine::Ticks nextDay = Harness::MidnightOfDay(1) + Engine::TicksPerSecond * 3600 * 9;
    Harness::GameHarness day2(Options(nextDay, dir.At(nextDay).dataDir));
    Harness::BootToHome(day2);
    UIManager::DestroyUI(UINameCode::OfflineUI);  // a night away earned fish
    day2.Step();
    EXPECT_TRUE(Shown(day2, "HomeUI/luckyWheelBtn/redpoint"));
    LuckyWheelUI* ui = OpenWheelFromHome(day2);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Label(day2, "LuckyWheelUI/panel/leftPlate/leftNumTMP"), "3");
    EXPECT_TRUE(Shown(day2, "LuckyWheelUI/panel/freeBtn"));
}

TEST(WheelEndToEndTest, TheFishPrizePaysTheNextCatsPriceTimesTheVideoRate)
{
    Harness::GameHarness game(Options());
    Harness::BootToHome(game);
    // The table is changed before the screen opens, so the screen and the roll see the same rows.
    // With one weight left, the landing doesn't depend on the seed.
    KeepOnlyWheelRow(2, 10);  // 小鱼干, AwardType 4
    LuckyWheelUI* ui = OpenWheelFromHome(game);
    ASSERT_NE(ui, nullptr);
    auto& fish = Velkgame::Cat::FishManager::Instance();
    const double before = fish.FishNum();
    // The price is read before the spin, so the expected prize is fixed before anything is paid.
    const double prize = CatManager::Instance().WaitingCatPrice() *
                         static_cast<double>(GlobalParamManager::Instance().Cat_Buy_Video_Rate());
    ASSERT_TRUE(game.ClickNode("LuckyWheelUI/panel/freeBtn"));
    FinishSpin(game, *ui);
    ASSERT_EQ(ui->TargetTd()->Id, 10);
    ExpectLandedUnderTarget(game, *ui);
    // Production runs meanwhile; the prize is the part beyond it.
    EXPECT_GE(fish.FishNum() - before, prize);
    // Up to 60 fish of production are allowed for during the spin.
    EXPECT_LT(fish.FishNum() - before, prize + 60);
    EXPECT_FLOAT_EQ(RedPoint(), 0) << "fish, not red points";
}

TEST(WheelEndToEndTest, ASpinIsPaidOnceWhateverHappensDuringTheAnimation)
{
    Harness::GameHarness game(Options());
    Harness::BootToHome(game);
    KeepOnlyWheelRow(2, 14);  // 大额红包币, award row 14
    auto& wheel = ClientDataManager::DailyLuckyWheelManager();

    // A second video answer while the wheel turns starts nothing.
    LuckyWheelUI* ui = OpenWheelFromHome(game);
    ASSERT_NE(ui, nullptr);
    // Called directly, as the answer of a finished video would do it. The button itself is hidden
    // during a spin and couldn't make the second call.
    ui->StartRotateWheel();
    game.Step(10);
    ui->StartRotateWheel();
    FinishSpin(game, *ui);
    // The second call came ten frames into the spin. A count of 1 shows that it neither restarted
    // the wheel nor used up another spin.
    EXPECT_EQ(wheel.Num(), 1);
    const float afterOne = RedPoint();
    CloseRedPointPopup(game);
    // The balance starts at 0, so after one spin it equals the award itself, which must lie from
    // 300 up to but not including 800.
    EXPECT_GE(afterOne, 300);
    EXPECT_LT(afterOne, 800);

    // Sent to the background mid-spin: paid then, not again at the end.
    ASSERT_TRUE(game.ClickNode("LuckyWheelUI/panel/videoBtn"));
    // About one second into a spin of 3.5 s, so the prize is chosen but the animation is far from
    // over.
    game.Step(60);
    // The suspend must pay immediately, since a game in the background may not come back. The
    // count and the balance are read before another frame runs.
    Engine::GameLoop::Instance().NotifySuspend();
    EXPECT_EQ(wheel.Num(), 2);
    const float afterTwo = RedPoint();
    EXPECT_GT(afterTwo, afterOne);
    FinishSpin(game, *ui);
    EXPECT_EQ(wheel.Num(), 2);
    // The animation still runs to its end after the suspend, and its end must see that the prize
    // is already paid.
    EXPECT_FLOAT_EQ(RedPoint(), afterTwo);
    EXPECT_TRUE(Shown(game, "LuckyWheelUI/panel/videoBtn"));
    CloseRedPointPopup(game);

    // Closed by code mid-spin: still paid, once.
    ASSERT_TRUE(game.ClickNode("LuckyWheelUI/panel/videoBtn"));
    game.Step(60);
    UIManager::DestroyUI(UINameCode::LuckyWheelUI);
    // Longer than a whole spin, so a payment left over from the removed screen would show up in
    // the count.
    game.Step(300);
    EXPECT_EQ(wheel.Num(), 3);
    EXPECT_GT(RedPoint(), afterTwo);
    EXPECT_EQ(TaskNum(kLifetimeWheelTask), 3);
    // The saved record is read back as well, so the third spin is known to be stored and not only
    // held in memory.
    EXPECT_EQ((nlohmann::json::parse(*game.ReadRecord("ClientDailyLuckyWheel")))["Num"], 3);
}

TEST(WheelEndToEndTest, ARollThatFindsNoRowPaysNothingAndCountsNothing)
{
    Harness::GameHarness game(Options());
    Harness::BootToHome(game);
    // The second call works on the table left by the first, so afterwards neither the wheel (type
    // 2) nor the lottery (type 1) has a row that can be rolled.
    KeepOnlyWheelRow(2, 0);
    KeepOnlyWheelRow(1, 0);
    LuckyWheelUI* wheelUi = OpenWheelFromHome(game);
    ASSERT_NE(wheelUi, nullptr);
    ASSERT_TRUE(game.ClickNode("LuckyWheelUI/panel/freeBtn"));
    // There may be no spin to wait for, so a fixed time longer than a full spin passes instead.
    game.Step(300);
    EXPECT_TRUE(game.Log().Contains("StartRotateWheel; 空表"));
    // An empty roll leaves the daily count alone, so the free spin is still there to use.
    EXPECT_EQ(ClientDataManager::DailyLuckyWheelManager().Num(), 0);
    EXPECT_TRUE(Shown(game, "LuckyWheelUI/panel/freeBtn")) << "the player can still close or try again";
    UIManager::DestroyUI(UINameCode::LuckyWheelUI);
    game.Step();

    // A lottery draw with nothing to land on leaves the screen usable.
    for (int i = 0; i < 10; ++i) CatManager::Instance().IncreaseMergeNum();
    // Raising the merge number directly bypasses the board, so the lottery has to be told to
    // recount. Ten merges are exactly one draw under kGlobals.
    ClientDataManager::DailyCashLotteryManager().UpdateSpecialCount();
    UIManager::OpenUI(UINameCode::CashLotteryUI);
    auto* lotteryUi = Harness::WaitForScreen<CashLotteryUI>(game, UINameCode::CashLotteryUI);
    ASSERT_NE(lotteryUi, nullptr);
    ASSERT_TRUE(game.ClickNode("CashLotteryUI/panel/board/drawBtn"));
    game.Step();
    EXPECT_TRUE(game.Log().Contains("StartLottery; 空表"));
    // The animation flag must be down again after an empty roll, because the close button is
    // hidden while it is up.
    EXPECT_FALSE(lotteryUi->IsInAnimation());
    EXPECT_TRUE(Shown(game, "CashLotteryUI/panel/closeBtn"));
    EXPECT_EQ(ClientDataManager::DailyCashLotteryManager().Num(), 0);
    EXPECT_FLOAT_EQ(RedPoint(), 0);
}

// Buys until two equal cats stand on the board, merges them through the
// board controller and sells the result, so the board never fills.
void MergeOnce(Harness::GameHarness& game)
{
    // Each attempt looks for a pair and buys one cat if there is none. The limit ends the test
    // with a failure instead of a hang when buying stops producing pairs.
    for (int attempt = 0; attempt < 10; ++attempt) {
        const std::vector<Velkgame::Board::UnitCat*> units = Units();
        for (std::size_t i = 0; i < units.size(); ++i) {
            for (std::size_t j = i + 1; j < units.size(); ++j) {
                // Both cats need the same id and must be of CatType 1. Starting j at i + 1 keeps a
                // cat from being paired with itself.
                if (units[i]->CatId() != units[j]->CatId() || units[i]->CatTd()->CatType != 1) continue;
                CatController::Instance()->MergeCats(units[i], units[j]);
                // The merge gets 40 frames to finish before the board is read again.
                game.Step(40);
                // The list from before the merge is out of date now, so Units is asked again.
                // Selling everything above level 1 leaves only level 1 cats for the next merge.
                for (Velkgame::Board::UnitCat* unit : Units()) {
                    if (unit->CatTd()->Lv > 1) CatController::SellCatByIndex(unit->CatIndex(), 1);
                }
                game.Step();
                return;
            }
        }
        CatController::BuyWaitingCat();
        game.Step();
    }
    FAIL() << "no pair to merge";
}

TEST(WheelEndToEndTest, WithReducedMotionASpinAndADrawReachTheirResultInUnderHalfASecond)
{
    Harness::GameHarness game(Options());
    Harness::BootToHome(game);
    // Set before either screen starts an animation, since both the wheel and the lottery must
    // follow it.
    Velkgame::Core::PlayFeel::SetIsReducedMotion(true);
    KeepOnlyWheelRow(2, 10);  // 小鱼干, AwardType 4
    LuckyWheelUI* ui = OpenWheelFromHome(game);
    ASSERT_NE(ui, nullptr);
    auto& fish = Velkgame::Cat::FishManager::Instance();
    const double before = fish.FishNum();
    ASSERT_TRUE(game.ClickNode("LuckyWheelUI/panel/freeBtn"));
    // Checked before any further frame: even a shortened spin has to start, otherwise the later
    // check that it ended would prove nothing.
    ASSERT_TRUE(ui->IsSpinning());
    Harness::StepSeconds(game, 0.5);
    EXPECT_FALSE(ui->IsSpinning());
    ExpectLandedUnderTarget(game, *ui);
    EXPECT_GT(fish.FishNum() - before, 0) << "paid at its end";
    UIManager::DestroyUI(UINameCode::LuckyWheelUI);
    game.Step(2);

    // Ten merges earn the single draw this half needs, without playing them on the board.
    for (int i = 0; i < 10; ++i) CatManager::Instance().IncreaseMergeNum();
    ClientDataManager::DailyCashLotteryManager().UpdateSpecialCount();
    UIManager::OpenUI(UINameCode::CashLotteryUI);
    auto* lottery = Harness::WaitForScreen<CashLotteryUI>(game, UINameCode::CashLotteryUI);
    ASSERT_NE(lottery, nullptr);
    const float red = RedPoint();
    ASSERT_TRUE(game.ClickNode("CashLotteryUI/panel/board/drawBtn"));
    EXPECT_TRUE(lottery->IsInAnimation());
    Harness::StepSeconds(game, 0.5);
    EXPECT_FALSE(lottery->IsInAnimation());
    EXPECT_GT(RedPoint(), red) << "the drawn cell paid";
    // The setting is static and isn't tied to this game object, so it is switched off again for
    // the tests that follow.
    Velkgame::Core::PlayFeel::SetIsReducedMotion(false);
}

TEST(WheelEndToEndTest, MergesEarnDrawsAndADrawPaysItsCellOnce)
{
    Harness::GameHarness game(Options());
    BoardTest::WriteBoard(game, {{1, 1}}, 1e12);
    ASSERT_TRUE(BoardTest::BootToBoard(game));
    EXPECT_FALSE(Shown(game, "HomeUI/cashLotteryBtn/redpoint"));
    // With a draw every 10 merges, 25 merges give 25 / 10 = 2 draws and 5 left over, so 5 more are
    // missing for the third. UpdateSpecialCount isn't called here: real merges must refresh the
    // lottery themselves.
    for (int merge = 0; merge < 25; ++merge) MergeOnce(game);
    // Merging can open these two popups, which would lie over the home buttons clicked next.
    for (UINameCode popup : {UINameCode::CatLevelUpUI, UINameCode::RedPointGetUI}) UIManager::DestroyUI(popup);
    game.Step();
    ASSERT_EQ(CatManager::Instance().MergeNum(), 25);
    auto& lottery = ClientDataManager::DailyCashLotteryManager();
    EXPECT_EQ(lottery.Limit(), 2);
    EXPECT_EQ(lottery.LeftMergeNum(), 5);
    EXPECT_TRUE(Shown(game, "HomeUI/cashLotteryBtn/redpoint")) << "refreshed by the merges";

    ASSERT_TRUE(game.ClickNode("HomeUI/cashLotteryBtn"));
    auto* ui = Harness::WaitForScreen<CashLotteryUI>(game, UINameCode::CashLotteryUI);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Label(game, "CashLotteryUI/panel/mergeLeftTMP"),
              "再合成<color=#fe4441>5次</color>猫咪可获得<color=#fe4441>1次</color>抽奖机会");
    EXPECT_EQ(Label(game, "CashLotteryUI/panel/board/drawBtn/leftNumTMP"), "剩余：2");
    EXPECT_FALSE(Shown(game, "CashLotteryUI/panel/board/cursor"));

    const float before = RedPoint();
    ASSERT_TRUE(game.ClickNode("CashLotteryUI/panel/board/drawBtn"));
    EXPECT_TRUE(ui->IsInAnimation());
    EXPECT_FALSE(Shown(game, "CashLotteryUI/panel/closeBtn"));
    game.Step(30);
    // The click has to reach the button, which stays visible during the race. That it had no
    // effect is shown by the count of 1 further down.
    ASSERT_TRUE(game.ClickNode("CashLotteryUI/panel/board/drawBtn")) << "a second press while it runs";
    EXPECT_TRUE(game.StepUntil([] { return Engine::FullRateHold::AnyHeld(); }, 60 * 3)) << "the race runs at full rate";
    // A draw's length follows its random path; the slowest stays under 20 s.
    ASSERT_TRUE(game.StepUntil([&] { return !ui->IsInAnimation(); }, 60 * 20));
    EXPECT_FALSE(Engine::FullRateHold::AnyHeld()) << "the idle rate is back";
    // Two more seconds give a wrongly accepted second press time to start or pay something before
    // the counts are checked.
    game.Step(120);

    EXPECT_EQ(lottery.Num(), 1) << "the second press was ignored";
    EXPECT_EQ(Label(game, "CashLotteryUI/panel/board/drawBtn/leftNumTMP"), "剩余：1");
    EXPECT_TRUE(Shown(game, "CashLotteryUI/panel/closeBtn"));
    EXPECT_TRUE(Shown(game, "CashLotteryUI/panel/board/cursor"));
    // The cursor rests on the cell of the row that was paid.
    const int cell = ((ui->CursorIndex() % 8) + 8) % 8;
    // The cursor index can lie outside 0 to 7, so it is folded into the eight cells first. In C++
    // -1 % 8 is -1, and adding 8 turns it into 7; 19 gives 3.
    const auto& row = *lottery.LotteryTableList()[static_cast<std::size_t>(cell)];
    ASSERT_EQ(row.AwardType, 1) << "only red-point cells can be drawn in the shipped table";
    const auto award = AwardUtils::GetAwardTableDataItem(row.AwardValue);
    ASSERT_NE(award, nullptr);
    // The whole gain since before the draw must fit one award's range, from AwardMin up to but not
    // including AwardMax.
    const float paid = RedPoint() - before;
    EXPECT_GE(paid, award->AwardMin);
    EXPECT_LT(paid, award->AwardMax);
    EXPECT_EQ(TaskNum(kLifetimeLotteryTask), 1);
    EXPECT_EQ(nlohmann::json::parse(*game.ReadRecord("ClientDailyCashLottery"))["Num"], 1);
}

TEST(WheelEndToEndTest, ADrawClosedByCodeMidRaceIsStillPaidOnce)
{
    Harness::GameHarness game(Options());
    BoardTest::WriteBoard(game, {{1, 1}}, 1e12);
    ASSERT_TRUE(BoardTest::BootToBoard(game));
    // Merges are added to the counter directly, as this test needs just one draw and no play on
    // the board.
    for (int i = 0; i < 10; ++i) CatManager::Instance().IncreaseMergeNum();
    auto& lottery = ClientDataManager::DailyCashLotteryManager();
    lottery.UpdateSpecialCount();
    UIManager::OpenUI(UINameCode::CashLotteryUI);
    ASSERT_NE(Harness::WaitForScreen<CashLotteryUI>(game, UINameCode::CashLotteryUI), nullptr);
    ASSERT_TRUE(game.ClickNode("CashLotteryUI/panel/board/drawBtn"));
    // The full-rate hold marks the race as running, so the screen is removed in the middle of it
    // and not during the lead-in.
    ASSERT_TRUE(game.StepUntil([] { return Engine::FullRateHold::AnyHeld(); }, 60 * 3));
    UIManager::DestroyUI(UINameCode::CashLotteryUI);
    // Ten seconds after the screen is gone, anything still pending from the race would have paid a
    // second time.
    game.Step(600);
    // Removing the screen must release the hold too, or the game would stay at full frame rate
    // with nothing moving.
    EXPECT_FALSE(Engine::FullRateHold::AnyHeld()) << "the stopped race gave the idle rate back";
    EXPECT_EQ(lottery.Num(), 1);
    EXPECT_GT(RedPoint(), 0);
    EXPECT_EQ(TaskNum(kDailyLotteryTask), 1);

    // The one earned draw is used: the button says so and draws nothing.
    CloseRedPointPopup(game);
    UIManager::OpenUI(UINameCode::CashLotteryUI);
    auto* again = Harness::WaitForScreen<CashLotteryUI>(game, UINameCode::CashLotteryUI);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(Label(game, "CashLotteryUI/panel/board/drawBtn/leftNumTMP"), "剩余：0");
    // The button can still be pressed with no draws left. It answers with a tip and starts no
    // animation, and the count stays at 1.
    ASSERT_TRUE(game.ClickNode("CashLotteryUI/panel/board/drawBtn"));
    EXPECT_FALSE(again->IsInAnimation());
    EXPECT_TRUE(game.StepUntil([&] { return game.FindText("剩余次数不足") != nullptr; }, 60));
    EXPECT_EQ(lottery.Num(), 1);
}

}  // namespace
