// Commits several records of one user directory all or none. Every new
// record is written beside its old one (<key>.<batch id>.tmp), a journal
// naming the batch id and each key with the SHA-256 of its new text is
// written, all of them are synced (the journal last), then each is renamed
// into place, the directory synced and the journal removed. A kill or power
// cut before the journal is whole on the device leaves every old record;
// after it, the next start rolls the journal forward (RollForward), so every
// new record is in place. A journal whose new texts did not all reach the
// device (their hashes do not match), or that is not of this game's commit
// form (no batch id, or temp files not carrying it), is dropped whole, which
// keeps every old record.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

namespace Velkgame::Core::RecordJournal {

// The journal's file name in a user directory; no record key has a dot.
constexpr const char* FileName = "Batch.journal";

// How far a commit got. Failed: nothing changed (`error` says why).
// Unfinished: the journal is whole on the device, so the batch counts as
// written, but a rename or the folder's sync after it failed (`error`): the
// journal stays and RollForward puts the rest in place.
struct CommitResult {
    enum class Outcome { Done, Failed, Unfinished };
    Outcome outcome = Outcome::Done;
    std::error_code error;
};

// `records`: key -> the record's whole new text. Without `sync` nothing is
// flushed to the device: the batch is still all or none through a kill,
// but a power cut may undo it (and, on some file systems, leave its records
// out of step), which is why only the idle records' batches skip it.
CommitResult Commit(const std::filesystem::path& dir, const std::map<std::string, std::string>& records,
                    bool sync = true);

// Finishes a commit a kill interrupted; no journal is nothing to do. Answers
// the error of a rename that failed (the journal then stays for the next try).
std::error_code RollForward(const std::filesystem::path& dir);

// Where a batch writes the new text of `record` before the rename.
std::filesystem::path BatchTempPathOf(const std::filesystem::path& record, const std::string& batchId);

}  // namespace Velkgame::Core::RecordJournal
