// Fuzzes the table loader with every check of --check-tables: the first
// byte of an input picks one of the balancing tables, the rest replaces its
// text in a copy of the shipped tables, and the whole validator runs over
// the folder. Bad tables must come back as findings, never as a crash.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Log.h"
#include "Resources.h"
#include "validate/TableValidator.h"

namespace {

std::filesystem::path g_dir;
std::vector<std::filesystem::path> g_tables;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    g_dir = std::filesystem::temp_directory_path() / ("catmerge-fuzz-tables-" + std::to_string(::getpid()));
    std::filesystem::create_directories(g_dir);
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CATMERGE_RESOURCES_DIR) / "TableDatas")) {
        if (entry.path().extension() != ".json") continue;
        std::filesystem::copy_file(entry.path(), g_dir / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
        g_tables.push_back(g_dir / entry.path().filename());
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || g_tables.empty()) return 0;
    const std::filesystem::path& table = g_tables[data[0] % g_tables.size()];
    const std::filesystem::path original =
        std::filesystem::path(CATMERGE_RESOURCES_DIR) / "TableDatas" / table.filename();
    {
        std::ofstream out(table, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data + 1), static_cast<std::streamsize>(size - 1));
    }
    (void)Velkgame::Tables::TableValidator::Validate(g_dir);
    // A full disk is the machine's problem, not a finding: the next input
    // tries the copy again.
    std::error_code error;
    std::filesystem::copy_file(original, table, std::filesystem::copy_options::overwrite_existing, error);
    return 0;
}
