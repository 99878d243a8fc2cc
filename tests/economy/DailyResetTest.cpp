// The day-change rule of the daily resets, and the holder's load/exit cycle.
#include <gtest/gtest.h>

#include "CatManager.h"
#include "ClientDataManager.h"
#include "DayChange.h"
#include "EconomyFixture.h"

namespace EconomyTest {
namespace {

using Velkgame::Economy::ClientDataManager;
using Velkgame::Economy::DayChange;

class DayChangeTest : public EconomyFixture {};

// One question to the rule: was the boundary hour passed between the stamp and now? An hour of 0
// means midnight.
struct DayChangeCase {
    const char* name;
    Engine::Ticks stamp;
    Engine::Ticks now;
    int boundaryHour;
    bool expected;
};

TEST_F(DayChangeTest, BoundariesOfTheMidnightAndSixOClockRules)
{
    // The expected values follow from moving both times back by the boundary hour and asking
    // whether now has the later date. With hour 6, a stamp of 05:00 counts as 23:00 on the day
    // before and 06:00 as 00:00 today, so one hour apart is a new day. A stamp in the future gives
    // false until its own day is over, so a different date alone is not enough.
    const DayChangeCase cases[] = {
        {"stamped yesterday 23:59, now 00:00:00", At(2026, 6, 14, 23, 59), At(2026, 6, 15, 0, 0, 0), 0, true},
        {"stamped 00:00:00 today", At(2026, 6, 15, 0, 0, 0), At(2026, 6, 15, 0, 0, 1), 0, false},
        {"stamped 23:59 and still 23:59", At(2026, 6, 14, 23, 59), At(2026, 6, 14, 23, 59, 59), 0, false},
        {"stamped in the future, same day", At(2026, 6, 16, 10), At(2026, 6, 15, 12), 0, false},
        {"stamped in the future, now the day after the stamp", At(2026, 6, 16, 10), At(2026, 6, 17, 0, 0, 1), 0, true},
        {"dividend: yesterday, now 05:59", At(2026, 6, 14, 12), At(2026, 6, 15, 5, 59, 59), 6, false},
        {"dividend: yesterday, now 06:00", At(2026, 6, 14, 12), At(2026, 6, 15, 6, 0, 0), 6, true},
        {"dividend: today 05:00, now 06:00", At(2026, 6, 15, 5), At(2026, 6, 15, 6, 0, 0), 6, true},
        {"dividend: today 06:00, now 07:00", At(2026, 6, 15, 6), At(2026, 6, 15, 7), 6, false},
    };
    for (const DayChangeCase& c : cases) {
        // The rule takes no current time as an argument and reads the clock, which must be set
        // before each question.
        _clock->Set(c.now);
        EXPECT_EQ(DayChange::IsNewDay(c.stamp, c.boundaryHour), c.expected) << c.name;
    }
}

TEST_F(DayChangeTest, FirstStartHoldsDefaultsAndStoresNothing)
{
    // The board loads first, as at start-up (here on first use, with its
    // tables): the lottery counts its merges.
    EXPECT_EQ(Velkgame::Cat::CatManager::Instance().MergeNum(), 0);
    ClientDataManager::InitData();
    EXPECT_TRUE(_log->Contains("ZZZZ[ClientDataManager]: InitData"));
    EXPECT_EQ(ClientDataManager::CurrencyManager().VipLevel(), 1);
    EXPECT_TRUE(ClientDataManager::NewbeeRPManager().IsNewbee());
    EXPECT_EQ(ClientDataManager::LuckyRpManager().Limit(), 10);  // "lucky_rp" NumLimit
    EXPECT_EQ(ClientDataManager::DailySkyRPManager().Limit(), 8);
    EXPECT_EQ(ClientDataManager::DailyLuckyWheelManager().Limit(), 1 + 5);
    EXPECT_EQ(ClientDataManager::TlbSignManager().Progress(), 1);
    std::vector<std::string> stored;
    // Lists the folder instead of asking for known names, so a record stored under an unexpected
    // name also fails the test. The iterator throws if the folder does not exist, so the board
    // must have saved before this point.
    for (const auto& entry : std::filesystem::directory_iterator(_dataDir / "Save" / "user1")) {
        stored.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(stored, std::vector<std::string>{"Cat"}) << "only the board's own record";
}

TEST_F(DayChangeTest, ReceiveCountResetsAtTheFirstLoadAfterMidnightOnly)
{
    // Two records saved about a minute apart fall on either side of midnight. One second into the
    // 15th, the first is from yesterday and goes from 5 of 5 back to 0, while the second is from
    // today and keeps its 3.
    WriteRecord("ClientDailyReceiveRP", {{"Num", 5}, {"Limit", 5}, {"LastUpdateTicks", At(2026, 6, 14, 23, 59)}});
    WriteRecord("ClientDailySkyRP", {{"Num", 3}, {"Limit", 8}, {"LastUpdateTicks", At(2026, 6, 15, 0, 0, 0)}});
    SetNow(2026, 6, 15, 0, 0, 1);
    ClientDataManager::InitData();
    EXPECT_EQ(ClientDataManager::DailyReceiveRPManager().Num(), 0);
    EXPECT_TRUE(ClientDataManager::DailyReceiveRPManager().HasLeftNum());
    EXPECT_EQ(ClientDataManager::DailySkyRPManager().Num(), 3);
}

TEST_F(DayChangeTest, DividendResetsAtSixNotBefore)
{
    const nlohmann::json stored = {{"Num", 4},
                                   {"Price", 2},
                                   {"YestodayMissionNum", 1},
                                   {"IsFinished", 1},
                                   {"LastUpdateTicks", At(2026, 6, 14, 12)}};
    // Calls Init on this one manager instead of loading all records, so each step below is one
    // load at one time.
    auto& dividend = ClientDataManager::DividendManager();

    WriteRecord("ClientDividend", stored);
    SetNow(2026, 6, 15, 5, 59);
    dividend.Init();
    EXPECT_EQ(dividend.Info().Num, 4);
    EXPECT_EQ(dividend.Info().IsFinished, 1);

    // Sixty seconds later the same stamp is on the other side of six o'clock, and loading clears
    // all four values.
    SetNow(2026, 6, 15, 6, 0);
    dividend.Init();
    EXPECT_EQ(dividend.Info().Num, 0);
    EXPECT_EQ(dividend.Info().Price, 0);
    EXPECT_EQ(dividend.Info().YestodayMissionNum, 0);
    EXPECT_EQ(dividend.Info().IsFinished, 0);
    // The reset also moves the stamp to the present. Without that, the next load after six would
    // count as a new day again and wipe what was gained since.
    EXPECT_EQ(dividend.Info().LastUpdateTicks, At(2026, 6, 15, 6, 0));
}

TEST_F(DayChangeTest, ExitDropsUnsavedChangesAndRecordsAreRequiredAgain)
{
    ClientDataManager::InitData();
    ClientDataManager::CurrencyManager().LocalIncreaseRedPoint(12.0f, true);
    // Memory now holds 17 points and the disk 12, because this call leaves out the save. Exit must
    // not write the difference.
    ClientDataManager::CurrencyManager().LocalIncreaseRedPoint(5.0f);  // never saved
    ClientDataManager::Exit();
    EXPECT_FALSE(ClientDataManager::CurrencyManager().IsLoaded());
    // After Exit the manager can still be reached and asked whether it is loaded, but reading a
    // balance throws instead of returning a default that could be taken for a real value.
    EXPECT_THROW(ClientDataManager::CurrencyManager().RedPoint(), std::logic_error);

    ClientDataManager::InitData();
    EXPECT_FLOAT_EQ(ClientDataManager::CurrencyManager().RedPoint(), 12.0f);
}

}  // namespace
}  // namespace EconomyTest
