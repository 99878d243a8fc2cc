/*
 * Serves resources from files under a root folder.
 */
#include "ResourceReader.h"

#include "Resources.h"

namespace Engine {

std::optional<std::string> FolderResourceReader::Read(std::string_view name) const
{
    return ReadFile(_root / std::filesystem::path(std::string(name)));
}

bool FolderResourceReader::Exists(std::string_view name) const
{
    // With an error code, a failed lookup answers false instead of throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(_root / std::filesystem::path(std::string(name)), ec);
}

}  // namespace Engine
