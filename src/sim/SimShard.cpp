/*
 * Saves one shard of a simulated run to a folder and joins a complete set of shard folders back
 * into one result. WriteShard stores the run's identity beside the results. ReadShards loads the
 * folders through ReadOne, holds them all against the first one, and then rebuilds the
 * configuration from the stored settings and gathers the players. The checks run before the merge,
 * so a wrong set of folders is refused before any player is moved. Problems with the given folders
 * surface as SimInputError, a failed write of run.json as a runtime_error.
 */
#include "SimShard.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <fstream>
#include <map>
#include <sstream>

namespace Velkgame::Sim {
namespace {

using nlohmann::json;

constexpr const char* kRunFile = "run.json";
constexpr const char* kPlayersFile = "players.bin";

// FNV-1a over the names and bytes of the tables' files, in name order: a
// changed table makes another run.
std::string TablesFingerprint(const std::filesystem::path& dir)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // A directory iterator gives no fixed order, so without the sort the same tables could hash
    // differently on two machines.
    std::sort(files.begin(), files.end());
    std::uint64_t hash = 14695981039346656037ULL;
    const auto add = [&hash](std::string_view bytes) {
        for (const char c : bytes) {
            // The cast keeps bytes from 0x80 up in the range 128 to 255. Where char is signed they
            // would otherwise extend to 64 bits and flip the upper half of the hash.
            hash ^= static_cast<unsigned char>(c);
            hash *= 1099511628211ULL;
        }
    };
    for (const auto& file : files) {
        // Only the file name is hashed, not the folder, so equal tables in two places have equal
        // fingerprints.
        add(file.filename().string());
        std::ifstream in(file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        add(bytes.str());
    }
    // Sixteen hex digits and the terminator; the format pads with zeros, so the text has a fixed
    // length.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}

// The whole text must be one number: "3x" fails because reading stops at the x, and empty text or
// a value beyond int fails through ec. A minus sign is accepted, so callers check the range
// themselves.
bool ParseInt(std::string_view text, int& out)
{
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

// What one folder holds. The parsed run.json is kept whole because ReadShards still needs its
// identity, settings and file name.
struct ReadShard {
    json run;
    Shard shard;
    IndexedResults players;
};

ReadShard ReadOne(const std::filesystem::path& dir)
{
    ReadShard out;
    std::ifstream runFile(dir / kRunFile);
    if (!runFile) throw SimInputError(dir.string() + ": holds no shard (no " + kRunFile + ")");
    // With exceptions off, broken JSON gives a discarded value. The first at() below then throws
    // on it, so unreadable text and absent fields end in the same "damaged" message.
    out.run = json::parse(runFile, nullptr, false);
    try {
        out.shard = ParseShard(out.run.at("shard").get<std::string>());
        // The values of these two reads are dropped. They prove that both fields exist and are
        // strings, which ReadShards relies on when it fetches them outside any try block.
        out.run.at("identity").at("settings").get<std::string>();
        out.run.at("file").get<std::string>();
    } catch (const std::exception&) {
        throw SimInputError((dir / kRunFile).string() + ": damaged");
    }
    try {
        ReadResultsFile(dir / kPlayersFile, out.players);
    } catch (const std::runtime_error& e) {
        // Rethrown as the input error type, so a bad results file reaches the caller like a bad
        // run.json.
        throw SimInputError(e.what());
    }
    return out;
}

}  // namespace

Shard ParseShard(const std::string& text)
{
    Shard shard;
    const std::size_t slash = text.find('/');
    const bool read = slash != std::string::npos && ParseInt(std::string_view(text).substr(0, slash), shard.index) &&
                      ParseInt(std::string_view(text).substr(slash + 1), shard.count);
    // "2/4" passes; "0/4" and "5/4" fall outside the range, and "1/2/3" fails because "2/3" is not
    // one number. A count of at least 1 also keeps the remainder in Shard::Has from dividing by
    // zero.
    if (!read || shard.count < 1 || shard.index < 1 || shard.index > shard.count) {
        throw SimInputError("--shard needs K/N with 1 <= K <= N, not '" + text + "'");
    }
    return shard;
}

// The simulation file's path is left out, so shards started from copies of the same settings still
// match. Each call reads and hashes the table files again.
json RunIdentity(const SimConfig& config)
{
    return {{"version", CATMERGE_VERSION}, {"settings", config.settings}, {"tables", TablesFingerprint(config.tables)}};
}

void WriteShard(const std::filesystem::path& dir, const SimConfig& config, const Shard& shard,
                const IndexedResults& players)
{
    const json run{{"identity", RunIdentity(config)},
                   {"file", config.file.string()},
                   {"shard", std::to_string(shard.index) + "/" + std::to_string(shard.count)},
                   {"players", players.size()}};
    const std::filesystem::path runFile = dir / kRunFile;
    std::ofstream out(runFile);
    out << run.dump(2) << "\n";
    // Flushing first brings buffered write errors to light before the test. A stream that never
    // opened, for example because the folder does not exist, fails here too.
    if (!out.flush()) throw std::runtime_error("cannot write " + runFile.string());
    WriteResultsFile(dir / kPlayersFile, players);
}

std::pair<SimConfig, IndexedResults> ReadShards(const std::vector<std::filesystem::path>& dirs)
{
    if (dirs.empty()) throw SimInputError("no shard folders given");
    std::vector<ReadShard> shards;
    for (const auto& dir : dirs) shards.push_back(ReadOne(dir));
    // Taken after the loading loop, since a growing vector could move its elements and leave the
    // reference dangling.
    const ReadShard& first = shards.front();
    std::map<int, std::filesystem::path> seen;
    for (std::size_t i = 0; i < shards.size(); ++i) {
        const ReadShard& s = shards[i];
        const json& a = first.run["identity"];
        const json& b = s.run["identity"];
        // Compared key by key so that the message can name what differs. A key absent from one
        // side counts as null instead of throwing.
        for (const char* key : {"version", "settings", "tables"}) {
            if (a.value(key, json()) != b.value(key, json())) {
                const std::string what = std::string(key) == "version"    ? "another version of the game"
                                         : std::string(key) == "settings" ? "another simulation file"
                                                                          : "other tables";
                throw SimInputError(dirs[i].string() + " is a shard of another run than " + dirs[0].string() + " (" +
                                    what + ")");
            }
        }
        if (s.shard.count != first.shard.count) {
            throw SimInputError(dirs[i].string() + " is a shard of " + std::to_string(s.shard.count) + ", " +
                                dirs[0].string() + " of " + std::to_string(first.shard.count));
        }
        // emplace leaves an existing entry alone, so on a repeat the iterator points at the
        // earlier folder and the message can name both.
        const auto [at, fresh] = seen.emplace(s.shard.index, dirs[i]);
        if (!fresh) {
            throw SimInputError(dirs[i].string() + " and " + at->second.string() + " are both shard " +
                                std::to_string(s.shard.index) + "/" + std::to_string(s.shard.count));
        }
    }
    std::string missing;
    // The indexes are distinct by now and lie in 1 to count, so a gap is simply a number not seen.
    // Shards 1/4 and 3/4 alone give "2, 4".
    for (int k = 1; k <= first.shard.count; ++k) {
        if (seen.count(k) == 0) missing += (missing.empty() ? "" : ", ") + std::to_string(k);
    }
    if (!missing.empty()) {
        throw SimInputError("shard(s) " + missing + " of " + std::to_string(first.shard.count) + " missing");
    }

    const std::string settings = first.run["identity"]["settings"].get<std::string>();
    // The settings come from run.json, and the fingerprints above were compared as stored, so the
    // merge does not hash the tables again.
    SimConfig config = ParseSimConfig(first.run["file"].get<std::string>(), settings, TablesFolder::MayBeAbsent);
    IndexedResults players;
    for (ReadShard& s : shards) {
        for (auto& player : s.players) {
            // Shard 2/4 may hold players 1, 5, 9 and so on, as 5 % 4 is 1. The test for negatives
            // is needed besides Has: -4 % 4 is 0, which would pass for shard 1.
            if (player.first < 0 || player.first >= config.players || !s.shard.Has(player.first)) {
                throw SimInputError("a shard holds player " + std::to_string(player.first) +
                                    ", which is not one of its own");
            }
            players.push_back(std::move(player));
        }
    }
    // Shards interleave: 1/2 followed by 2/2 gives 0, 2, 4, 1, 3, 5 before sorting.
    std::sort(players.begin(), players.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // All shards can be present while one of them holds too few players; the total shows it.
    if (static_cast<int>(players.size()) != config.players) {
        throw SimInputError("the shards hold " + std::to_string(players.size()) + " players of " +
                            std::to_string(config.players));
    }
    return {std::move(config), std::move(players)};
}

}  // namespace Velkgame::Sim
