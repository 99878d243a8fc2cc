// A clean process with a fresh data directory and a fake clock, stepping
// frames that move the clock on by their own length, for the timer tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Application.h"
#include "Clock.h"
#include "GameLoop.h"
#include "Log.h"
#include "StaticState.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"
#include "timer/TimerStorageData.h"

namespace TimerTest {

class TimerFixture : public ::testing::Test {
protected:
    static constexpr Engine::Ticks kSecond = Engine::TicksPerSecond;

    void SetUp() override
    {
        static std::atomic<int> counter{0};
        _dir = std::filesystem::temp_directory_path() /
               ("catmerge-timer-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::remove_all(_dir);
        std::filesystem::create_directories(_dir);
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        Engine::Application::persistentDataPath = _dir;
        Engine::Clock::Set(clock);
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

    // Frames of `seconds` each; the wall clock moves with them.
    void Frames(int count, double seconds)
    {
        for (int i = 0; i < count; ++i) {
            clock->AdvanceSeconds(seconds);
            Engine::GameLoop::Instance().Step(seconds);
        }
    }
    // One frame after the clock moved on without the game (a suspension).
    void ResumeAfter(double seconds, double frameSeconds = 1.0 / 60)
    {
        clock->AdvanceSeconds(seconds);
        Frames(1, frameSeconds);
    }

    static std::optional<Velkgame::Core::TimerStorageData> StoredRecord(const std::string& userId = "user1")
    {
        return Velkgame::Core::StorageManager::LoadLocalDefault<Velkgame::Core::TimerStorageData>(
            userId, Velkgame::Core::LocalStorageKeys::TimerPrefKey);
    }
    static void Store(const Velkgame::Core::TimerStorageData& data, const std::string& userId = "user1")
    {
        ASSERT_TRUE(Velkgame::Core::StorageManager::SaveLocalDefault(userId,
                                                                     Velkgame::Core::LocalStorageKeys::TimerPrefKey,
                                                                     data));
    }

    std::shared_ptr<Engine::FakeClock> clock =
        std::make_shared<Engine::FakeClock>(Engine::ToTicks({2026, 12, 22, 12, 0, 0}));
    Engine::LogCapture log;

private:
    std::filesystem::path _dir;
};

}  // namespace TimerTest
