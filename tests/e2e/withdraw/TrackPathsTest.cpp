// Each bonus track from points to a withdrawal on the real game: the points
// earned the player's way, the submit step, the confirmation screen, then
// the track's own withdraw step, the balances, the day's total, the tip and
// the local history.
#include <functional>

#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "WithdrawFixture.h"
#include "harness/HomeHelpers.h"
#include "harness/PanelHelpers.h"

namespace WithdrawTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;

// One row of the table below. `earn` is a std::function so that each row can bring its own way of
// getting points, and `after` lists progress, num, awardReceived and withdrawId in TrackState's
// order. The two spent amounts are differences, taken from the balances read just before the
// withdrawal.
struct TrackCase {
    const char* name;
    ClientWithdrawType type;
    int gearId;
    int nextGearId;  // the current gear after the withdrawal
    float redPoint;  // laid down before the boot
    std::function<void(Harness::GameHarness&)> earn;
    TrackState after;
    float redSpent;
    int drawSpent;
};

TEST(TrackPathsTest, EachTrackGoesFromPointsToAWithdrawalAndOn)
{
    const TrackCase cases[] = {
        {"cash task: three cash-task videos for gear 601",
         ClientWithdrawType::CashTask,
         601,
         602,
         0,
         [](Harness::GameHarness& game) {
             // All three videos are played before a frame runs; the two steps afterwards let the
             // game take in the result.
             for (int i = 0; i < 3; ++i) SdkManager::PlayCashTaskVideoAd(StatisticUtils::VideoLocation::CashTaskUI);
             game.Step(2);
         },
         {2, 0, false, 602},
         0,
         0},
        {"sign: one sign video for day 1's gear 501, the streak waits for tomorrow",
         ClientWithdrawType::Sign,
         501,
         501,
         0,
         [](Harness::GameHarness& game) {
             // The sign reward may open popups that would stand in front of the next screens, so
             // they are accepted here.
             SdkManager::PlaySignVideoAd(StatisticUtils::VideoLocation::SignUI);
             game.Step(2);
             AcceptRewardPopups(game);
         },
         {1, 0, true, 501},
         0,
         0},
        {"daily draw: ten draw-point videos and 0.3 yuan of red points for gear 201",
         ClientWithdrawType::Normal,
         201,
         202,
         3000,
         [](Harness::GameHarness& game) { WatchDrawPointVideos(game, 10); },
         {2, 0, false, 202},
         3000,
         10},
        {"special draw: five draw-point videos for gear 101",
         ClientWithdrawType::Speical,
         101,
         102,
         3500,
         [](Harness::GameHarness& game) { WatchDrawPointVideos(game, 5); },
         {2, 0, false, 102},
         3000,
         5},
    };
    // Every row starts its own game, so no balance, day total or history entry carries over: the
    // 0.3 total and the single history entry hold for each row only because of this.
    for (const TrackCase& c : cases) {
        SCOPED_TRACE(c.name);
        Harness::GameHarness game;
        // Draw points start at 0 in every row, so what the track needs has to come from `earn`.
        // Red points are laid down in advance where the gear costs them: 3000 for a cost of 3000,
        // and 3500 for the same cost to show that the rest stays.
        Harness::WriteRecord(game, "ClientCurrency", Currency(c.redPoint, 0));
        Harness::BootToHome(game);
        ClientCurrencyManager& currency = ClientDataManager::CurrencyManager();

        // Before the points: the submit step only tells what is missing.
        RequestSubmit(c.type);
        game.Step(3);
        EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::WithdrawPrepareUI));
        EXPECT_NE(game.FindText("账户提现币不足"), nullptr);

        c.earn(game);
        EXPECT_EQ(StateOf(c.type).withdrawId, c.gearId);
        // These are copies taken after earning, while `currency` is a reference that keeps showing
        // the live balance. Comparing against the copies keeps the check right even if earning
        // itself added points.
        const float red = currency.RedPoint();
        const int draw = currency.DrawPoint();

        ASSERT_TRUE(WithdrawThroughPrepare(game, c.type));
        const TrackState after = StateOf(c.type);
        EXPECT_EQ(after.progress, c.after.progress);
        EXPECT_EQ(after.num, c.after.num);
        EXPECT_EQ(after.awardReceived, c.after.awardReceived);
        EXPECT_EQ(after.withdrawId, c.nextGearId);
        EXPECT_FLOAT_EQ(currency.RedPoint(), red - c.redSpent);
        EXPECT_EQ(currency.DrawPoint(), draw - c.drawSpent);
        EXPECT_FLOAT_EQ(currency.WithdrawMoneyDailyTotal(), 0.3f);
        EXPECT_NE(game.FindText("离线版：已记录提现0.3元，不会实际打款"), nullptr);

        const nlohmann::json history = HistoryList(game);
        ASSERT_EQ(history.size(), 1u);
        EXPECT_EQ(history[0]["cashOutSettingId"], c.gearId);
        EXPECT_EQ(history[0]["cashOutType"], static_cast<int>(c.type));
        // The history keeps the amount in hundredths of a yuan, so 30 here is the same 0.3 yuan as
        // the day's total above.
        EXPECT_EQ(history[0]["cashOutMoney"], 30);
        EXPECT_EQ(history[0]["cashOutStatus"], 5);
        // The fake clock runs with the frames from 10:00.
        EXPECT_EQ(history[0]["updateTime"].get<std::string>().substr(0, 15), "2026-12-22 10:0");

        // The same gear once more, as a late second request would ask: refused.
        SdkManager::RequestWithdraw(c.gearId);
        // No frame runs between the request and this check, so nothing may be spent at once
        // either. The sign row is the hard one: its current gear is still 501 after the
        // withdrawal, and only the received flag tells the second request from the first.
        EXPECT_FLOAT_EQ(currency.RedPoint(), red - c.redSpent);
        EXPECT_EQ(HistoryList(game).size(), 1u);
        EXPECT_EQ(StateOf(c.type).progress, c.after.progress);
    }
}

TEST(TrackPathsTest, TheCashTaskStopsAtItsLastGear)
{
    Harness::GameHarness game;
    // One video short of the end: at the last gear with Num 19 the task cannot be submitted, and
    // the single video below makes it ready.
    Harness::WriteRecord(game, "ClientTlbCashTask", {{"Progress", 5}, {"Num", 19}});
    Harness::BootToHome(game);
    auto& cashTask = ClientDataManager::TlbCashTaskManager();
    EXPECT_FALSE(cashTask.IsTaskCanSubmit());
    SdkManager::PlayCashTaskVideoAd(StatisticUtils::VideoLocation::CashTaskUI);
    EXPECT_TRUE(cashTask.IsTaskCanSubmit());
    ASSERT_TRUE(WithdrawThroughPrepare(game, ClientWithdrawType::CashTask));
    // The last gear has no successor, so progress stays at 5 and the received flag marks the end.
    // In the table above, a finished cash-task gear instead moves progress from 1 to 2 and leaves
    // the flag false.
    EXPECT_EQ(cashTask.Progress(), 5);
    EXPECT_TRUE(cashTask.IsAwardReceived());
    EXPECT_FALSE(cashTask.IsTaskCanSubmit());
    EXPECT_TRUE(cashTask.IsAllFinished());
    EXPECT_TRUE(game.Log().Contains("[TLBSpeicalDraw]全部完成"));
    EXPECT_EQ(HistoryList(game)[0]["cashOutMoney"], 500);
}

}  // namespace
}  // namespace WithdrawTest
