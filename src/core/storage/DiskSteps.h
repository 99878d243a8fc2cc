// The steps a save takes on the device, announced one by one before each is
// taken: a temporary file written, a file's data or a folder flushed, a
// rename. The game sets no hook; the tests set one to count the steps of a
// player action's commit and to end the process, or fail the step as a
// broken disk would, at each of them in turn.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string_view>
#include <system_error>

namespace Velkgame::Core::DiskSteps {

enum class Step { WriteTemp, SyncFile, SyncDirectory, Rename };

std::string_view NameOf(Step step);

// Answers the error the step fails with, or none to let it run.
using Hook = std::function<std::error_code(Step step, const std::filesystem::path& path)>;

// Replaces the hook (an empty one removes it).
void SetHook(Hook hook);

// Called by the storage code before each step; the step is not taken when
// this answers an error.
std::error_code Announce(Step step, const std::filesystem::path& path);

}  // namespace Velkgame::Core::DiskSteps
