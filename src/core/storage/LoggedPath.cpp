/*
 * Works on the path's text alone, never the disk, so a missing file can be named too.
 */
#include "storage/LoggedPath.h"

#include <vector>

#include "Application.h"

namespace Velkgame::Core {

std::string LoggedPath(const std::filesystem::path& path)
{
    const std::filesystem::path inData =
        path.lexically_normal().lexically_relative(Engine::Application::persistentDataPath.lexically_normal());
    // Empty means no relative form exists, as between a relative and an absolute path; /x/Cat
    // against /d gives ../x/Cat, logged as .../Cat.
    if (inData.empty() || *inData.begin() == "..") return ".../" + path.filename().string();
    std::vector<std::filesystem::path> parts(inData.begin(), inData.end());
    // The folder below "Save" is a user's.
    if (parts.size() > 1 && parts[0] == "Save") parts[1] = "***";
    std::filesystem::path shown;
    for (const std::filesystem::path& part : parts) shown /= part;
    return shown.generic_string();
}

}  // namespace Velkgame::Core
