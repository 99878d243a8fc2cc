#include "SimReport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>

#include "SvgPlot.h"

namespace Velkgame::Sim {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

std::string Text(double value)
{
    if (std::isinf(value)) return "never";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.6g", value);
    return buffer;
}

std::string Hours(double value)
{
    if (std::isinf(value)) return "not reached";
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f", value);
    return buffer;
}

void Check(const std::ofstream& out, const std::filesystem::path& file)
{
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

// The percentiles of every column at every hour over the players.
std::vector<std::array<Percentiles, ColumnCount>> HourlyPercentiles(const std::vector<PlayerResult>& players)
{
    std::size_t hours = 0;
    for (const PlayerResult& p : players) hours = std::max(hours, p.hours.size());
    std::vector<std::array<Percentiles, ColumnCount>> out(hours);
    std::vector<double> values;
    for (std::size_t h = 0; h < hours; ++h) {
        for (std::size_t c = 0; c < ColumnCount; ++c) {
            values.clear();
            for (const PlayerResult& p : players) {
                if (h < p.hours.size()) values.push_back(p.hours[h][c]);
            }
            out[h][c] = PercentilesOf(values);
        }
    }
    return out;
}

// Hours until each level, over the players; a player who never got there
// counts as "never".
std::vector<Percentiles> LevelPercentiles(const std::vector<PlayerResult>& players,
                                          std::vector<double> PlayerResult::*list)
{
    std::size_t levels = 0;
    for (const PlayerResult& p : players) levels = std::max(levels, (p.*list).size());
    std::vector<Percentiles> out;
    for (std::size_t level = 1; level < levels; ++level) {
        std::vector<double> values;
        for (const PlayerResult& p : players) {
            const auto& hours = p.*list;
            values.push_back(level < hours.size() && hours[level] >= 0 ? hours[level] : kNever);
        }
        out.push_back(PercentilesOf(values));
    }
    return out;
}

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
              bool withBands)
{
    std::ofstream out(file);
    out << "hour,day";
    for (const std::string_view name : ColumnNames) {
        out << "," << name;
        if (withBands) out << "," << name << "_p10," << name << "_p90";
    }
    out << "\n";
    for (std::size_t h = 0; h < hours.size(); ++h) {
        out << h + 1 << "," << h / 24 + 1;
        for (const Percentiles& p : hours[h]) {
            out << "," << Text(p.p50);
            if (withBands) out << "," << Text(p.p10) << "," << Text(p.p90);
        }
        out << "\n";
    }
    Check(out, file);
}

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

std::vector<Percentiles> ColumnOf(const std::vector<std::array<Percentiles, ColumnCount>>& hours, Column c)
{
    std::vector<Percentiles> out;
    out.reserve(hours.size());
    for (const auto& row : hours) out.push_back(row[c]);
    return out;
}

void WritePlots(const std::filesystem::path& outDir, const std::string& name,
                const std::vector<std::array<Percentiles, ColumnCount>>& hours, const std::vector<Percentiles>& videos,
                const std::vector<Percentiles>& yuan, const std::vector<Percentiles>& withdrawn, bool withBands)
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
        {"withdrawn-per-day",
         {name + ": yuan withdrawn per day" + band,
          "day",
          "yuan",
          false,
          {Series("withdrawn", "#8c564b", withdrawn, 1, withBands)}}},
    };
    for (const auto& [suffix, plot] : plots) {
        const std::filesystem::path file = outDir / (name + "-").append(suffix).append(".svg");
        if (!WriteSvg(plot, file)) throw std::runtime_error("cannot write " + file.string());
    }
}

// The day each track was finished, over the players.
void WriteTracks(std::ofstream& out, const std::vector<PlayerResult>& players)
{
    out << "\n| bonus track | finished on day (median) | 10th percentile | 90th percentile |\n"
        << "|---|---|---|---|\n";
    for (std::size_t t = 0; t < TrackCount; ++t) {
        std::vector<double> days;
        days.reserve(players.size());
        for (const PlayerResult& p : players) {
            days.push_back(t < p.trackDoneDay.size() && p.trackDoneDay[t] >= 0 ? p.trackDoneDay[t] : kNever);
        }
        const Percentiles d = PercentilesOf(days);
        out << "| " << TrackNames[t] << " | " << Text(d.p50) << " | " << Text(d.p10) << " | " << Text(d.p90) << " |\n";
    }
}

// The red points the mice brought on days 1, 7 and 30, and the first day
// the daily mouse cap was reached.
void WriteMice(std::ofstream& out, const std::vector<PlayerResult>& players)
{
    const auto mice = DailyPercentiles(players, [](const PlayerResult& p) { return PerDay(p, MouseRedPoints); });
    out << "\n| day | red points from mice (median) | 10th | 90th |\n|---|---|---|---|\n";
    for (const std::size_t day : {1U, 7U, 30U}) {
        if (day > mice.size()) continue;
        const Percentiles& m = mice[day - 1];
        out << "| " << day << " | " << Text(m.p50) << " | " << Text(m.p10) << " | " << Text(m.p90) << " |\n";
    }
    std::vector<double> capDays;
    for (const PlayerResult& p : players) {
        double day = kNever;
        for (std::size_t h = 0; h < p.hours.size(); ++h) {
            if (p.hours[h][MouseCapReached] > 0) {
                day = static_cast<double>(h / 24 + 1);
                break;
            }
        }
        capDays.push_back(day);
    }
    const Percentiles d = PercentilesOf(capDays);
    out << "\nFirst day at the daily mouse cap: " << Text(d.p50) << " (10th percentile " << Text(d.p10) << ", 90th "
        << Text(d.p90) << ").\n";
}

void WriteLevels(std::ofstream& out, const std::string& what, const std::vector<Percentiles>& levels)
{
    out << "\n| " << what << " | hours from the first start (median) | 10th percentile | 90th percentile |\n"
        << "|---|---|---|---|\n";
    for (std::size_t i = 0; i < levels.size(); ++i) {
        out << "| " << i + 1 << " | " << Hours(levels[i].p50) << " | " << Hours(levels[i].p10) << " | "
            << Hours(levels[i].p90) << " |\n";
    }
}

}  // namespace

Percentiles PercentilesOf(std::vector<double> values)
{
    if (values.empty()) return {};
    std::sort(values.begin(), values.end());
    const auto at = [&values](double q) {
        return values[static_cast<std::size_t>(std::lround(q * static_cast<double>(values.size() - 1)))];
    };
    return {at(0.1), at(0.5), at(0.9)};
}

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

void WriteReport(const SimConfig& config, const ResultsByProfile& results, const std::filesystem::path& outDir)
{
    const std::filesystem::path summaryFile = outDir / "summary.md";
    std::ofstream summary(summaryFile);
    summary << "# Simulation summary\n\n"
            << "Tables: " << config.tables.string() << "; " << config.days << " days; seed " << config.seed << "; "
            << config.players << " player(s).\n";
    for (std::size_t k = 0; k < config.profiles.size(); ++k) {
        const std::vector<PlayerResult>& players = results[k];
        const std::string& name = config.profiles[k].name;
        summary << "\n## " << name << " (" << players.size() << " player(s))\n";
        if (players.empty()) continue;
        const bool withBands = players.size() > 1;
        const auto hours = HourlyPercentiles(players);
        const auto videos = DailyPercentiles(players, [](const PlayerResult& p) { return PerDay(p, VideosTotal); });
        const auto yuan = DailyPercentiles(players, [](const PlayerResult& p) { return PerDay(p, YuanEarned); });
        const auto withdrawn =
            DailyPercentiles(players, [](const PlayerResult& p) { return PerDay(p, YuanWithdrawn); });
        WriteCsv(outDir / (name + ".csv"), hours, withBands);
        WritePlots(outDir, name, hours, videos, yuan, withdrawn, withBands);
        WriteLevels(summary, "cat level", LevelPercentiles(players, &PlayerResult::catLevelHour));
        WriteLevels(summary, "cattery level", LevelPercentiles(players, &PlayerResult::catteryLevelHour));
        WriteTracks(summary, players);
        WriteMice(summary, players);
        summary << "\n| day | videos watched (median) | 10th | 90th | yuan earned (median) | 10th | 90th "
                   "| yuan withdrawn (median) | 10th | 90th |\n"
                << "|---|---|---|---|---|---|---|---|---|---|\n";
        for (const std::size_t day : {1U, 7U, 30U}) {
            if (day > videos.size()) continue;
            const Percentiles& v = videos[day - 1];
            const Percentiles& y = yuan[day - 1];
            const Percentiles& w = withdrawn[day - 1];
            summary << "| " << day << " | " << Text(v.p50) << " | " << Text(v.p10) << " | " << Text(v.p90) << " | "
                    << Text(y.p50) << " | " << Text(y.p10) << " | " << Text(y.p90) << " | " << Text(w.p50) << " | "
                    << Text(w.p10) << " | " << Text(w.p90) << " |\n";
        }
    }
    Check(summary, summaryFile);
}

}  // namespace Velkgame::Sim
