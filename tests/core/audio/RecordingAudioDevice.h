// An audio device that plays nothing and records what it was asked to do,
// so tests can see what a player would hear.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Audio.h"

namespace AudioTest {

class RecordingAudioDevice final : public Engine::AudioDevice {
public:
    struct Play {
        Engine::AudioOutput output;
        std::string clip;  // the file's name without extension
        float volume;
        bool operator==(const Play&) const = default;
    };

    std::vector<Play> plays;
    std::map<std::string, int> loads;  // per clip name
    int stops = 0;
    std::map<Engine::AudioOutput, bool> muted{{Engine::AudioOutput::Music, false}, {Engine::AudioOutput::Sound, false}};

    std::shared_ptr<Engine::AudioClip> LoadClip(const std::filesystem::path& file, const std::string&) override
    {
        ++loads[file.stem().string()];
        return std::make_shared<Engine::AudioClip>(file);
    }
    void PlayMusic(std::shared_ptr<Engine::AudioClip> clip, float volume) override
    {
        plays.push_back({Engine::AudioOutput::Music, clip->File().stem().string(), volume});
    }
    void StopMusic() override { ++stops; }
    void PlaySound(std::shared_ptr<Engine::AudioClip> clip, float volume) override
    {
        plays.push_back({Engine::AudioOutput::Sound, clip->File().stem().string(), volume});
    }
    void SetMuted(Engine::AudioOutput output, bool isMuted) override { muted[output] = isMuted; }
};

}  // namespace AudioTest
