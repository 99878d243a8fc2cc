/*
 * Turns the JSON settings of a simulation into a SimConfig, stopping at the first fault with a
 * SimInputError that gives file, line and column. LoadSimConfig reads the file and hands its text
 * to ParseSimConfig, which uses one ObjectReader for the root and another for each profile. A
 * reader remembers the keys it was asked for, so Finish() has to come after all reads of that
 * object. Keys absent from the file keep the defaults of the structs, except `tables` and
 * `profiles`, which are required. The last two functions derive a profile's starting hour and a
 * player's profile from the finished configuration.
 */
#include "SimConfig.h"

#include <cctype>
#include <fstream>
#include <limits>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "JsonPositions.h"

namespace Velkgame::Sim {
namespace {

using nlohmann::json;

// Levenshtein distance, for "did you mean".
std::size_t Distance(const std::string& a, const std::string& b)
{
    // One row is enough: after round i, row[j] is the distance between the first i characters of
    // `a` and the first j of `b`. It starts as the distance from an empty text, which is j
    // insertions.
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, since the next column needs it as its diagonal.
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

// The text of a value as the file holds it, shortened.
std::string Shown(const json& value)
{
    std::string text = value.dump();
    // 37 characters and three dots keep the result within 40.
    if (text.size() > 40) text = text.substr(0, 37) + "...";
    return text;
}

// The parser names the byte after the token it could not take; a reader
// looks for where that token starts.
std::size_t TokenStart(std::string_view text, std::size_t after)
{
    // Past the end: the text stops too early.
    if (after > text.size()) return text.size();
    // `after` counts the bytes read, so the token's last character is at after - 1.
    std::size_t i = after;
    if (i == 0) return 0;
    --i;
    // At a closing quote, walk back to the opening one, passing over quotes that follow a
    // backslash. In {"a" "b"} with `after` 8, the walk starts at index 7 and returns 5, the quote
    // before b.
    if (text[i] == '"') {
        while (i > 0 && !(text[i - 1] == '"' && (i < 2 || text[i - 2] != '\\'))) --i;
        return i > 0 ? i - 1 : 0;
    }
    // The characters of numbers and bare words. The cast matters because isalnum is undefined for
    // negative char values.
    const auto word = [&](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-' || c == '+';
    };
    if (!word(text[i])) return i;
    while (i > 0 && word(text[i - 1])) --i;
    // For [1 23] with `after` 5 this is 3, where 23 begins.
    return i;
}

// The source of every message: the file and where in it a path stands.
class Source {
public:
    Source(std::filesystem::path file, std::string_view text) : _file(std::move(file)), _positions(text) {}

    // Never returns, so callers may use a value right after the check that would have failed. An
    // empty path stands for the root and adds no key to the message.
    [[noreturn]] void Fail(const std::string& path, const std::string& what) const
    {
        const Engine::TextPosition at = _positions.Of(path);
        throw SimInputError(_file.string() + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) + ": " +
                            (path.empty() ? "" : path + ": ") + what);
    }

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
    Engine::JsonPositions _positions;
};

// Reads the members of one object, each checked for its type and range;
// Finish() refuses the members no one asked for.
class ObjectReader {
public:
    // Keeps references to `source` and `object`, so both must outlive the reader.
    ObjectReader(const Source& source, const json& object, std::string path)
        : _source(source), _object(object), _path(std::move(path))
    {
        // Checked first because the lookups and Finish() treat the value as an object.
        if (!_object.is_object()) _source.Fail(_path, "expected an object, found " + Shown(_object));
    }

    std::string PathOf(const char* key) const { return _path.empty() ? key : _path + "." + key; }

    // Whole numbers from `low` to `high`.
    template <class T>
    void Whole(const char* key, T& value, long long low, long long high, const std::string& range)
    {
        const json* v = Find(key);
        if (!v) return;
        // A number written with a fraction, such as 3.0, is refused even when its value is whole.
        if (!v->is_number_integer())
            _source.Fail(PathOf(key), "expected a whole number " + range + ", found " + Shown(*v));
        // The sign is settled first because the library stores non-negative integers as unsigned.
        // Those beyond the long long range are capped at its maximum, so 18446744073709551615
        // fails the upper limit instead of turning into -1.
        const bool negative = v->is_number_unsigned() ? false : v->get<long long>() < 0;
        const long long n =
            negative ? v->get<long long>()
                     : static_cast<long long>(std::min<unsigned long long>(v->get<unsigned long long>(),
                                                                           std::numeric_limits<long long>::max()));
        if (n < low || n > high) _source.Fail(PathOf(key), "must be " + range + ", found " + Shown(*v));
        // The cast loses nothing as long as the caller's limits fit T.
        value = static_cast<T>(n);
    }

    // Numbers for which `ok` holds.
    void Number(const char* key, double& value, bool (*ok)(double), const std::string& range)
    {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_number()) _source.Fail(PathOf(key), "expected a number " + range + ", found " + Shown(*v));
        // `ok` is a plain function pointer, so the lambdas passed in cannot capture anything.
        if (!ok(v->get<double>())) _source.Fail(PathOf(key), "must be " + range + ", found " + Shown(*v));
        value = v->get<double>();
    }

    void Flag(const char* key, bool& value)
    {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_boolean()) _source.Fail(PathOf(key), "expected true or false, found " + Shown(*v));
        value = v->get<bool>();
    }

    // An empty string is accepted here; callers that need content check for it themselves.
    void Text(const char* key, std::string& value, const std::string& what)
    {
        const json* v = Find(key);
        if (!v) return;
        if (!v->is_string()) _source.Fail(PathOf(key), "expected " + what + ", found " + Shown(*v));
        value = v->get<std::string>();
    }

    // The array `key`, else a failure.
    const json& Array(const char* key, const std::string& what)
    {
        const json* v = Find(key);
        // A missing key has no position of its own, so the message points at the object that
        // should hold it.
        if (!v) _source.Fail(_path, "\"" + std::string(key) + "\" is missing: expected " + what);
        if (!v->is_array() || v->empty()) _source.Fail(PathOf(key), "expected " + what + ", found " + Shown(*v));
        return *v;
    }

    // Refuses the first key that no read asked for. Called too early, it would refuse valid keys
    // that were still to be read.
    void Finish() const
    {
        for (const auto& [key, value] : _object.items()) {
            if (_known.count(key) != 0) continue;
            std::string best;
            std::size_t bestDistance = 3;  // more edits than two is another word
            for (const std::string& known : _known) {
                const std::size_t d = Distance(key, known);
                // Strictly less, so of equally close names the first in alphabetical order is
                // suggested.
                if (d < bestDistance) {
                    bestDistance = d;
                    best = known;
                }
            }
            _source.Fail(PathOf(key.c_str()),
                         "unknown key" + (best.empty() ? std::string() : " (did you mean " + best + "?)"));
        }
    }

private:
    const json* Find(const char* key)
    {
        // Recorded even if the file lacks the key, so that a misspelt one can be matched to it.
        _known.insert(key);
        const auto it = _object.find(key);
        return it == _object.end() ? nullptr : &*it;
    }

    const Source& _source;
    const json& _object;
    std::string _path;
    std::set<std::string> _known;
};

constexpr long long kMaxInt = std::numeric_limits<int>::max();

SimProfile ReadProfile(const Source& source, const json& object, std::size_t index)
{
    const std::string path = "profiles[" + std::to_string(index) + "]";
    ObjectReader r(source, object, path);
    SimProfile p;
    // Default names count from 1 while paths count from 0: profiles[0] becomes "profile1".
    p.name = "profile" + std::to_string(index + 1);
    r.Text("name", p.name, "a plain file name");
    // The name has to work as a single path component, so separators and the two directory names
    // are refused.
    if (p.name.empty() || p.name.find_first_of("/\\") != std::string::npos || p.name == "." || p.name == "..") {
        source.Fail(r.PathOf("name"), "must be a plain file name, found \"" + p.name + "\"");
    }
    r.Number(
        "share", p.share, [](double v) { return v > 0; }, "above 0");
    r.Whole("sessionsPerDay", p.sessionsPerDay, 0, 1440, "from 0 to 1440");
    r.Number(
        "sessionMinutes", p.sessionMinutes, [](double v) { return v > 0 && v <= 1440; }, "above 0, at most 1440");
    r.Whole("firstHour", p.firstHour, 0, 23, "from 0 to 23");
    r.Whole("lastHour", p.lastHour, 1, 24, "from 1 to 24");
    // Checked after both reads because either hour may be a default: a lastHour of 8 alone passes
    // its own range but fails against the default firstHour of 8.
    if (p.firstHour >= p.lastHour) {
        source.Fail(r.PathOf("lastHour"), "must be after firstHour (" + std::to_string(p.firstHour) + "), found " +
                                              std::to_string(p.lastHour));
    }
    // With the defaults, 5 sessions of 20 minutes take 100 of the 840 minutes between 8 and 22; 50
    // sessions would need 1000 and be refused.
    if (p.sessionsPerDay * p.sessionMinutes > (p.lastHour - p.firstHour) * 60.0) {
        source.Fail(r.PathOf("sessionMinutes"), "the sessions of a day do not fit between firstHour and lastHour");
    }
    r.Number(
        "videoChance", p.videoChance, [](double v) { return v >= 0 && v <= 1; }, "from 0 to 1");
    r.Number(
        "actionSeconds", p.actionSeconds, [](double v) { return v >= 1; }, "at least 1");
    r.Flag("buys", p.buys);
    r.Flag("merges", p.merges);
    r.Flag("sellsWhenFull", p.sellsWhenFull);
    r.Flag("boosters", p.boosters);
    r.Flag("luckyCat", p.luckyCat);
    r.Flag("wildCat", p.wildCat);
    r.Flag("redPackets", p.redPackets);
    r.Flag("claimsTasks", p.claimsTasks);
    r.Flag("spins", p.spins);
    r.Flag("draws", p.draws);
    r.Whole("trackVideosPerSession", p.trackVideosPerSession, 0, kMaxInt, "of 0 or more");
    r.Flag("withdraws", p.withdraws);
    r.Finish();
    return p;
}

}  // namespace

SimConfig ParseSimConfig(const std::filesystem::path& file, std::string_view text, TablesFolder folder)
{
    const Source source(file, text);
    json root;
    try {
        root = json::parse(text);
    } catch (const json::parse_error& e) {
        // The library's own wording of the fault, without its position prefix.
        std::string why = e.what();
        const std::size_t colon = why.find(": ");
        if (colon != std::string::npos) why = why.substr(colon + 2);
        // Text that did not parse has no key paths, so the position comes from the byte offset.
        const Engine::TextPosition at = Engine::JsonPositions::At(text, TokenStart(text, e.byte));
        throw SimInputError(file.string() + ":" + std::to_string(at.line) + ":" + std::to_string(at.column) +
                            ": not JSON: " + why);
    }
    ObjectReader r(source, root, "");
    SimConfig config;
    config.file = file;
    config.settings = root.dump();
    std::string tables;
    r.Text("tables", tables, "the tables' folder");
    // Catches both a missing key and an empty string, since `tables` starts out empty.
    if (tables.empty()) source.Fail("tables", "names no folder: the tables' folder is required");
    // A relative folder is resolved against the settings file, not the working directory: "Tables"
    // in conf/run.json means conf/Tables.
    config.tables =
        std::filesystem::path(tables).is_absolute() ? std::filesystem::path(tables) : file.parent_path() / tables;
    if (folder == TablesFolder::MustExist && !std::filesystem::is_directory(config.tables)) {
        source.Fail("tables", "no such folder: " + config.tables.string());
    }
    r.Whole("days", config.days, 1, 365, "from 1 to 365");
    r.Whole("seed", config.seed, 0, std::numeric_limits<unsigned>::max(), "from 0 to 4294967295");
    r.Whole("players", config.players, 1, 10'000'000, "from 1 to 10000000");
    const json& profiles = r.Array("profiles", "a non-empty array of profiles");
    // Done before the profiles are read, so an unknown key at the root is reported ahead of faults
    // inside a profile.
    r.Finish();
    for (std::size_t i = 0; i < profiles.size(); ++i) {
        config.profiles.push_back(ReadProfile(source, profiles[i], i));
        for (std::size_t j = 0; j < i; ++j) {
            // Default names take part too: a first profile named "profile2" collides with an
            // unnamed second one.
            if (config.profiles[i].name == config.profiles[j].name) {
                source.Fail("profiles[" + std::to_string(i) + "].name",
                            "two profiles are named \"" + config.profiles[i].name + "\"");
            }
        }
    }
    return config;
}

SimConfig LoadSimConfig(const std::filesystem::path& file)
{
    // Binary mode leaves line endings untouched, so byte offsets match the file.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw SimInputError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << in.rdbuf();
    return ParseSimConfig(file, text.str());
}

double FirstStartHour(const SimProfile& profile)
{
    // The sessions spread from firstHour on; the first starts right there.
    return profile.firstHour;
}

// Needs at least one profile and one player, which ParseSimConfig ensures. Shares are weights and
// need not add up to 1: with shares 3 and 1 and four players, the places are 0.5, 1.5, 2.5 and
// 3.5, so the first three players get profile 0 and the last gets profile 1.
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
    // Reached when the place is not below the total, as for an index at or beyond `players`.
    return config.profiles.size() - 1;
}

}  // namespace Velkgame::Sim
