// A clean process for the board model tests: a fresh temporary data
// directory, a fake clock, a seeded random generator, the log captured and
// the shipped tables available. Tests that need exact numbers replace a
// table with a few rows of their own, or override global parameters.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Application.h"
#include "CatManager.h"
#include "Clock.h"
#include "FishManager.h"
#include "GameLoop.h"
#include "GlobalTableDataItem.h"
#include "Log.h"
#include "Random.h"
#include "Resources.h"
#include "StaticState.h"
#include "events/EventManager.h"
#include "harness/EventCounter.h"
#include "storage/StorageManager.h"
#include "tablestore/TableManager.h"

namespace CatModelTest {

using Velkgame::Cat::CatManager;
using Velkgame::Cat::FishManager;
using Velkgame::Core::TableManager;
using Velkgame::Records::CatTableDataItem;
using Velkgame::Records::CatteryTableDataItem;
using Velkgame::Records::GlobalTableDataItem;
using Velkgame::Records::TransTableDataItem;

inline constexpr const char* UserId = "user1";

// A cat row with the fields the model reads.
inline CatTableDataItem CatRow(int id, int lv, int catType = 1, int mergeId = 0, int buyMin = 0, int buyMax = 0)
{
    CatTableDataItem row;
    row.Id = id;
    row.Lv = lv;
    row.CatType = catType;
    row.MergeId = mergeId;
    row.BuyLevelMin = buyMin;
    row.BuyLevelMax = buyMax;
    row.BuyFisrtPrice = 100;
    row.BuyGrowExp = 1.1;
    row.PriceGrowMaxCount = 30;
    row.GoldPerSecend = 5;
    return row;
}

inline CatteryTableDataItem CatteryRow(int id, double condition, int goldPercentage = 0, int rpPercentage = 0)
{
    CatteryTableDataItem row;
    row.Id = id;
    row.Level = id;
    row.Condition = condition;
    row.GoldPercentage = goldPercentage;
    row.RpPercentage = rpPercentage;
    return row;
}

template <class TEvent>
using EventCounter = Harness::EventCounter<TEvent>;

class CatModelFixture : public ::testing::Test {
protected:
    // 2026-12-22 10:00 local.
    static Engine::Ticks StartTicks() { return Engine::ToTicks({2026, 12, 22, 10, 0, 0}); }

    void SetUp() override
    {
        static std::atomic<int> counter{0};
        _dir = std::filesystem::temp_directory_path() /
               ("catmerge-catmodel-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        ResetProcess();
    }

    void TearDown() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        Engine::Clock::Set(nullptr);
        Engine::Application::persistentDataPath = ".";
        std::error_code ec;
        std::filesystem::remove_all(_dir, ec);
    }

    // A new process on the same data directory (a restart of the game).
    void ResetProcess()
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        _clock = std::make_shared<Engine::FakeClock>(_clock ? _clock->NowTicks() : StartTicks());
        Engine::Clock::Set(_clock);
        Engine::Random::Seed(4242);
        Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
        Engine::Application::persistentDataPath = _dir;
    }

    // A new process on an empty data directory (a new player).
    void ResetProcessAndData()
    {
        ResetProcess();
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
    }

    // The shipped cat, cattery and trans tables.
    static void LoadShippedTables()
    {
        TableManager::LoadTableSync<CatTableDataItem>();
        TableManager::LoadTableSync<CatteryTableDataItem>();
        TableManager::LoadTableSync<TransTableDataItem>();
    }

    // Small tables of the test's own; an empty trans table unless given.
    static void UseTables(std::vector<CatTableDataItem> cats, std::vector<CatteryTableDataItem> catteries,
                          std::vector<TransTableDataItem> trans = {})
    {
        TableManager::CacheTable<CatTableDataItem>(std::move(cats));
        TableManager::CacheTable<CatteryTableDataItem>(std::move(catteries));
        TableManager::CacheTable<TransTableDataItem>(std::move(trans));
    }

    // The shipped global parameters with some values replaced, by key.
    static void OverrideGlobals(const std::map<std::string, std::string>& values)
    {
        TableManager::LoadTableSync<GlobalTableDataItem>();
        std::vector<GlobalTableDataItem> rows;
        for (const auto& row : TableManager::GetTableDict<GlobalTableDataItem>()) {
            GlobalTableDataItem copy = *row;
            if (auto found = values.find(copy.Key); found != values.end()) copy.Value = found->second;
            rows.push_back(std::move(copy));
        }
        TableManager::CacheTable<GlobalTableDataItem>(std::move(rows));
    }

    // The stored record as JSON, or empty when there is none.
    static std::optional<nlohmann::json> StoredRecord(const std::string& key, const std::string& userId = UserId)
    {
        std::optional<std::string> text = Velkgame::Core::StorageManager::LoadFromLocalFile(userId, key);
        if (!text) return std::nullopt;
        return nlohmann::json::parse(*text);
    }

    // Writes a record as an earlier run would have left it.
    template <class T>
    static void StoreRecord(const std::string& key, const T& record)
    {
        ASSERT_TRUE(Velkgame::Core::StorageManager::SaveLocalDefault(UserId, key, record));
    }

    // Frames of the game loop, `seconds` long in total.
    static void PlaySeconds(double seconds, double frame = 1.0 / 60.0)
    {
        for (double t = 0; t + frame / 2 < seconds; t += frame) Engine::GameLoop::Instance().Step(frame);
    }

    Engine::FakeClock& Clock() { return *_clock; }

    std::filesystem::path _dir;
    std::shared_ptr<Engine::FakeClock> _clock;
    Engine::LogCapture _log;
};

}  // namespace CatModelTest
