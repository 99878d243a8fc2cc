// A clean process whose persistent data directory is a fresh temporary
// folder, with the log captured, for the storage tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

#include "Application.h"
#include "Log.h"
#include "StaticState.h"
#include "storage/IdMap.h"

namespace StorageTest {

// A record with every kind of field the game stores.
struct SampleStoData {
    // The initialisers matter to the tests: Count 7, Ratio 0.5, IsOn true and Name "cat" differ
    // from zeroed memory, so a default that was applied can be told from a field left blank.
    std::int64_t TotalTicks = 0;
    std::int32_t Count = 7;
    float Ratio = 0.5f;
    double Gold = 0;
    bool IsOn = true;
    std::string Name = "cat";
    std::vector<int> Days;
    Velkgame::Core::IdCounterMap Counters;

    // Compares field by field, so a NaN in Ratio or Gold makes a record unequal even to itself.
    bool operator==(const SampleStoData&) const = default;
};

// A key missing from the JSON takes its value from a default-constructed record, e.g. Count 7. A
// field left out of this list is neither written nor read.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SampleStoData, TotalTicks, Count, Ratio, Gold, IsOn, Name, Days,
                                                Counters)

inline std::vector<Velkgame::Core::FieldRange> RecordRanges(const SampleStoData&)
{
    // Any 64-bit value for the ticks, so the tests can store the extremes.
    return {{"TotalTicks", -9.3e18, 9.3e18}, {"Gold", -1e300, 1e300}, {"Ratio", -1e30, 1e30}};
}

class StorageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id separates test programs running at once, the counter the tests within one
        // program.
        static std::atomic<int> counter{0};
        _dir = std::filesystem::temp_directory_path() /
               ("catmerge-storage-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Engine::StaticState::ResetAll();
        Engine::Application::persistentDataPath = _dir;
    }
    void TearDown() override
    {
        Engine::StaticState::ResetAll();
        Engine::Application::persistentDataPath = ".";
        std::error_code ec;
        // The error_code overload keeps a failed removal from throwing out of the teardown.
        std::filesystem::remove_all(_dir, ec);
    }

    const std::filesystem::path& DataDir() const { return _dir; }
    std::filesystem::path SaveDir() const { return _dir / "Save"; }

    static std::string ReadFile(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        // A file that cannot be opened gives an empty string, the same as an empty file.
        text << in.rdbuf();
        return text.str();
    }
    static void WriteFile(const std::filesystem::path& path, const std::string& text)
    {
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the function returns.
        std::ofstream(path, std::ios::binary) << text;
    }
    // Names of the entries of a directory, sorted.
    static std::vector<std::string> Entries(const std::filesystem::path& dir)
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) names.push_back(entry.path().filename());
        // Directory iteration has no fixed order; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

    // Constructed with the fixture, so it already exists when SetUp runs.
    Engine::LogCapture log;

private:
    std::filesystem::path _dir;
};

}  // namespace StorageTest
