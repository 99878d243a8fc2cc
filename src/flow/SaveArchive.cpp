/*
 * Moves one user's records between local storage and a single JSON archive. A table of record
 * kinds drives both directions: Export gathers the stored text of the listed keys and wraps it
 * with a format name, version, user id and checksum, while Import accepts a file only after the
 * envelope and each record in it pass their checks. Import then works in a fixed order: copy the
 * current records aside, write the new ones as one batch, clear those the archive lacks, and read
 * everything back. Both report to the given streams and return 0 on success, 1 on failure.
 */
#include "SaveArchive.h"

#include <functional>
#include <sstream>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "CatStoData.h"
#include "ClientAccumulationData.h"
#include "ClientCurrencyInfo.h"
#include "ClientDividendManager.h"
#include "ClientTlbTaskInfo.h"
#include "Clock.h"
#include "FakeRankStoData.h"
#include "FishStoData.h"
#include "LocalWithdrawHistory.h"
#include "TaskStoData.h"
#include "audio/SettingStoData.h"
#include "feel/PlayFeelStoData.h"
#include "storage/AtomicFile.h"
#include "storage/LocalStorageKeys.h"
#include "storage/Sha256.h"
#include "storage/StorageManager.h"
#include "timer/TimerStorageData.h"

namespace Velkgame::Flow {
namespace {

using nlohmann::json;
using Keys = Core::LocalStorageKeys;

// Whether a record's JSON loads as its type; why not in `problem`.
using RecordCheck = std::function<bool(const json&, std::string_view where, std::string& problem)>;

struct RecordKind {
    // The view does not own its text, so the key it is built from must outlive the static list in
    // Kinds().
    std::string_view key;
    RecordCheck check;
};

// The check loading applies, refusing what loading would clamp: an import
// must not put in place a record loading would have to repair.
template <class T>
RecordKind Kind(std::string_view key)
{
    return {key, [](const json& record, std::string_view where, std::string& problem) {
                json clamped = record;
                // Clamping runs on a copy and serves only to count changes: a record with two
                // numbers outside their ranges is refused with "2 value(s) out of range", and the
                // record itself stays as the archive has it.
                if (const int changed = Core::ClampRecordNumbers(clamped, Core::RangesOf<T>(), where); changed > 0) {
                    problem = std::to_string(changed) + " value(s) out of range";
                    return false;
                }
                return Core::StorageManager::FromJson<T>(record, where, problem).has_value();
            }};
}

// Every record a user has, with the type it loads as.
const std::vector<RecordKind>& Kinds()
{
    // A key missing here is neither exported nor accepted on import, so a new record type needs
    // its entry. The number of entries also scales the size limit for reading an archive. Several
    // keys share one type, which is why the lookup goes by key.
    static const std::vector<RecordKind> kinds{
        Kind<Core::TimerStorageData>(Keys::TimerPrefKey),
        Kind<Core::SettingStoData>(Keys::SettingStoKey),
        Kind<Cat::FishStoData>(Keys::GoldStoKey),
        Kind<Cat::CatStoData>(Keys::CatStoKey),
        Kind<Economy::TaskStoData>(Keys::TaskStoKey),
        Kind<Economy::FakeRankStoData>(Keys::FakeRankStoKey),
        Kind<Core::PlayFeelStoData>(Keys::PlayFeelStoKey),
        Kind<Economy::ClientCurrencyInfo>(Keys::ClientCurrencyStoKey),
        Kind<Economy::ClientAccumulationData>(Keys::ClientMissionRPStoKey),
        Kind<Economy::ClientAccumulationData>(Keys::ClientNewbeeRPStoKey),
        Kind<Economy::ClientDailyLuckyWheelStoData>(Keys::ClientDailyLuckyWheelStoKey),
        Kind<Economy::ClientAccumulationData>(Keys::ClientDailyCashLotteryStoKey),
        Kind<Economy::ClientAccumulationData>(Keys::ClientDailyReceiveRPStoKey),
        Kind<Economy::ClientAccumulationData>(Keys::ClientDailySkyRPStoKey),
        Kind<Economy::ClientDividendInfo>(Keys::ClientDividendStoKey),
        Kind<Economy::ClientTlbTaskInfo>(Keys::ClientTlbCashTaskStoKey),
        Kind<Economy::ClientTlbTaskInfo>(Keys::ClientTlbDailyDrawStoKey),
        Kind<Economy::ClientTlbSignTaskInfo>(Keys::ClientTlbSignStoKey),
        Kind<Economy::ClientTlbTaskInfo>(Keys::ClientTlbSpecialDrawStoKey),
        Kind<Host::LocalWithdrawHistoryStoData>(Keys::LocalWithdrawHistoryStoKey),
    };
    return kinds;
}

// Returns null for an unknown key. The pointer stays valid because the list is static and never
// changes after it is built.
const RecordKind* KindOf(std::string_view key)
{
    for (const RecordKind& kind : Kinds()) {
        if (kind.key == key) return &kind;
    }
    return nullptr;
}

// The checksum covers the records exactly as the archive holds them.
std::string ChecksumOf(const json& records) { return Core::Sha256Hex(records.dump()); }

// The current records as texts, by key; a record that cannot be read is left out.
std::map<std::string, std::string> CurrentRecords(const std::string& userId)
{
    std::map<std::string, std::string> texts;
    for (const RecordKind& kind : Kinds()) {
        // A missing record and an empty one are treated alike: neither enters the map.
        if (auto text = Core::StorageManager::LoadFromLocalFile(userId, kind.key); text && !text->empty()) {
            texts.emplace(kind.key, std::move(*text));
        }
    }
    return texts;
}

// The archive's records, or the reason it is refused.
std::optional<json> CheckedRecords(const std::string& userId, const std::filesystem::path& file, std::string& why)
{
    // Every record at its own size limit, and no more; a FIFO or a device is refused, not waited on.
    const std::size_t maxBytes = Core::AtomicFile::MaxFileBytes * Kinds().size();
    std::error_code error;
    const std::optional<std::string> text = Core::AtomicFile::Read(file, error, maxBytes);
    // Tested before the general error below so that the message can name the limit.
    if (error == Core::AtomicFile::Refusal::TooLarge) {
        why = "is larger than " + std::to_string(maxBytes) + " bytes";
        return std::nullopt;
    }
    // Two cases meet here: a read error, which brings its own message, and no error but no text
    // either, which means the file does not exist.
    if (error || !text) {
        why = "cannot be read" + (error ? ": " + error.message() : std::string(": no such file"));
        return std::nullopt;
    }
    // The records sit two levels down: the archive, its "Records".
    std::string problem;
    const std::optional<json> parsed = Core::ParseRecordText(*text, problem, Core::MaxRecordDepth + 2);
    // A failed parse becomes a null value, which is not an object, so unparsable text and foreign
    // JSON take the same refusal; only the former adds the parser's problem.
    const json archive = parsed.value_or(json());
    if (!archive.is_object() || archive.value("Format", "") != SaveArchive::Format) {
        why = "is not a Cat Merge save archive" + (parsed ? std::string() : " (" + problem + ")");
        return std::nullopt;
    }
    const auto version = archive.find("Version");
    if (version == archive.end() || !version->is_number_integer()) {
        why = "has no format version";
        return std::nullopt;
    }
    // Only the exact version passes, and nothing is converted. With version 3 as the current one,
    // a 4 would be reported as written by a newer game and a 2 as unknown.
    if (const int v = version->get<int>(); v != SaveArchive::Version) {
        why = v > SaveArchive::Version ? "was written by a newer game (format version " + std::to_string(v) +
                                             "; this game reads version " + std::to_string(SaveArchive::Version) + ")"
                                       : "has an unknown format version " + std::to_string(v);
        return std::nullopt;
    }
    const auto records = archive.find("Records");
    const auto checksum = archive.find("Checksum");
    // The checksum is taken over the compact dump of the parsed records. The library keeps object
    // keys sorted, so the indentation Export writes and the order of keys in the file do not
    // affect it.
    if (records == archive.end() || !records->is_object() || checksum == archive.end() || !checksum->is_string() ||
        checksum->get<std::string>() != ChecksumOf(*records)) {
        why = "is damaged (its checksum does not match its records)";
        return std::nullopt;
    }
    // A backup of another player's records is not this player's save.
    if (const auto owner = archive.find("UserId"); owner == archive.end() || *owner != userId) {
        why = "belongs to another user";
        return std::nullopt;
    }
    // One unknown or damaged record refuses the whole archive, so Import never starts on part of
    // one. A known record that is absent is no error here; Import clears it from storage instead.
    for (const auto& [key, record] : records->items()) {
        const RecordKind* kind = KindOf(key);
        problem.clear();
        if (!kind) {
            why = "holds a record \"" + key + "\" this game does not know";
            return std::nullopt;
        }
        if (!kind->check(record, file.string() + ":" + key, problem)) {
            why = std::string("holds a damaged record \"").append(key).append("\": ").append(problem);
            return std::nullopt;
        }
    }
    return *records;
}

}  // namespace

int SaveArchive::Export(const std::string& userId, const std::filesystem::path& file, std::ostream& out,
                        std::ostream& err)
{
    json records = json::object();
    for (const auto& [key, text] : CurrentRecords(userId)) {
        // With exceptions turned off, bad text yields a discarded value instead of a throw, so one
        // broken record costs only itself. The export still returns 0 after the warning.
        json record = json::parse(text, nullptr, false);
        // A record the game itself would set aside is not carried along.
        if (record.is_discarded()) {
            err << "--export-save: the record \"" << key << "\" is not JSON and is left out\n";
            continue;
        }
        records[key] = std::move(record);
    }
    // The records are copied into the archive, not moved: the checksum and the count printed at
    // the end still read them afterwards.
    const json archive{{"Format", Format},
                       {"Version", Version},
                       {"UserId", userId},
                       {"Records", records},
                       {"Checksum", ChecksumOf(records)}};
    if (const std::error_code error = Core::AtomicFile::Write(file, archive.dump(1))) {
        err << "--export-save: cannot write " << file.string() << ": " << error.message() << "\n";
        return 1;
    }
    out << "exported " << records.size() << " records of " << userId << " to " << file.string() << "\n";
    return 0;
}

int SaveArchive::Import(const std::string& userId, const std::filesystem::path& file, std::ostream& out,
                        std::ostream& err)
{
    std::string why;
    const std::optional<json> records = CheckedRecords(userId, file, why);
    if (!records) {
        err << "--import-save: " << file.string() << " " << why << "; nothing was changed\n";
        return 1;
    }
    // The records being replaced are kept beside them, as a damaged record is.
    const std::map<std::string, std::string> current = CurrentRecords(userId);
    // One suffix is computed for the whole import, so all copies of a run share it and the
    // messages can name them together.
    const std::string aside = ".before-import-" + std::to_string(Engine::Clock::Now());
    // Every copy is written before the first live record changes. A failure here can therefore
    // return with the stored records untouched, though copies already made stay on disk.
    for (const auto& [key, text] : current) {
        std::filesystem::path path = Core::StorageManager::RecordPath(userId, key);
        // Appends to the file name itself, with no separator, which puts the copy in the same
        // directory as its record.
        path += aside;
        if (const std::error_code error = Core::AtomicFile::Write(path, text)) {
            err << "--import-save: cannot keep " << path.string() << ": " << error.message()
                << "; nothing was changed\n";
            return 1;
        }
    }
    std::map<std::string, std::string> texts;
    for (const auto& [key, record] : records->items()) texts.emplace(key, record.dump());
    {
        // The inner scope ends the batch before the steps below, so the read-back sees the outcome
        // of the finished batch and not writes still pending.
        Core::StorageManager::WriteBatch batch;
        for (const auto& [key, text] : texts) Core::StorageManager::SaveInLocalFile(userId, key, text);
    }
    // Makes the stored set match the archive instead of merging the two. If the user has A and B
    // and the archive holds B and C, then B and C are written above and A is cleared here.
    for (const auto& [key, text] : current) {
        if (!texts.contains(key)) Core::StorageManager::ClearUserLocalStorage(userId, key);
    }
    // The batch logs a failed commit; what counts is what is now stored.
    for (const auto& [key, text] : texts) {
        // The load gives an optional, and an empty one never equals a string, so a record that is
        // missing fails this test just like one with other text.
        if (Core::StorageManager::LoadFromLocalFile(userId, key) != text) {
            err << "--import-save: the record \"" << key << "\" could not be written; the records before the "
                << "import are kept as <key>" << aside << "\n";
            return 1;
        }
    }
    out << "imported " << texts.size() << " records into " << userId << "; the " << current.size()
        << " records they replace are kept as <key>" << aside << "\n";
    return 0;
}

}  // namespace Velkgame::Flow
