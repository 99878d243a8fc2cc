// The tracks that live by the day, on the real game restarted under a moved
// clock: the sign streak over a full week and over a missed day, and the
// special draw's VIP allowance used up on one day and back on the next.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "Clock.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "WithdrawFixture.h"
#include "harness/HomeHelpers.h"

namespace WithdrawTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;

Engine::Ticks MorningOf(int day) { return Harness::MidnightOfDay(day) + 10 * 3600 * Engine::TicksPerSecond; }

// One day of signing: sign videos until the day's gear is covered, then its
// withdrawal. Answers the gear's id.
int SignToday(Harness::GameHarness& game)
{
    auto& sign = ClientDataManager::TlbSignManager();
    while (sign.Num() < sign.TaskCondValueMax()) SdkManager::PlaySignVideoAd(StatisticUtils::VideoLocation::SignUI);
    game.Step(2);
    AcceptRewardPopups(game);
    const int gear = sign.WithdrawId();
    EXPECT_TRUE(WithdrawThroughPrepare(game, ClientWithdrawType::Sign));
    EXPECT_TRUE(sign.IsAwardReceived());
    return gear;
}

TEST(DaysTest, ASignWeekWalksTheSevenGearsAndTheEighthDayStartsAgain)
{
    const Harness::KeptDataDir dir;
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        Harness::GameHarness game(dir.At(MorningOf(day)));
        Harness::BootToHome(game);
        auto& sign = ClientDataManager::TlbSignManager();
        EXPECT_EQ(sign.Progress(), day + 1);
        EXPECT_EQ(sign.Num(), 0);
        EXPECT_FALSE(sign.IsAwardReceived());
        EXPECT_EQ(SignToday(game), 501 + day);
        EXPECT_EQ(static_cast<int>(sign.FinishDateList().size()), day + 1);
    }
    Harness::GameHarness day8(dir.At(MorningOf(7)));
    Harness::BootToHome(day8);
    const auto& sign = ClientDataManager::TlbSignManager();
    EXPECT_EQ(sign.Progress(), 1);
    EXPECT_TRUE(sign.FinishDateList().empty());
    EXPECT_EQ(HistoryList(day8).size(), 7u);
}

TEST(DaysTest, AMissedSignDayStartsTheStreakAgain)
{
    const Harness::KeptDataDir dir;
    for (int day : {0, 1}) {
        Harness::GameHarness game(dir.At(MorningOf(day)));
        Harness::BootToHome(game);
        SignToday(game);
    }
    {
        // Day 3 passes without a sign-in; the game is only opened.
        Harness::GameHarness day3(dir.At(MorningOf(2)));
        Harness::BootToHome(day3);
        EXPECT_EQ(ClientDataManager::TlbSignManager().Progress(), 3);
    }
    Harness::GameHarness day4(dir.At(MorningOf(3)));
    Harness::BootToHome(day4);
    const auto& sign = ClientDataManager::TlbSignManager();
    EXPECT_EQ(sign.Progress(), 1);
    EXPECT_EQ(sign.Num(), 0);
    EXPECT_TRUE(sign.FinishDateList().empty());
}

TEST(DaysTest, TheSpecialDrawAllowanceIsUsedUpTodayAndBackTomorrow)
{
    const Harness::KeptDataDir dir;
    {
        // VIP 3 allows two special withdrawals a day.
        Harness::GameHarness today(dir.At(MorningOf(0)));
        Harness::WriteRecord(today, "ClientCurrency", Currency(20000, 100, 3));
        Harness::BootToHome(today);
        auto& special = ClientDataManager::TlbSpecialDrawManager();
        EXPECT_EQ(special.SpecialWithdrawDailyLeftNum(), 2);
        ASSERT_TRUE(WithdrawThroughPrepare(today, ClientWithdrawType::Speical));
        EXPECT_EQ(special.SpecialWithdrawDailyLeftNum(), 1);
        ASSERT_TRUE(WithdrawThroughPrepare(today, ClientWithdrawType::Speical));
        EXPECT_EQ(special.SpecialWithdrawDailyLeftNum(), 0);
        EXPECT_EQ(special.Progress(), 3);
        // A third is refused however it is asked for.
        const int draw = ClientDataManager::CurrencyManager().DrawPoint();
        SdkManager::RequestWithdraw(special.WithdrawId());
        EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), draw);
        EXPECT_EQ(HistoryList(today).size(), 2u);
    }
    Harness::GameHarness tomorrow(dir.At(MorningOf(1)));
    Harness::BootToHome(tomorrow);
    const auto& special = ClientDataManager::TlbSpecialDrawManager();
    EXPECT_EQ(special.Progress(), 1);
    EXPECT_EQ(special.SpecialWithdrawDailyLeftNum(), 2);
    EXPECT_TRUE(special.IsTaskCanSubmit());
}

// The last special gear withdrawn leaves the flag set; the next day's check
// clears it, so the day's allowance is there again.
TEST(DaysTest, AfterTheLastSpecialGearTheNextDayOffersTheAllowanceAgain)
{
    const Harness::KeptDataDir dir;
    {
        Harness::GameHarness today(dir.At(MorningOf(0)));
        // VIP 10 allows five, as many as there are special gears.
        Harness::WriteRecord(today, "ClientCurrency", Currency(50000, 200, 10));
        Harness::BootToHome(today);
        for (int i = 0; i < 5; ++i) ASSERT_TRUE(WithdrawThroughPrepare(today, ClientWithdrawType::Speical));
        const auto& special = ClientDataManager::TlbSpecialDrawManager();
        EXPECT_TRUE(special.IsAwardReceived());
        EXPECT_EQ(special.SpecialWithdrawDailyLeftNum(), 0);
    }
    Harness::GameHarness tomorrow(dir.At(MorningOf(1)));
    Harness::BootToHome(tomorrow);
    const auto& special = ClientDataManager::TlbSpecialDrawManager();
    EXPECT_FALSE(special.IsAwardReceived());
    EXPECT_EQ(special.SpecialWithdrawDailyLeftNum(), 5);
    EXPECT_TRUE(special.IsTaskCanSubmit());
}

}  // namespace
}  // namespace WithdrawTest
