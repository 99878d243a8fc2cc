// A clean process for bridge tests: the real tables, a temporary data
// directory, a fake clock, a log capture and a recording host attached to
// the bridge's gate in front of the local host, which still answers every
// call in local mode. LoginEconomy() loads the game tasks and the economy
// managers as a login would.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "Clock.h"
#include "IHost.h"
#include "Log.h"
#include "events/EventManager.h"

namespace HostTest {

// Records the gate's calls as "call method(arg, ...)" texts, then hands
// each to the next host (the local host the wiring attached).
class RecordingHost final : public Velkgame::Host::IHost {
public:
    void CallAndroidStaticMethod(std::string_view methodName, const Velkgame::Host::HostArgs& args) override;
    Velkgame::Host::IHost* next = nullptr;
    std::vector<std::string> calls;
    std::vector<Velkgame::Host::HostArgs> args;
    // The calls to one method, as texts.
    std::vector<std::string> CallsTo(std::string_view methodName) const;
};

class HostFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    void LoginEconomy();
    // A host application instead of local mode: no local host answers
    // behind the recorder (undone in TearDown).
    void UseHostApplication();
    // Frames of `seconds` each through the game loop.
    void Frames(int count, double seconds = 1.0 / 60.0);
    // Delivers one host message to the listener (created in SetUp).
    void Deliver(std::string_view method, std::string_view text);
    std::optional<nlohmann::json> ReadRecord(const std::string& key, const std::string& userId = "user1") const;

    std::filesystem::path _dataDir;
    std::shared_ptr<Engine::FakeClock> _clock;
    std::unique_ptr<Engine::LogCapture> _log;
    RecordingHost _host;
};

// Counts the publications of one event class while it lives, and keeps the
// payload text that `payload` reads from each.
template <class TEvent>
class EventRecorder {
public:
    EventRecorder() : _connection(Velkgame::Core::EventManager::Connect<TEvent>(Handler())) {}
    EventRecorder(const EventRecorder&) = delete;
    EventRecorder& operator=(const EventRecorder&) = delete;

    int Count() const { return _count; }
    const std::vector<std::string>& Payloads() const { return _payloads; }

    void On(Velkgame::Core::EventBase& e)
    {
        ++_count;
        if constexpr (requires(TEvent & t) { t.ServerVideoCoinType(); }) {
            _payloads.push_back(static_cast<TEvent&>(e).ServerVideoCoinType());
        } else if constexpr (requires(TEvent & t) { t.Url(); }) {
            _payloads.push_back(static_cast<TEvent&>(e).Url());
        }
    }

private:
    Velkgame::Core::EventHandler Handler() { return Velkgame::Core::EventHandler::Bind<&EventRecorder::On>(this); }
    int _count = 0;
    std::vector<std::string> _payloads;
    Engine::Connection _connection;
};

}  // namespace HostTest
