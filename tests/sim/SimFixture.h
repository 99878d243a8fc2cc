// A clean process for simulator tests: the shipped resources, a scratch
// folder for configuration files, table copies and outputs, and a short
// configuration to start from.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "Clock.h"
#include "GameLoop.h"
#include "Log.h"
#include "Resources.h"
#include "StaticState.h"

namespace SimTest {

class SimFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        // The process id separates test processes running side by side, the counter separates
        // tests within one process: the second test of process 4711 gets a name ending in
        // "4711-1".
        _dir = std::filesystem::temp_directory_path() /
               ("catmerge-sim-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        // Process ids are reused, so a folder of this name may be left from an earlier run.
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    }

    void TearDown() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        Engine::Clock::Set(nullptr);
        // With an error code the removal does not throw, so a folder that cannot be deleted does
        // not fail the test.
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    static std::filesystem::path ShippedTables()
    {
        return std::filesystem::path(CATMERGE_RESOURCES_DIR) / "TableDatas";
    }

    // A day of three 15-minute sessions of one eager player.
    static nlohmann::json ShortConfig(const std::filesystem::path& tables = ShippedTables())
    {
        return {{"tables", tables.string()},
                {"days", 1},
                {"seed", 7},
                {"players", 1},
                {"profiles",
                 {{{"name", "eager"},
                   {"sessionsPerDay", 3},
                   {"sessionMinutes", 15},
                   {"firstHour", 9},
                   {"lastHour", 21},
                   {"videoChance", 1.0},
                   {"actionSeconds", 2}}}}};
    }

    // Replaces a file of the same name. The stream is a temporary that closes at the end of its
    // statement, so the file is complete when its path is returned.
    std::filesystem::path Write(const std::string& name, const std::string& text) const
    {
        const std::filesystem::path file = _dir / name;
        std::ofstream(file) << text;
        return file;
    }
    std::filesystem::path Write(const std::string& name, const nlohmann::json& json) const
    {
        return Write(name, json.dump(2));
    }

    // A copy of the shipped tables with one table's rows changed.
    std::filesystem::path TablesWith(const std::string& name, const std::string& file,
                                     const std::function<void(nlohmann::json& row)>& change) const
    {
        const std::filesystem::path dir = _dir / name;
        std::filesystem::create_directories(dir);
        for (const auto& entry : std::filesystem::directory_iterator(ShippedTables())) {
            if (entry.path().extension() == ".json")
                std::filesystem::copy_file(entry.path(), dir / entry.path().filename());
        }
        nlohmann::json rows = nlohmann::json::parse(std::ifstream(dir / file));
        for (nlohmann::json& row : rows) change(row);
        // One record a line, as the shipped tables are, so findings name lines.
        std::ofstream out(dir / file);
        out << "[\n";
        for (std::size_t i = 0; i < rows.size(); ++i)
            out << "  " << rows[i].dump() << (i + 1 < rows.size() ? ",\n" : "\n");
        out << "]\n";
        return dir;
    }

    std::filesystem::path _dir;
    Engine::LogCapture _log;
};

}  // namespace SimTest
