// A clean process for table tests: fresh engine loop and static state, the
// real resources folder, a seeded random generator, frame stepping, routine
// running and temporary folders holding copies or variants of the tables.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <nlohmann/json.hpp>

#include "GameLoop.h"
#include "GameObject.h"
#include "Random.h"
#include "Resources.h"
#include "Routine.h"
#include "StaticState.h"

namespace TableTest {

inline std::filesystem::path ShippedTables() { return std::filesystem::path(CATMERGE_RESOURCES_DIR) / "TableDatas"; }

// A folder that is removed again with everything in it.
class TempDir {
public:
    TempDir()
    {
        std::random_device seed;
        _path = std::filesystem::temp_directory_path() / ("catmerge_tables_" + std::to_string(seed()));
        std::filesystem::create_directories(_path);
    }
    ~TempDir()
    {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    void Write(const std::filesystem::path& relative, const std::string& text) const
    {
        std::filesystem::create_directories((_path / relative).parent_path());
        std::ofstream(_path / relative, std::ios::binary) << text;
    }
    // The shipped tables, for variants of them.
    void CopyShippedTables(const std::filesystem::path& relative = "") const
    {
        std::filesystem::create_directories(_path / relative);
        for (const auto& entry : std::filesystem::directory_iterator(ShippedTables())) {
            if (entry.path().extension() == ".json") {
                std::filesystem::copy_file(entry.path(), _path / relative / entry.path().filename());
            }
        }
    }
    nlohmann::json ReadJson(const std::filesystem::path& relative) const
    {
        std::ifstream in(_path / relative);
        return nlohmann::json::parse(in);
    }
    void WriteJson(const std::filesystem::path& relative, const nlohmann::json& value) const
    {
        Write(relative, value.dump(1));
    }

private:
    std::filesystem::path _path;
};

class Fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Reset();
        Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
        Engine::Random::Seed(7);
    }
    void TearDown() override
    {
        Reset();
        Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    }

    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i) Engine::GameLoop::Instance().Step(1.0 / 60);
    }
    // Starts the routine on a host and steps until it ends; answers the
    // frames it took, or -1 when it did not end within `maxFrames`.
    int RunRoutine(Engine::Routine routine, int maxFrames = 200)
    {
        Engine::GameObject* host = Engine::GameObject::Create("TableTestHost");
        Engine::RoutineHandle handle = host->StartRoutine(std::move(routine));
        for (int frame = 0; frame <= maxFrames; ++frame) {
            if (!Engine::RoutineScheduler::IsRunning(handle)) return frame;
            Frames(1);
        }
        return -1;
    }

private:
    static void Reset()
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
    }
};

}  // namespace TableTest
