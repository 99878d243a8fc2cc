/*
 * Passes each announced step to one process-wide hook, built empty on first use.
 */
#include "storage/DiskSteps.h"

#include <utility>

namespace Velkgame::Core::DiskSteps {
namespace {

Hook& Current()
{
    static Hook hook;
    return hook;
}

}  // namespace

std::string_view NameOf(Step step)
{
    switch (step) {
    case Step::WriteTemp: return "write";
    case Step::SyncFile: return "fdatasync";
    case Step::SyncDirectory: return "folder sync";
    case Step::Rename: return "rename";
    }
    return "step";
}

void SetHook(Hook hook) { Current() = std::move(hook); }

std::error_code Announce(Step step, const std::filesystem::path& path)
{
    // An empty std::function tests false, so without a hook the step gets a clear error code and
    // runs.
    const Hook& hook = Current();
    return hook ? hook(step, path) : std::error_code{};
}

}  // namespace Velkgame::Core::DiskSteps
