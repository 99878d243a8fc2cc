#include "SimDeepCheck.h"

#include <string>

#include "Log.h"
#include "SimPlayer.h"
#include "SimTables.h"
#include "validate/TableValidator.h"

namespace Velkgame::Sim {
namespace {

constexpr int kCatTypeNormal = 1;
constexpr int kDays = 30;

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
        const auto level = static_cast<std::size_t>(cat.Lv);
        if (level < result.catLevelHour.size() && result.catLevelHour[level] >= 0) continue;
        Tables::TableCheck::Report(warnings, tables.Set().cats.file, cat.Id, "Lv",
                                   "cat level " + std::to_string(cat.Lv) + " is not reached" + who);
    }
    for (std::size_t t = 0; t < TrackCount; ++t) {
        if (t < result.trackDoneDay.size() && result.trackDoneDay[t] >= 0) continue;
        Tables::TableCheck::Report(warnings, tables.Set().withdraw.file, std::nullopt, "",
                                   "the " + std::string(TrackNames[t]) + " track's last gear is not withdrawn" + who);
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
