// Commits several records of one user directory all or none. Every new
// record is written and synced beside its old one (<key>.tmp), then a
// journal naming them is written and synced, then each is renamed into
// place, the directory synced and the journal removed. A kill or power cut
// before the journal leaves every old record; after it, the next start rolls
// the journal forward (RollForward), so every new record is in place.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace Velkgame::Core::RecordJournal {

// The journal's file name in a user directory; no record key has a dot.
constexpr const char* FileName = "Batch.journal";

// `records`: key -> the record's whole new text.
std::error_code Commit(const std::filesystem::path& dir, const std::map<std::string, std::string>& records);

// Finishes a commit a kill interrupted; no journal is nothing to do. Answers
// the error of a rename that failed (the journal then stays for the next try).
std::error_code RollForward(const std::filesystem::path& dir);

}  // namespace Velkgame::Core::RecordJournal
