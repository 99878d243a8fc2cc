/*
 * Reduces the players' hourly rows to percentiles over the crowd and writes them as CSV, plots and
 * a Markdown summary. WriteReport takes one profile at a time, computes its hourly and daily
 * series once, and hands the same series to the CSV, the plots and the tables, so these agree with
 * each other. Rows and daily lists count from 0 while the output counts from 1. A goal not reached
 * is carried as infinity through subtraction and sorting, and becomes words only when a figure is
 * formatted.
 */
#include "SimReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "SvgPlot.h"

namespace Velkgame::Sim {
namespace {

// Infinity sorts after every real figure, so a percentile that falls among the players who never
// got there is itself "never".
constexpr double kNever = std::numeric_limits<double>::infinity();

// Figures as what they mean: yuan to the fen, rates to a tenth, counts
// whole; past 1e15 (fish late in a run) six significant digits say more
// than a row of digits.
enum class Unit { Count, Rate, Yuan, Share };

std::string Figure(double value, Unit unit)
{
    if (std::isinf(value)) return "never";
    char buffer[48];
    // 1234567890123456789 comes out as "1.23457e+18". Below this limit the fixed form needs about
    // twenty characters at most, so the buffer holds either form.
    if (std::fabs(value) >= 1e15) {
        std::snprintf(buffer, sizeof buffer, "%.6g", value);
    } else {
        const int decimals = unit == Unit::Yuan || unit == Unit::Share ? 2 : unit == Unit::Rate ? 1 : 0;
        // A yuan value of -0.004 gives "-0.00" here and loses its sign below; -0.01 has a digit
        // other than zero and keeps it.
        std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    }
    // "-0" and "-0.00" say nothing a plain zero does not.
    if (std::strspn(buffer, "-0.") == std::strlen(buffer) && buffer[0] == '-') return buffer + 1;
    return buffer;
}

// The unit is picked from the text of the column's name, so renaming a column can change its
// decimals. A column matching none of the tests is rounded to a whole number; one with meaningful
// fractions needs its own case here.
Unit UnitOf(std::string_view column)
{
    // rfind with position 0 can match only at the start, so this tests for a prefix.
    if (column.rfind("yuan", 0) == 0) return Unit::Yuan;
    if (column == "fish_per_sec") return Unit::Rate;
    if (column == "idle_share") return Unit::Share;
    return Unit::Count;
}

// For level times and the CSV's hour column; infinity needs its own words here before Figure would
// turn it into "never".
std::string Hours(double value)
{
    if (std::isinf(value)) return "not reached";
    return Figure(value, Unit::Rate);
}

// A stream keeps its failed state, so a call after the last write also catches a file that could
// not be opened.
void Check(const std::ofstream& out, const std::filesystem::path& file)
{
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The percentiles of every column at every hour over the players.
std::vector<std::array<Percentiles, ColumnCount>> HourlyPercentiles(const std::vector<PlayerResult>& players)
{
    // The longest run sets the number of rows.
    std::size_t hours = 0;
    for (const PlayerResult& p : players) hours = std::max(hours, p.hours.size());
    std::vector<std::array<Percentiles, ColumnCount>> out(hours);
    std::vector<double> values;
    for (std::size_t h = 0; h < hours; ++h) {
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            values.clear();
            for (const PlayerResult& p : players) {
                // A player with a shorter run is left out of the later hours, not counted as zero.
                // At least one player has each hour, so the list is never empty here.
                if (h < p.hours.size()) values.push_back(p.hours[h][c]);
            }
            // PercentilesOf sorts its own copy, so the buffer can be refilled for the next column.
            out[h][c] = PercentilesOf(values);
        }
    }
    return out;
}

// Hours from the first start until each level, over the players; a player
// who never got there counts as "never".
std::vector<Percentiles> LevelPercentiles(const std::vector<PlayerResult>& players,
                                          std::vector<double> PlayerResult::*list, double firstStart)
{
    // The lists are indexed by level itself. Entry 0 is skipped below, so the result's element 0
    // stands for level 1.
    std::size_t levels = 0;
    for (const PlayerResult& p : players) levels = std::max(levels, (p.*list).size());
    std::vector<Percentiles> out;
    for (std::size_t level = 1; level < levels; ++level) {
        std::vector<double> values;
        for (const PlayerResult& p : players) {
            const auto& hours = p.*list;
            // A list too short for the level and a negative entry both mean not reached. A level
            // reached at hour 20 by a player starting at hour 8 counts as 12. Everyone contributes
            // a value: if 4 of 10 players reach a level, the 10th percentile is a real time but
            // the median is infinity.
            values.push_back(level < hours.size() && hours[level] >= 0 ? hours[level] - firstStart : kNever);
        }
        out.push_back(PercentilesOf(values));
    }
    return out;
}

// Calls perDay once for each player and keeps the lists, then takes the percentiles across players
// day by day. Element 0 is day 1, and a player whose list is shorter is left out of the later
// days.
std::vector<Percentiles> DailyPercentiles(const std::vector<PlayerResult>& players,
                                          const std::function<std::vector<double>(const PlayerResult&)>& perDay)
{
    std::vector<std::vector<double>> byPlayer;
    std::size_t days = 0;
    for (const PlayerResult& p : players) {
        byPlayer.push_back(perDay(p));
        days = std::max(days, byPlayer.back().size());
    }
    std::vector<Percentiles> out;
    for (std::size_t d = 0; d < days; ++d) {
        std::vector<double> values;
        for (const auto& list : byPlayer) {
            if (d < list.size()) values.push_back(list[d]);
        }
        out.push_back(PercentilesOf(values));
    }
    return out;
}

void WriteCsv(const std::filesystem::path& file, const std::vector<std::array<Percentiles, ColumnCount>>& hours,
              bool withBands, double firstStart)
{
    std::ofstream out(file);
    out << "hour,day,hours_from_first_start";
    for (const std::string_view name : ColumnNames) {
        out << "," << name;
        // The order median, 10th, 90th must stay the same as in the rows below, or figures land
        // under the wrong heading.
        if (withBands) out << "," << name << "_p10," << name << "_p90";
    }
    out << "\n";
    for (std::size_t h = 0; h < hours.size(); ++h) {
        // Row 24 is hour 25 of day 2, by whole-number division. With a first start at hour 8 its
        // last figure is 25 - 8 = 17.0, while the hours before the start come out negative.
        out << h + 1 << "," << h / 24 + 1 << "," << Hours(static_cast<double>(h + 1) - firstStart);
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            const Percentiles& p = hours[h][c];
            const Unit unit = UnitOf(ColumnNames[c]);
            out << "," << Figure(p.p50, unit);
            if (withBands) out << "," << Figure(p.p10, unit) << "," << Figure(p.p90, unit);
        }
        out << "\n";
    }
    Check(out, file);
}

// Point i sits at (i + 1) * xScale. With a scale of 1/24 hourly row 23 lands at day 1, the same
// place as the first entry of a daily list with scale 1. Without bands the low and high lists stay
// empty.
PlotSeries Series(std::string name, std::string color, const std::vector<Percentiles>& values, double xScale,
                  bool withBands)
{
    PlotSeries s{std::move(name), std::move(color), {}, {}, {}, {}};
    for (std::size_t i = 0; i < values.size(); ++i) {
        s.x.push_back(static_cast<double>(i + 1) * xScale);
        s.y.push_back(values[i].p50);
        if (withBands) {
            s.low.push_back(values[i].p10);
            s.high.push_back(values[i].p90);
        }
    }
    return s;
}

// Column serves directly as the array index here, and WriteCsv pairs the same index with
// ColumnNames, so the enumeration and the names must keep one order.
std::vector<Percentiles> ColumnOf(const std::vector<std::array<Percentiles, ColumnCount>>& hours, Column c)
{
    std::vector<Percentiles> out;
    out.reserve(hours.size());
    for (const auto& row : hours) out.push_back(row[c]);
    return out;
}

// The cat, cattery and fish curves come from hourly rows and the others from daily lists; both are
// drawn over days. The first of each pair below becomes part of the file name, so a profile called
// "a" gives "a-best-cat.svg".
void WritePlots(const std::filesystem::path& outDir, const std::string& name,
                const std::vector<std::array<Percentiles, ColumnCount>>& hours, const std::vector<Percentiles>& videos,
                const std::vector<Percentiles>& yuan, const std::vector<Percentiles>& withdrawn,
                const std::vector<Percentiles>& idle, bool withBands)
{
    const double perDay = 1.0 / 24;
    const std::string band = withBands ? " (median, dashed: 10th and 90th percentiles)" : "";
    const std::vector<std::pair<std::string, Plot>> plots{
        {"best-cat",
         {name + ": best cat level" + band,
          "day",
          "cat level",
          false,
          {Series("cat level", "#1f77b4", ColumnOf(hours, CatLevel), perDay, withBands),
           Series("cattery level", "#2ca02c", ColumnOf(hours, CatteryLevel), perDay, withBands)}}},
        {"fish-per-sec",
         {name + ": fish per second" + band,
          "day",
          "fish per second",
          true,
          {Series("fish/s", "#ff7f0e", ColumnOf(hours, FishPerSec), perDay, withBands)}}},
        {"videos-per-day",
         {name + ": reward videos watched per day" + band,
          "day",
          "videos",
          false,
          {Series("videos", "#9467bd", videos, 1, withBands)}}},
        {"yuan-per-day",
         {name + ": yuan earned per day" + band,
          "day",
          "yuan",
          false,
          {Series("yuan", "#d62728", yuan, 1, withBands)}}},
        {"idle-share-per-day",
         {name + ": play time with nothing to do, per day" + band,
          "day",
          "share",
          false,
          {Series("nothing to do", "#7f7f7f", idle, 1, withBands)}}},
        {"withdrawn-per-day",
         {name + ": yuan withdrawn per day" + band,
          "day",
          "yuan",
          false,
          {Series("withdrawn", "#8c564b", withdrawn, 1, withBands)}}},
    };
    for (const auto& [suffix, plot] : plots) {
        const std::filesystem::path file = outDir / (name + "-").append(suffix).append(".svg");
        // The first plot that cannot be written ends the whole report.
        if (!WriteSvg(plot, file)) throw std::runtime_error("cannot write " + file.string());
    }
}

// A figure's table cells: the median and the 10th and 90th percentiles of
// a crowd, the one value of a single player.
std::string Cells(const Percentiles& p, const std::function<std::string(double)>& shown, bool withBands)
{
    // Each figure opens with its own separator and leaves the last cell open, so calls can be
    // chained; the caller writes the row's label before and the closing bar after.
    std::string cells = " | " + shown(p.p50);
    if (withBands) cells += " | " + shown(p.p10) + " | " + shown(p.p90);
    return cells;
}

// Gives as many heads as Cells gives cells for the same withBands, in the same order; the two must
// change together.
std::string Heads(const std::string& what, bool withBands)
{
    return withBands ? " | " + what + " (median) | 10th percentile | 90th percentile" : " | " + what;
}

// Rule(2) gives "|---|---|". The count has to be the label column plus one column per figure, or
// three per figure with bands.
std::string Rule(int columns)
{
    std::string rule = "|";
    for (int i = 0; i < columns; ++i) rule += "---|";
    return rule + "\n";
}

// The day each track was finished, over the players.
void WriteTracks(std::ofstream& out, const std::vector<PlayerResult>& players, bool withBands)
{
    out << "\n| bonus track" << Heads("finished on day", withBands) << " |\n" << Rule(withBands ? 4 : 2);
    for (std::size_t t = 0; t < TrackCount; ++t) {
        std::vector<double> days;
        days.reserve(players.size());
        for (const PlayerResult& p : players) {
            // A track missing from a player's list or marked with a negative day counts as never
            // finished, so that player still weighs in the percentiles.
            days.push_back(t < p.trackDoneDay.size() && p.trackDoneDay[t] >= 0 ? p.trackDoneDay[t] : kNever);
        }
        out << "| " << TrackNames[t]
            << Cells(
                   PercentilesOf(days), [](double v) { return Figure(v, Unit::Count); }, withBands)
            << " |\n";
    }
}

// The red points the mice brought on days 1, 7 and 30, and the first day
// the daily mouse cap was reached.
void WriteMice(std::ofstream& out, const std::vector<PlayerResult>& players, bool withBands)
{
    // The column is cumulative, so PerDay turns it into what each day brought.
    const auto mice = DailyPercentiles(players, [](const PlayerResult& p) { return PerDay(p, MouseRedPoints); });
    const auto count = [](double v) { return Figure(v, Unit::Count); };
    out << "\n| day" << Heads("red points from mice", withBands) << " |\n" << Rule(withBands ? 4 : 2);
    for (const std::size_t day : {1U, 7U, 30U}) {
        // Days beyond the run get no row: a run of 10 days shows days 1 and 7.
        if (day > mice.size()) continue;
        out << "| " << day << Cells(mice[day - 1], count, withBands) << " |\n";
    }
    std::vector<double> capDays;
    for (const PlayerResult& p : players) {
        double day = kNever;
        for (std::size_t h = 0; h < p.hours.size(); ++h) {
            // The first hour above zero decides, and the search stops there. Row 30 gives 30 / 24
            // + 1 = day 2; a player without such an hour stays at never.
            if (p.hours[h][MouseCapReached] > 0) {
                day = static_cast<double>(h / 24 + 1);
                break;
            }
        }
        capDays.push_back(day);
    }
    const Percentiles d = PercentilesOf(capDays);
    out << "\nFirst day at the daily mouse cap: " << count(d.p50);
    if (withBands) out << " (10th percentile " << count(d.p10) << ", 90th " << count(d.p90) << ")";
    out << ".\n";
}

// Element i is level i + 1, as LevelPercentiles leaves out level 0. The table runs to the highest
// level in any player's list, even if the median there is "not reached".
void WriteLevels(std::ofstream& out, const std::string& what, const std::vector<Percentiles>& levels, bool withBands)
{
    out << "\n| " << what << Heads("hours from the first start", withBands) << " |\n" << Rule(withBands ? 4 : 2);
    for (std::size_t i = 0; i < levels.size(); ++i)
        out << "| " << i + 1 << Cells(levels[i], Hours, withBands) << " |\n";
}

// The three lists must be equally long, since only the length of videos is checked before all are
// indexed. They are, because PerDay derives each from the same players' rows. The 10 columns are
// the day and three figures of three cells each.
void WriteDays(std::ofstream& out, const std::vector<Percentiles>& videos, const std::vector<Percentiles>& yuan,
               const std::vector<Percentiles>& withdrawn, bool withBands)
{
    out << "\n| day" << Heads("videos watched", withBands) << Heads("yuan earned", withBands)
        << Heads("yuan withdrawn", withBands) << " |\n"
        << Rule(withBands ? 10 : 4);
    const auto count = [](double v) { return Figure(v, Unit::Count); };
    const auto money = [](double v) { return Figure(v, Unit::Yuan); };
    for (const std::size_t day : {1U, 7U, 30U}) {
        if (day > videos.size()) continue;
        out << "| " << day << Cells(videos[day - 1], count, withBands) << Cells(yuan[day - 1], money, withBands)
            << Cells(withdrawn[day - 1], money, withBands) << " |\n";
    }
}

// Per player and day, `part` over `whole` (both cumulative columns); `empty`
// for a day without any `whole`.
std::vector<double> RatioPerDay(const PlayerResult& p, Column part, Column whole, double scale, double empty)
{
    // Both lists have one entry per full day of the same player, so one index fits both. 5400
    // seconds of play and 6 rewards at a scale of 1/60 give 15 minutes per reward.
    const std::vector<double> a = PerDay(p, part);
    const std::vector<double> b = PerDay(p, whole);
    std::vector<double> out;
    for (std::size_t d = 0; d < a.size(); ++d) out.push_back(b[d] > 0 ? a[d] / b[d] * scale : empty);
    return out;
}

// Waiting and pacing: the share of play time with nothing to do in the
// first hour of play and on days 1, 7 and 30, and the mean minutes of play
// between two rewards those days.
void WritePacing(std::ofstream& out, const std::vector<PlayerResult>& players,
                 const std::vector<std::array<Percentiles, ColumnCount>>& hours, const std::vector<Percentiles>& idle,
                 double firstStart, bool withBands)
{
    const auto perReward = DailyPercentiles(players, [](const PlayerResult& p) {
        return RatioPerDay(p, PlaySeconds, Rewards, 1.0 / 60, kNever);
    });
    const auto share = [](double v) { return Figure(v, Unit::Share); };
    // Infinity here comes from a day without rewards, so it gets words of its own instead of
    // "never".
    const auto minutes = [](double v) { return std::isinf(v) ? std::string("no reward") : Figure(v, Unit::Rate); };
    out << "\n| waiting" << Heads("share of play time with nothing to do", withBands)
        << Heads("minutes of play per reward", withBands) << " |\n"
        << Rule(withBands ? 7 : 3);
    // Rows count from 0, so a start at hour 8 picks row 8, the hour that ends at 9. The cast drops
    // any fraction.
    const auto first = static_cast<std::size_t>(firstStart);
    if (first < hours.size()) {
        // This row has no minutes per reward; the empty cells, three with bands and one without,
        // fill it up to the table's 7 or 3 columns.
        out << "| first hour of play" << Cells(hours[first][IdleShare], share, withBands)
            << (withBands ? " | | | |\n" : " | |\n");
    }
    for (const std::size_t day : {1U, 7U, 30U}) {
        if (day > idle.size()) continue;
        out << "| day " << day << Cells(idle[day - 1], share, withBands)
            << Cells(perReward[day - 1], minutes, withBands) << " |\n";
    }
}

}  // namespace

// The parameter is a copy, so sorting leaves the caller's order alone. The empty case returns
// zeros and must come first, as size() - 1 would wrap around.
Percentiles PercentilesOf(std::vector<double> values)
{
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const auto at = [&values](double q) {
        // Picks an existing value and never averages two, so infinity needs no special care. With
        // 10 values the ranks are 0.9, 4.5 and 8.1, which round to indexes 1, 5 and 8: the median
        // of an even count is the upper middle one. With one value all three are the same.
        return values[static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)))];
    };
    return {at(0.1), at(0.5), at(0.9)};
}

// Reads the running total at the last hour of each day, rows 23, 47 and so on, and subtracts the
// one before. Totals of 5 and 12 give 5 and 7. Hours after the last full day are left out, and the
// result means something only for cumulative columns.
std::vector<double> PerDay(const PlayerResult& result, Column column)
{
    std::vector<double> out;
    double before = 0;
    for (std::size_t end = 23; end < result.hours.size(); end += 24) {
        out.push_back(result.hours[end][column] - before);
        before = result.hours[end][column];
    }
    return out;
}

// Needs an existing outDir and one entry in results for each profile of the configuration, in the
// same order, as ByProfile builds them.
void WriteReport(const SimConfig& config, const ResultsByProfile& results, const std::filesystem::path& outDir)
{
    const std::filesystem::path summaryFile = outDir / "summary.md";
    std::ofstream summary(summaryFile);
    summary << "# Simulation summary\n\n"
            << "Tables: " << config.tables.string() << "; " << config.days << " days; seed " << config.seed << "; "
            << config.players << " player(s).\n\n"
            << "Hours count from each player's first start (its profile's first session on day 1); the CSV's "
               "hours_from_first_start column counts the same way.\n";
    for (std::size_t k = 0; k < config.profiles.size(); ++k) {
        const std::vector<PlayerResult>& players = results[k];
        const SimProfile& profile = config.profiles[k];
        summary << "\n## " << profile.name << " (" << players.size() << " player(s))\n";
        // A profile without players gets its heading in the summary but no tables, CSV or plots.
        if (players.empty()) continue;
        // One player's percentiles are all the same value, so the bands would only repeat it.
        const bool withBands = players.size() > 1;
        const double firstStart = FirstStartHour(profile);
        const auto hours = HourlyPercentiles(players);
        const auto videos = DailyPercentiles(players, [](const PlayerResult& p) { return PerDay(p, VideosTotal); });
        const auto yuan = DailyPercentiles(players, [](const PlayerResult& p) { return PerDay(p, YuanEarned); });
        const auto withdrawn =
            DailyPercentiles(players, [](const PlayerResult& p) { return PerDay(p, YuanWithdrawn); });
        WriteCsv(outDir / (profile.name + ".csv"), hours, withBands, firstStart);
        const auto idle = DailyPercentiles(players, [](const PlayerResult& p) {
            // A day without play counts as 0, no waiting, and still enters the percentiles.
            return RatioPerDay(p, IdleSeconds, PlaySeconds, 1, 0);
        });
        WritePlots(outDir, profile.name, hours, videos, yuan, withdrawn, idle, withBands);
        WriteLevels(summary, "cat level", LevelPercentiles(players, &PlayerResult::catLevelHour, firstStart),
                    withBands);
        WriteLevels(summary, "cattery level", LevelPercentiles(players, &PlayerResult::catteryLevelHour, firstStart),
                    withBands);
        WriteTracks(summary, players, withBands);
        WriteMice(summary, players, withBands);
        WriteDays(summary, videos, yuan, withdrawn, withBands);
        WritePacing(summary, players, hours, idle, firstStart, withBands);
    }
    Check(summary, summaryFile);
}

}  // namespace Velkgame::Sim
