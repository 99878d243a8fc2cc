/*
 * Plays one built-in player through the tables and turns what the run never reached into warnings:
 * normal cat levels and the gears of bonus tracks. RunDeepTableCheck validates the tables first
 * and plays only those without findings, then passes the warnings to the ordinary table check for
 * output. During the run the shared log sink is replaced by a silent one.
 */
#include "SimDeepCheck.h"

#include <optional>
#include <set>
#include <string>

#include "Log.h"
#include "SimPlayer.h"
#include "SimTables.h"
#include "validate/TableValidator.h"

namespace Velkgame::Sim {
namespace {

constexpr int kCatTypeNormal = 1;
constexpr int kDays = 30;

// Built without ParseSimConfig, so none of its checks apply and edits must keep to the limits by
// hand: 6 sessions of 20 minutes use 120 of the 900 minutes from 8 to 23. Seed and player count
// stay at their default of 1.
SimConfig ActivePlayer(const std::filesystem::path& dir, int days)
{
    SimConfig config;
    config.tables = dir;
    config.days = days;
    SimProfile active;
    active.name = "active";
    active.sessionsPerDay = 6;
    active.sessionMinutes = 20;
    active.firstHour = 8;
    active.lastHour = 23;
    active.videoChance = 0.8;
    config.profiles.push_back(active);
    return config;
}

// The bonus track a withdrawal row belongs to; none for other kinds.
std::optional<std::string_view> TrackName(int cashOutType)
{
    // TrackTypes and TrackNames are read with the same index, so their order must agree.
    for (std::size_t t = 0; t < TrackCount; ++t) {
        if (static_cast<int>(TrackTypes[t]) == cashOutType) return TrackNames[t];
    }
    return std::nullopt;
}

}  // namespace

std::vector<Records::TableIssue> UnreachedInARun(const std::filesystem::path& dir, int days)
{
    const SimConfig config = ActivePlayer(dir, days);
    const SimTables tables(dir);
    // The models log at debug level on every merge.
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    const PlayerResult result = SimPlayer(config, tables, config.profiles[0], 0).Run();
    Engine::Log::SetSink({});

    std::vector<Records::TableIssue> warnings;
    const std::string who =
        " within " + std::to_string(days) + (days == 1 ? " day" : " days") + " by the built-in active player";
    for (const Records::CatTableDataItem& cat : tables.Set().cats.rows) {
        if (cat.CatType != kCatTypeNormal || cat.Lv < 1) continue;
        // The Lv check above keeps a negative level from wrapping into a huge index.
        const auto level = static_cast<std::size_t>(cat.Lv);
        // A level counts as unreached when its hour is negative or the list ends before it.
        if (level < result.catLevelHour.size() && result.catLevelHour[level] >= 0) continue;
        Tables::TableCheck::Report(warnings, tables.Set().cats.file, cat.Id, "Lv",
                                   "cat level " + std::to_string(cat.Lv) + " is not reached" + who);
    }
    const std::set<double> withdrawn(result.gearsWithdrawn.begin(), result.gearsWithdrawn.end());
    for (const Records::WithdrawTableDataItem& gear : tables.Set().withdraw.rows) {
        const std::optional<std::string_view> track = TrackName(gear.CashOutType);
        // Withdrawal rows outside the bonus tracks are skipped without a warning.
        if (!track || withdrawn.contains(gear.Id)) continue;
        Tables::TableCheck::Report(warnings, tables.Set().withdraw.file, gear.Id, "Gear",
                                   "gear " + std::to_string(gear.Gear) + " of the " + std::string(*track) +
                                       " track is not withdrawn" + who);
    }
    return warnings;
}

int RunDeepTableCheck(const std::filesystem::path& dir, std::ostream& out)
{
    // Tables with findings cannot be played; the plain check names them.
    if (!Tables::TableValidator::Validate(dir).empty()) return Tables::RunTableCheck(dir, out);
    return Tables::RunTableCheck(dir, out, UnreachedInARun(dir, kDays));
}

}  // namespace Velkgame::Sim
