// The one source of "now": local wall-clock time as ticks of 100 ns since
// 0001-01-01 (never UTC), today's local midnight and the day of the year.
// Tests and the simulator replace the clock with a FakeClock.
#pragma once

#include <cstdint>
#include <memory>

namespace Engine {

using Ticks = std::int64_t;

inline constexpr Ticks TicksPerSecond = 10'000'000;
inline constexpr Ticks TicksPerDay = TicksPerSecond * 86'400;
// How far a stored time may lie ahead of the clock before it is taken for a
// clock error (a clock once set far ahead, a damaged stamp) rather than time.
inline constexpr Ticks MaxPlausibleAhead = 3 * TicksPerDay;

// A local calendar date and time of day, for building and reading ticks.
struct LocalDateTime {
    int year = 1, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
};

Ticks ToTicks(const LocalDateTime& t);
LocalDateTime FromTicks(Ticks ticks);
// Midnight at the start of the local day holding `ticks`.
Ticks MidnightOf(Ticks ticks);
// 1 for January 1st.
int DayOfYearOf(Ticks ticks);

class IClock {
public:
    virtual ~IClock() = default;
    virtual Ticks NowTicks() const = 0;
};

class SystemClock final : public IClock {
public:
    Ticks NowTicks() const override;
};

class FakeClock final : public IClock {
public:
    explicit FakeClock(Ticks now) : _now(now) {}
    Ticks NowTicks() const override { return _now; }
    void Set(Ticks now) { _now = now; }
    void AdvanceSeconds(double seconds) { _now += static_cast<Ticks>(seconds * TicksPerSecond); }

private:
    Ticks _now;
};

class Clock {
public:
    static Ticks Now();
    static Ticks TodayMidnight() { return MidnightOf(Now()); }
    static int DayOfYear() { return DayOfYearOf(Now()); }
    // Installs a clock; null restores the system clock. The floor and the
    // skipped time go back to 0.
    static void Set(std::shared_ptr<IClock> clock);
    // The latest time the game has seen: Now() never answers less, so a
    // clock moved back stands still for the game until it passes the mark
    // again (no day is entered twice, no time away is counted twice). A mark
    // more than MaxPlausibleAhead past the installed clock is a clock error:
    // it is logged and not kept, so the game runs on (and its days change)
    // from the later of the clock and the last plausible mark.
    static void RaiseFloor(Ticks ticks);
    static Ticks Floor();
    // The installed clock's own time (plus the skipped time), below the floor
    // when it was moved back.
    static Ticks RawNow();
    // Moves the game's time on, as a scripted stay in the background does.
    static void SkipAhead(Ticks ticks);
};

}  // namespace Engine
