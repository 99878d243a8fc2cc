// A clean process for economy tests: the real tables from the resources
// folder (with overrides), a temporary data directory, a fake clock set by
// local date and time, a seeded random generator and a log capture.
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Clock.h"
#include "Log.h"
#include "harness/EventCounter.h"

namespace EconomyTest {

class EconomyFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Moves the fake clock to a local date and time.
    void SetNow(int year, int month, int day, int hour = 12, int minute = 0, int second = 0);
    static Engine::Ticks At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    // Replaces global parameters by key (as written in the table) before
    // anything reads them.
    void SetGlobals(const std::map<std::string, std::string>& values);

    // The stored record of the default user as JSON, or empty.
    std::optional<nlohmann::json> ReadRecord(const std::string& key, const std::string& userId = "user1") const;
    void WriteRecord(const std::string& key, const nlohmann::json& record, const std::string& userId = "user1") const;

    std::filesystem::path _dataDir;
    std::shared_ptr<Engine::FakeClock> _clock;
    std::unique_ptr<Engine::LogCapture> _log;
};

template <class TEvent>
using EventCounter = Harness::EventCounter<TEvent>;

}  // namespace EconomyTest
