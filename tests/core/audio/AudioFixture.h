// A clean process with the recording device installed and the real
// resources, for the audio and settings tests.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "Audio.h"
#include "GameLoop.h"
#include "RecordingAudioDevice.h"
#include "Resources.h"
#include "StaticState.h"

namespace AudioTest {

// Each test runs against its own recording device: SetUp hands it to the engine and keeps a raw
// pointer, through which a test reads the device after stepping frames.
class AudioFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
        auto device = std::make_unique<RecordingAudioDevice>();
        // Taken before the move, which leaves `device` null.
        _device = device.get();
        Engine::AudioDevice::Install(std::move(device));
    }
    void TearDown() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        // Comes last, so the device is still installed while the loop and static state reset.
        Engine::AudioDevice::Install(nullptr);
    }

    static void Frames(int n)
    {
        // Frames(30) advances the loop by half a second; zero or less does nothing.
        for (int i = 0; i < n; ++i) Engine::GameLoop::Instance().Step(1.0 / 60);
    }
    RecordingAudioDevice& Device() { return *_device; }

private:
    // Not owned; null until SetUp, so Device() must not be called earlier.
    RecordingAudioDevice* _device = nullptr;
};

}  // namespace AudioTest
