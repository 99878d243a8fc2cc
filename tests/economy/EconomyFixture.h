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

#include "engine/Clock.h"
#include "engine/Log.h"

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

}  // namespace EconomyTest

#include "core/events/EventManager.h"

namespace EconomyTest {

// Counts the publications of one event class while it lives.
template <class TEvent>
class EventCounter {
public:
    EventCounter() : _connection(Velkgame::Core::EventManager::Connect<TEvent>(Handler())) {}
    EventCounter(const EventCounter&) = delete;
    EventCounter& operator=(const EventCounter&) = delete;

    int Count() const { return _count; }
    void On(Velkgame::Core::EventBase&) { ++_count; }

private:
    Velkgame::Core::EventHandler Handler() { return Velkgame::Core::EventHandler::Bind<&EventCounter::On>(this); }
    int _count = 0;
    Engine::Connection _connection;
};

}  // namespace EconomyTest
