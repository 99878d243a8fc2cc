#include "core/storage/RecordJournal.h"

#include <cerrno>
#include <cstdio>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/storage/AtomicFile.h"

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

std::error_code RenameAll(const std::filesystem::path& dir, const nlohmann::json& keys)
{
    for (const auto& key : keys) {
        if (!key.is_string() || !IsRecordName(key.get<std::string>())) continue;
        const std::filesystem::path record = dir / key.get<std::string>();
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
    nlohmann::json keys = nlohmann::json::array();
    for (const auto& [key, text] : records) {
        error = AtomicFile::WriteTemp(AtomicFile::TempPathOf(dir / key), text, true);
        if (error) {
            for (const auto& [written, unused] : records) ::unlink(AtomicFile::TempPathOf(dir / written).c_str());
            return error;
        }
        keys.push_back(key);
    }
    // The journal is the commit point: once it is whole on the device, every
    // new record counts as written.
    error = AtomicFile::Write(dir / FileName, keys.dump(), true);
    if (!error) error = AtomicFile::SyncDirectory(dir);
    if (error) {
        ::unlink((dir / FileName).c_str());
        for (const auto& [key, unused] : records) ::unlink(AtomicFile::TempPathOf(dir / key).c_str());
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
    nlohmann::json keys = nlohmann::json::parse(*text, nullptr, false);
    // The journal is written whole or not at all; anything else names nothing to finish.
    if (!keys.is_array()) {
        ::unlink((dir / FileName).c_str());
        return {};
    }
    return RenameAll(dir, keys);
}

}  // namespace Velkgame::Core::RecordJournal
