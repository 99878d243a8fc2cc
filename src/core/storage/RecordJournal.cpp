#include "storage/RecordJournal.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <random>
#include <vector>

#include <nlohmann/json.hpp>

#include "storage/AtomicFile.h"
#include "storage/DiskSteps.h"
#include "storage/RecordCheck.h"
#include "storage/Sha256.h"

namespace Velkgame::Core::RecordJournal {
namespace {

std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (auto error = DiskSteps::Announce(DiskSteps::Step::Rename, to)) return error;
    return std::rename(from.c_str(), to.c_str()) == 0 ? std::error_code{}
                                                      : std::error_code{errno, std::generic_category()};
}

// A key the journal may name: a plain file name in the directory.
bool IsRecordName(const std::string& key)
{
    return !key.empty() && key != "." && key != ".." && key.find('/') == std::string::npos &&
           key.find('\0') == std::string::npos;
}

// Whether `file` holds the text whose hash is `sha256`.
bool Holds(const std::filesystem::path& file, const std::string& sha256)
{
    std::error_code error;
    const std::optional<std::string> text = AtomicFile::Read(file, error);
    return text && Sha256Hex(*text) == sha256;
}

// A batch id: a file-name-safe word no earlier batch of this folder used.
std::string NewBatchId()
{
    static std::mt19937_64 generator{std::random_device{}()};
    static const char* digits = "0123456789abcdef";
    std::string id;
    for (std::uint64_t value = generator(); id.size() < 16; value >>= 4) id += digits[value & 15];
    return id;
}

// A batch id as a journal may carry it: hex digits only, so it cannot leave the folder.
bool IsBatchId(const std::string& id)
{
    return id.size() == 16 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

void RemoveAll(const std::filesystem::path& dir, const std::vector<std::string>& keys, const std::string& batchId)
{
    if (!batchId.empty()) {
        for (const std::string& key : keys) ::unlink(BatchTempPathOf(dir / key, batchId).c_str());
    }
    ::unlink((dir / FileName).c_str());
}

std::error_code RenameAll(const std::filesystem::path& dir, const std::vector<std::string>& keys,
                          const std::string& batchId, bool sync = true)
{
    for (const std::string& key : keys) {
        const std::filesystem::path record = dir / key;
        const std::filesystem::path temp = BatchTempPathOf(record, batchId);
        // Already renamed before the kill.
        if (!std::filesystem::exists(std::filesystem::symlink_status(temp))) continue;
        if (auto error = Rename(temp, record)) return error;
    }
    // The renames must survive a power cut before the journal goes.
    if (sync) {
        if (auto error = AtomicFile::SyncDirectory(dir)) return error;
    }
    ::unlink((dir / FileName).c_str());
    return {};
}

}  // namespace

std::filesystem::path BatchTempPathOf(const std::filesystem::path& record, const std::string& batchId)
{
    std::filesystem::path temp = record;
    temp += "." + batchId + ".tmp";
    return temp;
}

CommitResult Commit(const std::filesystem::path& dir, const std::map<std::string, std::string>& records, bool sync)
{
    using Outcome = CommitResult::Outcome;
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) return {Outcome::Failed, error};
    const std::string batchId = NewBatchId();
    std::vector<std::string> keys;
    nlohmann::json entries = nlohmann::json::array();
    for (const auto& [key, text] : records) {
        keys.push_back(key);
        entries.push_back({{"key", key}, {"sha256", Sha256Hex(text)}});
    }
    const nlohmann::json journal{{"batch", batchId}, {"records", std::move(entries)}};
    // Everything is written before anything is synced: on a journalling
    // file system the first sync then carries them all.
    for (const auto& [key, text] : records) {
        if ((error = AtomicFile::WriteTemp(BatchTempPathOf(dir / key, batchId), text, false))) break;
    }
    if (!error) error = AtomicFile::WriteTemp(dir / FileName, journal.dump(), false);
    for (std::size_t i = 0; sync && !error && i < keys.size(); ++i)
        error = AtomicFile::SyncFile(BatchTempPathOf(dir / keys[i], batchId));
    // The journal is the commit point: once it is whole on the device, every
    // new record counts as written.
    if (sync && !error) error = AtomicFile::SyncFile(dir / FileName);
    if (error) {
        RemoveAll(dir, keys, batchId);
        return {Outcome::Failed, error};
    }
    if ((error = RenameAll(dir, keys, batchId, sync))) return {Outcome::Unfinished, error};
    return {};
}

std::error_code RollForward(const std::filesystem::path& dir)
{
    std::error_code error;
    std::optional<std::string> text = AtomicFile::Read(dir / FileName, error);
    // No folder (or a file where a parent should be) holds no journal either.
    if (error == std::errc::not_a_directory) return {};
    if (error) return error;
    if (!text) return {};
    std::string problem;
    const nlohmann::json journal = ParseRecordText(*text, problem).value_or(nlohmann::json());
    // Only this game's commit form: its batch id, its list of records.
    std::string batchId;
    if (journal.is_object() && journal.contains("batch") && journal["batch"].is_string())
        batchId = journal["batch"].get<std::string>();
    if (!IsBatchId(batchId)) batchId.clear();
    const nlohmann::json* entries = journal.is_object() && journal.contains("records") ? &journal["records"] : nullptr;
    std::vector<std::string> keys;
    bool whole = !batchId.empty() && entries && entries->is_array();
    for (std::size_t i = 0; whole && i < entries->size(); ++i) {
        const nlohmann::json& entry = (*entries)[i];
        whole = entry.is_object() && entry.contains("key") && entry["key"].is_string() && entry.contains("sha256") &&
                entry["sha256"].is_string() && IsRecordName(entry["key"].get<std::string>());
        if (!whole) break;
        const std::string key = entry["key"].get<std::string>();
        const std::string sha256 = entry["sha256"].get<std::string>();
        // Each new text is either still beside its record, in a temp file
        // carrying this batch's id, or already in place.
        whole = Holds(BatchTempPathOf(dir / key, batchId), sha256) || Holds(dir / key, sha256);
        keys.push_back(key);
    }
    // A journal cut short, or new texts that never reached the device: the
    // batch did not commit, and every old record stays.
    if (!whole) {
        RemoveAll(dir, keys, batchId);
        return {};
    }
    return RenameAll(dir, keys, batchId);
}

}  // namespace Velkgame::Core::RecordJournal
