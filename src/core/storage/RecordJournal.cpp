#include "storage/RecordJournal.h"

#include <unistd.h>
#include <cerrno>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "storage/AtomicFile.h"
#include "storage/Sha256.h"

namespace Velkgame::Core::RecordJournal {
namespace {

std::error_code Rename(const std::filesystem::path& from, const std::filesystem::path& to)
{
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

void RemoveAll(const std::filesystem::path& dir, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) ::unlink(AtomicFile::TempPathOf(dir / key).c_str());
    ::unlink((dir / FileName).c_str());
}

std::error_code RenameAll(const std::filesystem::path& dir, const std::vector<std::string>& keys)
{
    for (const std::string& key : keys) {
        const std::filesystem::path record = dir / key;
        const std::filesystem::path temp = AtomicFile::TempPathOf(record);
        // Already renamed before the kill.
        if (!std::filesystem::exists(std::filesystem::symlink_status(temp))) continue;
        if (auto error = Rename(temp, record)) return error;
    }
    // The renames must survive a power cut before the journal goes.
    if (auto error = AtomicFile::SyncDirectory(dir)) return error;
    ::unlink((dir / FileName).c_str());
    return {};
}

}  // namespace

std::error_code Commit(const std::filesystem::path& dir, const std::map<std::string, std::string>& records)
{
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    if (error) return error;
    std::vector<std::string> keys;
    nlohmann::json journal = nlohmann::json::array();
    for (const auto& [key, text] : records) {
        keys.push_back(key);
        journal.push_back({{"key", key}, {"sha256", Sha256Hex(text)}});
    }
    // Everything is written before anything is synced: on a journalling
    // file system the first sync then carries them all.
    for (const auto& [key, text] : records) {
        if ((error = AtomicFile::WriteTemp(AtomicFile::TempPathOf(dir / key), text, false))) break;
    }
    if (!error) error = AtomicFile::WriteTemp(dir / FileName, journal.dump(), false);
    for (std::size_t i = 0; !error && i < keys.size(); ++i)
        error = AtomicFile::SyncFile(AtomicFile::TempPathOf(dir / keys[i]));
    // The journal is the commit point: once it is whole on the device, every
    // new record counts as written.
    if (!error) error = AtomicFile::SyncFile(dir / FileName);
    if (error) {
        RemoveAll(dir, keys);
        return error;
    }
    return RenameAll(dir, keys);
}

std::error_code RollForward(const std::filesystem::path& dir)
{
    std::error_code error;
    std::optional<std::string> text = AtomicFile::Read(dir / FileName, error);
    // No folder (or a file where a parent should be) holds no journal either.
    if (error == std::errc::not_a_directory) return {};
    if (error) return error;
    if (!text) return {};
    const nlohmann::json journal = nlohmann::json::parse(*text, nullptr, false);
    std::vector<std::string> keys;
    bool whole = journal.is_array();
    for (std::size_t i = 0; whole && i < journal.size(); ++i) {
        const nlohmann::json& entry = journal[i];
        whole = entry.is_object() && entry.contains("key") && entry["key"].is_string() && entry.contains("sha256") &&
                entry["sha256"].is_string() && IsRecordName(entry["key"].get<std::string>());
        if (!whole) break;
        const std::string key = entry["key"].get<std::string>();
        const std::string sha256 = entry["sha256"].get<std::string>();
        // Each new text is either still beside its record or already in place.
        whole = Holds(AtomicFile::TempPathOf(dir / key), sha256) || Holds(dir / key, sha256);
        keys.push_back(key);
    }
    // A journal cut short, or new texts that never reached the device: the
    // batch did not commit, and every old record stays.
    if (!whole) {
        RemoveAll(dir, keys);
        return {};
    }
    return RenameAll(dir, keys);
}

}  // namespace Velkgame::Core::RecordJournal
