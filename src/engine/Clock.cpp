/*
 * Turns local calendar time into ticks and back, and derives the game's time from an installed
 * clock. Raw time is that clock plus the skipped time; Now lifts it to the floor, a mark that
 * RaiseFloor sets. Installed clock, floor and skipped time are process-wide statics without
 * locking, and Set replaces the first and zeroes the other two.
 */
#include "Clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>
#include <utility>

#include "Log.h"
#include "StaticState.h"

namespace Engine {
namespace {

// Days from 0001-01-01 to the given proleptic Gregorian date.
std::int64_t DaysFromCivil(int y, int m, int d)
{
    // Shift to a year starting in March so the leap day comes last.
    y -= m <= 2;
    // Division truncates toward zero, so the shift by 399 makes negative years round down to their
    // 400-year era.
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    // Days since March 1st: January 1st gives (153 * 10 + 2) / 5 = 306, which the final
    // subtraction turns into day 0 for 0001-01-01.
    const std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // era * 146097 + doe counts from 0000-03-01; 0001-01-01 is day 306 of that count.
    return era * 146097 + doe - 306;
}

std::shared_ptr<IClock>& Current()
{
    static std::shared_ptr<IClock> clock = std::make_shared<SystemClock>();
    return clock;
}

}  // namespace

Ticks ToTicks(const LocalDateTime& t)
{
    const std::int64_t days = DaysFromCivil(t.year, t.month, t.day);
    return days * TicksPerDay + (t.hour * 3600LL + t.minute * 60LL + t.second) * TicksPerSecond;
}

LocalDateTime FromTicks(Ticks ticks)
{
    std::int64_t days = ticks / TicksPerDay;
    std::int64_t secondsOfDay = (ticks % TicksPerDay) / TicksPerSecond;
    // Inverse of DaysFromCivil.
    const std::int64_t z = days + 306;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    // Takes out the leap days before dividing by 365. On the era's last day, 146096, the sum is
    // 146096 - 100 + 4 - 1 = 145999, giving year 399; without the last term it would be 400.
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    LocalDateTime t;
    t.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    t.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so they add one back.
    t.year = static_cast<int>(yoe + era * 400 + (t.month <= 2));
    t.hour = static_cast<int>(secondsOfDay / 3600);
    t.minute = static_cast<int>(secondsOfDay / 60 % 60);
    t.second = static_cast<int>(secondsOfDay % 60);
    return t;
}

Ticks MidnightOf(Ticks ticks) { return ticks - ticks % TicksPerDay; }

int DayOfYearOf(Ticks ticks)
{
    const LocalDateTime t = FromTicks(ticks);
    // February 1st is 31 days after January 1st, so it gives 32.
    return static_cast<int>(ticks / TicksPerDay - DaysFromCivil(t.year, 1, 1)) + 1;
}

Ticks SystemClock::NowTicks() const
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const std::time_t seconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    LocalDateTime t{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
    // The fraction comes from the epoch time because tm holds whole seconds only; dividing
    // nanoseconds by 100 gives ticks.
    const auto fraction = duration_cast<nanoseconds>(now.time_since_epoch()).count() % 1'000'000'000LL;
    return ToTicks(t) + fraction / 100;
}

namespace {

Ticks& FloorTicks()
{
    static Ticks floor = 0;
    // The static initializer registers the reset once, on the first call.
    [[maybe_unused]] static const bool registered = (StaticState::Register([] { floor = 0; }), true);
    return floor;
}

Ticks& SkippedTicks()
{
    static Ticks skipped = 0;
    [[maybe_unused]] static const bool registered = (StaticState::Register([] { skipped = 0; }), true);
    return skipped;
}

}  // namespace

Ticks Clock::RawNow() { return Current()->NowTicks() + SkippedTicks(); }

// Negative amounts count as 0, so skipping cannot move time back.
void Clock::SkipAhead(Ticks ticks) { SkippedTicks() += std::max<Ticks>(ticks, 0); }

namespace {

void LogClockError(Ticks mark, Ticks raw)
{
    Log::Write(LogLevel::Error, "[Clock] a time " + std::to_string((mark - raw) / TicksPerDay) +
                                    " days ahead of the clock is taken as a clock error; the game runs on the clock");
}

}  // namespace

Ticks Clock::Now()
{
    const Ticks raw = RawNow();
    Ticks& floor = FloorTicks();
    // The clock went back from a time far ahead (set wrong, then corrected):
    // standing still until it came round again would freeze every day.
    if (floor - raw > MaxPlausibleAhead) {
        LogClockError(floor, raw);
        // Lowering the mark also keeps the next call from logging the same error again. A mark 2
        // days ahead stays and is returned below.
        floor = raw;
    }
    return std::max(raw, floor);
}

void Clock::Set(std::shared_ptr<IClock> clock)
{
    Current() = clock ? std::move(clock) : std::make_shared<SystemClock>();
    FloorTicks() = 0;
    // A mark or skip from the previous clock would distort the new one, for example holding an
    // earlier fake time at the old mark.
    SkippedTicks() = 0;
}

void Clock::RaiseFloor(Ticks ticks)
{
    const Ticks raw = RawNow();
    if (ticks - raw > MaxPlausibleAhead) {
        LogClockError(ticks, raw);
        return;
    }
    // The mark only rises here; an older time leaves it unchanged.
    FloorTicks() = std::max(FloorTicks(), ticks);
}

Ticks Clock::Floor() { return FloorTicks(); }

}  // namespace Engine
