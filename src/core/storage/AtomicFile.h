// Whole-file reads and crash-safe whole-file writes. A write goes to a
// temporary file beside the target, is flushed to the device and then
// renamed over the target, so the target always holds either the old or
// the new content, never a part of either, even if the process is killed.
// Reads take only regular files of a bounded size: a FIFO, a device or a
// link in a record's place is refused instead of hanging or filling memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Velkgame::Core::AtomicFile {

// Far above any real record (the largest, a full board, is a few KB).
constexpr std::size_t MaxFileBytes = std::size_t{4} * 1024 * 1024;

// Why a read refused a file that exists.
enum class Refusal { NotRegularFile = 1, TooLarge };
std::error_code make_error_code(Refusal refusal);

// The temporary file a write of `file` goes through. A kill can leave it
// behind; the next write of the same file replaces it.
std::filesystem::path TempPathOf(const std::filesystem::path& file);

// Writes `content` as the whole of `temp` (a stale file or link there is
// removed first); with `sync` its data is flushed to the device.
std::error_code WriteTemp(const std::filesystem::path& temp, std::string_view content, bool sync);

// Creates the parent directories if needed, then replaces `file` with
// `content`. On failure the old file is untouched and the error says why.
// Without `sync` the new content reaches the file (a kill keeps it) but may
// be lost to a power cut until the next SyncFile.
std::error_code Write(const std::filesystem::path& file, std::string_view content, bool sync = true);

// Flushes an existing file's data, or a directory's entries (renames), to the device.
std::error_code SyncFile(const std::filesystem::path& file);
std::error_code SyncDirectory(const std::filesystem::path& dir);

// The number of file data flushes (not directory syncs) made by this
// process, for the write budgets.
std::uint64_t SyncCount();

// The whole content; empty with `error` clear when the file does not exist,
// empty with `error` set when it exists but cannot be read (also when it is
// no regular file, is a link, or is larger than `maxBytes`).
std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& error,
                                std::size_t maxBytes = MaxFileBytes);

}  // namespace Velkgame::Core::AtomicFile

template <>
struct std::is_error_code_enum<Velkgame::Core::AtomicFile::Refusal> : std::true_type {
};
