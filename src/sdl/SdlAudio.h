// The audio device on SDL2_mixer. The music output is one reserved mixer
// channel that loops a decoded clip (seamless, sample exact); sounds take any
// free channel of the others, so they overlap. A muted output keeps playing
// at volume zero. Clips are decoded once, into the output's format.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "Audio.h"

namespace Engine::Sdl {

class SdlAudioDevice final : public AudioDevice {
public:
    // Opens the platform's audio device; on failure returns null and sets `error`.
    static std::unique_ptr<SdlAudioDevice> Open(std::string& error);
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& bytes) override;
    void PlayMusic(std::shared_ptr<AudioClip> clip, float volume) override;
    void StopMusic() override;
    void PlaySound(std::shared_ptr<AudioClip> clip, float volume) override;
    void SetMuted(AudioOutput output, bool muted) override;

    // What the mixer is doing now, for diagnostics and tests.
    bool IsMusicPlaying() const;
    // The samples a clip of this device holds, in the output's format.
    static std::size_t DecodedBytes(const std::shared_ptr<AudioClip>& clip);
    int PlayingSoundCount() const;

    static constexpr int ChannelCount = 16;  // one for music, the rest for sounds

private:
    SdlAudioDevice() = default;
    void ApplyVolume(int channel) const;

    bool _musicMuted = false;
    bool _soundMuted = false;
    // Per channel: the clip it plays, kept alive while it may still sound,
    // and the volume it was asked for.
    std::array<std::shared_ptr<AudioClip>, ChannelCount> _clips;
    std::array<float, ChannelCount> _volumes{};
};

// Opens the audio device and installs it for the game. Without one (no sound
// card, SDL_AUDIODRIVER naming no usable driver) it writes one warning and
// leaves the silent null device in place. Returns whether sound is on.
bool InstallAudio();

}  // namespace Engine::Sdl
