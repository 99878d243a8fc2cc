// The start-up the benchmarks share: from a clean process state, headless,
// on the real resources, to the home screen open.
#pragma once

#include <cstdint>
#include <filesystem>

namespace Bench {

// Steps 1/60 s frames until the home screen is open; the frame count (600
// or more: it never opened). The data folder and resources must be set.
// The design space is fitted to a screen of that many pixels first.
int BootToHome(int screenWidth = 720, int screenHeight = 1280);
// The same boot with the generator seeded after the reset, then on until
// the board's controller is up too; false when either never came.
bool BootToBoard(std::uint64_t seed);

// A data folder of its own for the process (under `base`), removed when it
// goes with the process state; the log stays quiet while it lives.
class BenchData {
public:
    explicit BenchData(const char* name, const std::filesystem::path& base = std::filesystem::temp_directory_path());
    ~BenchData();
    BenchData(const BenchData&) = delete;
    BenchData& operator=(const BenchData&) = delete;
    const std::filesystem::path& Dir() const { return _dir; }

private:
    std::filesystem::path _dir;
};

}  // namespace Bench
