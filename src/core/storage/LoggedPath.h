// How the log names a file of the data folder: relative to the folder (its
// absolute path holds the account's name on the machine) and with the user
// folder masked (its name is the user id, or spells it), so an operator
// still sees which record of which kind failed, and nobody whose it was.
#pragma once

#include <filesystem>
#include <string>

namespace Velkgame::Core {

// "<data>/Save/user1/Cat" gives "Save/***/Cat"; "<data>/Save" gives "Save";
// a path outside the data folder gives its file name behind ".../".
std::string LoggedPath(const std::filesystem::path& path);

}  // namespace Velkgame::Core
