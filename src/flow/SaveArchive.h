// One JSON archive of every record of a user, for support and for players
// moving devices: `catmerge --export-save FILE` writes it, `--import-save
// FILE` puts it in place. The archive carries a format name, a version and
// a SHA-256 checksum of its records; an import checks all three and every
// record (with the check loading applies) before it changes anything, keeps
// the records it replaces beside them, and writes the imported ones in one
// all-or-none batch.
#pragma once

#include <filesystem>
#include <ostream>
#include <string>

namespace Velkgame::Flow {

class SaveArchive {
public:
    static constexpr const char* Format = "catmerge-save";
    static constexpr int Version = 1;

    // Both answer the exit code (0 done, 1 refused or failed) and say why on `err`.
    static int Export(const std::string& userId, const std::filesystem::path& file, std::ostream& out,
                      std::ostream& err);
    static int Import(const std::string& userId, const std::filesystem::path& file, std::ostream& out,
                      std::ostream& err);
};

}  // namespace Velkgame::Flow
