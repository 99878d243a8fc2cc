// The normal track's limits on the real game: at most the table's number of
// normal withdrawals a day (refused with a tip, back after the day changes,
// in play or at a restart), and a gear already withdrawn refused before the
// confirmation opens.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "Clock.h"
#include "GlobalParamManager.h"
#include "SdkManager.h"
#include "WithdrawFixture.h"
#include "harness/HomeHelpers.h"
#include "ui/UIManager.h"

namespace WithdrawTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;
using Velkgame::Core::UIManager;
using Velkgame::Core::UINameCode;

constexpr const char* LimitTip = "今日普通提现次数已用完（每日3次），明天再来";

// Balances that cover the first four normal gears many times over.
nlohmann::json RichCurrency() { return Currency(200000, 2000); }

TEST(NormalLimitsTest, FourNormalWithdrawalsInADayGiveThreeAndTheNextDayOffersThemAgain)
{
    const Harness::KeptDataDir dir;
    const Engine::Ticks morning = Harness::MidnightOfDay(0) + 10 * 3600 * Engine::TicksPerSecond;
    {
        Harness::GameHarness today(dir.At(morning));
        Harness::WriteRecord(today, "ClientCurrency", RichCurrency());
        Harness::BootToHome(today);
        ASSERT_EQ(Velkgame::Tables::GlobalParamManager::Instance().Withdraw_Normal_Daily_Limit(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(WithdrawThroughPrepare(today, ClientWithdrawType::Normal));
        }
        EXPECT_EQ(ClientDataManager::CurrencyManager().WithdrawNormalDailyNum(), 3);
        const TrackState third = StateOf(ClientWithdrawType::Normal);
        const float red = ClientDataManager::CurrencyManager().RedPoint();

        // The fourth: a tip instead of the confirmation, and nothing paid.
        EXPECT_FALSE(WithdrawThroughPrepare(today, ClientWithdrawType::Normal));
        EXPECT_NE(today.FindText(LimitTip), nullptr);
        // Asked for past the screens, the bridge refuses it too.
        SdkManager::RequestWithdraw(third.withdrawId);
        today.Step(2);
        EXPECT_FLOAT_EQ(ClientDataManager::CurrencyManager().RedPoint(), red);
        EXPECT_EQ(StateOf(ClientWithdrawType::Normal).progress, third.progress);
        EXPECT_EQ(HistoryList(today).size(), 3u);
    }
    Harness::GameHarness tomorrow(dir.At(morning + Engine::TicksPerDay));
    Harness::BootToHome(tomorrow);
    EXPECT_EQ(ClientDataManager::CurrencyManager().WithdrawNormalDailyNum(), 0);
    EXPECT_TRUE(WithdrawThroughPrepare(tomorrow, ClientWithdrawType::Normal));
    EXPECT_EQ(HistoryList(tomorrow).size(), 4u);
}

TEST(NormalLimitsTest, MidnightInPlayGivesTheDaysNormalWithdrawalsBack)
{
    Harness::GameHarness::Options options;
    options.startTicks = Engine::ToTicks({2026, 12, 22, 23, 50, 0});
    Harness::GameHarness game(options);
    Harness::WriteRecord(game, "ClientCurrency", RichCurrency());
    Harness::BootToHome(game);
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(WithdrawThroughPrepare(game, ClientWithdrawType::Normal));
    ASSERT_FALSE(WithdrawThroughPrepare(game, ClientWithdrawType::Normal));

    game.Clock().AdvanceSeconds(11 * 60);
    game.Step(2);
    EXPECT_EQ(ClientDataManager::CurrencyManager().WithdrawNormalDailyNum(), 0);
    EXPECT_TRUE(WithdrawThroughPrepare(game, ClientWithdrawType::Normal));
    EXPECT_EQ(ClientDataManager::CurrencyManager().WithdrawNormalDailyNum(), 1);
}

TEST(NormalLimitsTest, TheLastNormalGearWithdrawnIsRefusedBeforeTheConfirmation)
{
    Harness::GameHarness game;
    Harness::WriteRecord(game, "ClientCurrency", RichCurrency());
    // Eight normal gears: the eighth stands withdrawn, the track is done.
    Harness::WriteRecord(game, "ClientTlbDailyDraw",
                         {{"Progress", 8}, {"IsAwardReceived", true}, {"LastUpdateTicks", Engine::Clock::Now()}});
    Harness::BootToHome(game);
    ASSERT_TRUE(ClientDataManager::TlbDailyDrawManager().IsAllFinished());
    ASSERT_TRUE(ClientDataManager::TlbDailyDrawManager().IsAwardReceived());

    RequestSubmit(ClientWithdrawType::Normal);
    game.Step(5);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::WithdrawPrepareUI));
    EXPECT_NE(game.FindText("该档已提现"), nullptr);
    EXPECT_TRUE(HistoryList(game).empty());
}

}  // namespace
}  // namespace WithdrawTest
