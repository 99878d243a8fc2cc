/*
 * Checks the conversion between calendar times and ticks, the day arithmetic built on it, and the
 * replaceable clock behind Clock::Now. The clock is shared by the whole process, so a test that
 * installs a fake has to put the real one back.
 */
#include <gtest/gtest.h>

#include "Clock.h"

using namespace Engine;

TEST(ClockTest, TicksMatchTheCalendarFrom0001)
{
    struct Case {
        LocalDateTime time;
        Ticks ticks;
    };
    // Known values of 100 ns ticks since 0001-01-01 00:00 local.
    const Case cases[] = {
        {{1, 1, 1, 0, 0, 0}, 0},
        {{1, 1, 2, 0, 0, 0}, TicksPerDay},
        {{1970, 1, 1, 0, 0, 0}, 621355968000000000LL},
        {{2000, 2, 29, 12, 30, 15}, 630874242150000000LL},
        {{2026, 12, 22, 23, 59, 59}, 639335807990000000LL},
    };
    // Goes both ways, so an error in either conversion shows up even if the other is right.
    for (const Case& c : cases) {
        EXPECT_EQ(ToTicks(c.time), c.ticks) << c.time.year << "-" << c.time.month << "-" << c.time.day;
        const LocalDateTime back = FromTicks(c.ticks);
        EXPECT_EQ(back.year, c.time.year);
        EXPECT_EQ(back.month, c.time.month);
        EXPECT_EQ(back.day, c.time.day);
        EXPECT_EQ(back.hour, c.time.hour);
        EXPECT_EQ(back.second, c.time.second);
    }
}

TEST(ClockTest, MidnightAndDayOfYear)
{
    const Ticks evening = ToTicks({2024, 12, 31, 23, 59, 59});
    EXPECT_EQ(MidnightOf(evening), ToTicks({2024, 12, 31, 0, 0, 0}));
    EXPECT_EQ(DayOfYearOf(evening), 366);  // leap year
    EXPECT_EQ(DayOfYearOf(ToTicks({2025, 1, 1, 0, 0, 0})), 1);
    // 31 days of January + 28 of February + 1 = 60, as 2025 is not a leap year.
    EXPECT_EQ(DayOfYearOf(ToTicks({2025, 3, 1, 0, 0, 0})), 60);
}

TEST(ClockTest, InjectedClockIsTheOnlyNow)
{
    // Starts one second before 6:00, so advancing by one second has to carry through seconds,
    // minutes and hours.
    auto fake = std::make_shared<FakeClock>(ToTicks({2026, 6, 1, 5, 59, 59}));
    Clock::Set(fake);
    EXPECT_EQ(Clock::Now(), ToTicks({2026, 6, 1, 5, 59, 59}));
    fake->AdvanceSeconds(1);
    EXPECT_EQ(Clock::Now(), ToTicks({2026, 6, 1, 6, 0, 0}));
    EXPECT_EQ(Clock::TodayMidnight(), ToTicks({2026, 6, 1, 0, 0, 0}));
    // Null brings back the real clock, whose time must lie after 2020.
    Clock::Set(nullptr);
    EXPECT_GT(Clock::Now(), ToTicks({2020, 1, 1, 0, 0, 0}));
}
