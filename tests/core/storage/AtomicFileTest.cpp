// A file named without a folder ("save.json" on the command line) is
// written into the working folder like any other path.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>

#include "Resources.h"
#include "storage/AtomicFile.h"

namespace {

TEST(AtomicFileTest, ABareFileNameIsWrittenInTheWorkingFolder)
{
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("atomic_bare_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    const std::filesystem::path before = std::filesystem::current_path();
    std::filesystem::current_path(dir);
    const std::error_code error = Velkgame::Core::AtomicFile::Write("bare.json", "{\"ok\":1}");
    std::filesystem::current_path(before);
    EXPECT_FALSE(error) << error.message();
    EXPECT_EQ(Engine::ReadFile(dir / "bare.json"), "{\"ok\":1}");
    std::filesystem::remove_all(dir);
}

}  // namespace
