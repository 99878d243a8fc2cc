#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "Log.h"

namespace Engine::Sdl {
namespace {

constexpr int MusicChannel = 0;
constexpr int SoundGroup = 1;
constexpr int OutputFrequency = 44100;
// About 23 ms at 44.1 kHz: short enough that a click follows the finger.
constexpr int OutputChunkFrames = 1024;

class SdlAudioClip final : public AudioClip {
public:
    SdlAudioClip(std::filesystem::path file, Mix_Chunk* chunk) : AudioClip(std::move(file)), _chunk(chunk) {}
    // Freeing a chunk also silences any channel still playing it.
    ~SdlAudioClip() override { Mix_FreeChunk(_chunk); }
    Mix_Chunk* Chunk() const { return _chunk; }

private:
    Mix_Chunk* _chunk;
};

Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip)
{
    // A clip of another device (one installed earlier) has nothing to play here.
    const auto* own = dynamic_cast<const SdlAudioClip*>(clip.get());
    return own ? own->Chunk() : nullptr;
}

int ToMixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

void WarnPlayFailed(const std::shared_ptr<AudioClip>& clip)
{
    Log::Write(LogLevel::Warning,
               "[SdlAudio] cannot play " + clip->File().string() + ": " + std::string(Mix_GetError()));
}

}  // namespace

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open(std::string& error)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(OutputFrequency, MIX_DEFAULT_FORMAT, 2, OutputChunkFrames) != 0) {
        error = Mix_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(ChannelCount);
    // The music channel is never handed out for a sound.
    Mix_ReserveChannels(1);
    Mix_GroupChannels(MusicChannel + 1, ChannelCount - 1, SoundGroup);
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice());
}

SdlAudioDevice::~SdlAudioDevice()
{
    Mix_HaltChannel(-1);
    _clips = {};
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::shared_ptr<AudioClip> SdlAudioDevice::LoadClip(const std::filesystem::path& file, const std::string& bytes)
{
    // The chunk is decoded whole, so the bytes need not outlive the call.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1);
    if (!chunk) {
        Log::Write(LogLevel::Warning, "[SdlAudio] cannot decode " + file.string() + ": " + std::string(Mix_GetError()));
        return nullptr;
    }
    return std::make_shared<SdlAudioClip>(file, chunk);
}

void SdlAudioDevice::ApplyVolume(int channel) const
{
    const bool muted = channel == MusicChannel ? _musicMuted : _soundMuted;
    Mix_Volume(channel, muted ? 0 : ToMixerVolume(_volumes[static_cast<size_t>(channel)]));
}

void SdlAudioDevice::PlayMusic(std::shared_ptr<AudioClip> clip, float volume)
{
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    _volumes[MusicChannel] = volume;
    ApplyVolume(MusicChannel);
    // Playing on a busy channel restarts it with the new clip from the start.
    if (Mix_PlayChannel(MusicChannel, chunk, -1) < 0) {
        WarnPlayFailed(clip);
        return;
    }
    _clips[MusicChannel] = std::move(clip);
}

void SdlAudioDevice::StopMusic()
{
    Mix_HaltChannel(MusicChannel);
    _clips[MusicChannel].reset();
}

void SdlAudioDevice::PlaySound(std::shared_ptr<AudioClip> clip, float volume)
{
    Mix_Chunk* chunk = ChunkOf(clip);
    if (!chunk) return;
    // All channels busy: the oldest sound makes way for the new one.
    int channel = Mix_GroupAvailable(SoundGroup);
    if (channel < 0) channel = Mix_GroupOldest(SoundGroup);
    if (channel < 0) return;
    // The volume is set before the channel starts, so no sample plays louder.
    _volumes[static_cast<size_t>(channel)] = volume;
    ApplyVolume(channel);
    if (Mix_PlayChannel(channel, chunk, 0) < 0) {
        WarnPlayFailed(clip);
        return;
    }
    _clips[static_cast<size_t>(channel)] = std::move(clip);
}

void SdlAudioDevice::SetMuted(AudioOutput output, bool muted)
{
    if (output == AudioOutput::Music) {
        _musicMuted = muted;
        ApplyVolume(MusicChannel);
        return;
    }
    _soundMuted = muted;
    for (int channel = MusicChannel + 1; channel < ChannelCount; ++channel) ApplyVolume(channel);
}

bool SdlAudioDevice::IsMusicPlaying() const { return Mix_Playing(MusicChannel) != 0; }

int SdlAudioDevice::PlayingSoundCount() const { return Mix_Playing(-1) - (IsMusicPlaying() ? 1 : 0); }

bool InstallAudio()
{
    std::string error;
    std::unique_ptr<SdlAudioDevice> device = SdlAudioDevice::Open(error);
    if (!device) {
        Log::Write(LogLevel::Warning, "[SdlAudio] no audio device (" + error + "); the game runs without sound");
        AudioDevice::Install(nullptr);
        return false;
    }
    AudioDevice::Install(std::move(device));
    return true;
}

}  // namespace Engine::Sdl
