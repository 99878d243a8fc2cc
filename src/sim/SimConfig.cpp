#include "SimConfig.h"

#include <fstream>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Velkgame::Sim {
namespace {

using nlohmann::json;

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what)
{
    throw std::runtime_error(file.string() + ": " + what);
}

// The value of `key` in `object` (kept at `value` when absent), checked.
template <class T>
void Read(const std::filesystem::path& file, const json& object, const std::string& where, const char* key, T& value)
{
    const auto it = object.find(key);
    if (it == object.end()) return;
    try {
        value = it->get<T>();
    } catch (const json::exception&) {
        Fail(file, where + "\"" + key + "\" has the wrong type");
    }
}

void Require(const std::filesystem::path& file, bool ok, const std::string& what)
{
    if (!ok) Fail(file, what);
}

SimProfile ReadProfile(const std::filesystem::path& file, const json& object, std::size_t index)
{
    const std::string where = "profiles[" + std::to_string(index) + "].";
    if (!object.is_object()) Fail(file, where.substr(0, where.size() - 1) + " is not an object");
    SimProfile p;
    p.name = "profile" + std::to_string(index + 1);
    Read(file, object, where, "name", p.name);
    Read(file, object, where, "share", p.share);
    Read(file, object, where, "sessionsPerDay", p.sessionsPerDay);
    Read(file, object, where, "sessionMinutes", p.sessionMinutes);
    Read(file, object, where, "firstHour", p.firstHour);
    Read(file, object, where, "lastHour", p.lastHour);
    Read(file, object, where, "videoChance", p.videoChance);
    Read(file, object, where, "actionSeconds", p.actionSeconds);
    Read(file, object, where, "buys", p.buys);
    Read(file, object, where, "merges", p.merges);
    Read(file, object, where, "sellsWhenFull", p.sellsWhenFull);
    Read(file, object, where, "boosters", p.boosters);
    Read(file, object, where, "luckyCat", p.luckyCat);
    Read(file, object, where, "wildCat", p.wildCat);
    Read(file, object, where, "redPackets", p.redPackets);
    Read(file, object, where, "claimsTasks", p.claimsTasks);
    Read(file, object, where, "spins", p.spins);
    Read(file, object, where, "draws", p.draws);
    Read(file, object, where, "trackVideosPerSession", p.trackVideosPerSession);
    Read(file, object, where, "withdraws", p.withdraws);
    Require(file, !p.name.empty() && p.name.find_first_of("/\\") == std::string::npos,
            where + "\"name\" must be a plain file name");
    Require(file, p.share > 0, where + "\"share\" must be above 0");
    Require(file, p.sessionsPerDay >= 0, where + "\"sessionsPerDay\" must not be negative");
    Require(file, p.sessionMinutes > 0, where + "\"sessionMinutes\" must be above 0");
    Require(file, p.firstHour >= 0 && p.lastHour <= 24 && p.firstHour < p.lastHour,
            where + R"("firstHour" and "lastHour" must satisfy 0 <= firstHour < lastHour <= 24)");
    Require(file, p.sessionsPerDay * p.sessionMinutes <= (p.lastHour - p.firstHour) * 60.0,
            where + "the sessions of a day do not fit between firstHour and lastHour");
    Require(file, p.videoChance >= 0 && p.videoChance <= 1, where + "\"videoChance\" must be from 0 to 1");
    Require(file, p.trackVideosPerSession >= 0, where + "\"trackVideosPerSession\" must not be negative");
    Require(file, p.actionSeconds >= 1, where + "\"actionSeconds\" must be at least 1");
    return p;
}

}  // namespace

SimConfig LoadSimConfig(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) Fail(file, "cannot be read");
    json root = json::parse(in, nullptr, false);
    if (root.is_discarded()) Fail(file, "is not JSON");
    if (!root.is_object()) Fail(file, "is not a JSON object");

    SimConfig config;
    std::string tables;
    Read(file, root, "", "tables", tables);
    Require(file, !tables.empty(), "\"tables\" names no folder");
    config.tables =
        std::filesystem::path(tables).is_absolute() ? std::filesystem::path(tables) : file.parent_path() / tables;
    Read(file, root, "", "days", config.days);
    Read(file, root, "", "seed", config.seed);
    Read(file, root, "", "players", config.players);
    Require(file, config.days >= 1 && config.days <= 365, "\"days\" must be from 1 to 365");
    Require(file, config.players >= 1, "\"players\" must be at least 1");

    const auto profiles = root.find("profiles");
    Require(file, profiles != root.end() && profiles->is_array() && !profiles->empty(),
            "\"profiles\" must be a non-empty array");
    for (std::size_t i = 0; i < profiles->size(); ++i) config.profiles.push_back(ReadProfile(file, (*profiles)[i], i));
    for (std::size_t i = 0; i < config.profiles.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            Require(file, config.profiles[i].name != config.profiles[j].name,
                    "two profiles are named \"" + config.profiles[i].name + "\"");
        }
    }
    return config;
}

std::size_t ProfileOfPlayer(const SimConfig& config, int index)
{
    double total = 0;
    for (const SimProfile& p : config.profiles) total += p.share;
    // The player's place among all players, as a fraction; the first
    // profiles whose cumulative share covers it takes the player.
    const double place = (index + 0.5) / config.players * total;
    double cumulative = 0;
    for (std::size_t i = 0; i < config.profiles.size(); ++i) {
        cumulative += config.profiles[i].share;
        if (place < cumulative) return i;
    }
    return config.profiles.size() - 1;
}

}  // namespace Velkgame::Sim
