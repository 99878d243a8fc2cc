// Whole-file reads and crash-safe whole-file writes. A write goes to a
// temporary file beside the target, is flushed to the device and then
// renamed over the target, so the target always holds either the old or
// the new content, never a part of either, even if the process is killed.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace Velkgame::Core::AtomicFile {

// The temporary file a write of `file` goes through. A kill can leave it
// behind; the next write of the same file replaces it.
std::filesystem::path TempPathOf(const std::filesystem::path& file);

// Creates the parent directories if needed, then replaces `file` with
// `content`. On failure the old file is untouched and the error says why.
std::error_code Write(const std::filesystem::path& file, std::string_view content);

// The whole content; empty with `error` clear when the file does not exist,
// empty with `error` set when it exists but cannot be read.
std::optional<std::string> Read(const std::filesystem::path& file, std::error_code& error);

}  // namespace Velkgame::Core::AtomicFile
