#include "SdlAudio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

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
    // A chunk the mixer decoded, or one over `samples` (which it then plays from).
    SdlAudioClip(std::filesystem::path file, Mix_Chunk* chunk, std::vector<Uint8> samples = {})
        : AudioClip(std::move(file)), _samples(std::move(samples)), _chunk(chunk)
    {
    }
    // Freeing a chunk also silences any channel still playing it; the
    // samples go after it.
    ~SdlAudioClip() override { Mix_FreeChunk(_chunk); }
    Mix_Chunk* Chunk() const { return _chunk; }

private:
    std::vector<Uint8> _samples;
    Mix_Chunk* _chunk;
};

// A WAV file's samples in the output's format, converted a slice at a time;
// null when the bytes are not a WAV file SDL reads. The mixer's own loader
// converts in one buffer up to sixteen times the file's samples: 17 MB at
// once for the 1 MB of music.
std::optional<std::vector<Uint8>> WavInOutputFormat(const std::string& bytes)
{
    SDL_AudioSpec spec{};
    Uint8* samples = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, &spec, &samples, &length))
        return std::nullopt;
    const std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> wav(samples, SDL_FreeWAV);
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (Mix_QuerySpec(&rate, &format, &channels) == 0) return std::nullopt;
    const int inFrame = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
    const int outFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    const std::unique_ptr<SDL_AudioStream, decltype(&SDL_FreeAudioStream)> stream(
        SDL_NewAudioStream(spec.format, spec.channels, spec.freq, format, static_cast<Uint8>(channels), rate),
        SDL_FreeAudioStream);
    if (!stream || inFrame <= 0 || outFrame <= 0 || spec.freq <= 0) return std::nullopt;
    const auto frames = static_cast<std::size_t>(
        std::llround(static_cast<double>(length / static_cast<Uint32>(inFrame)) * rate / spec.freq));
    // Room for all of it at once: growing by doubling would hold twice the
    // music for a moment.
    constexpr std::size_t PaddingFrames = 4096;
    std::vector<Uint8> out;
    out.reserve((frames + 2 * PaddingFrames) * static_cast<std::size_t>(outFrame));
    const auto drain = [&] {
        for (int ready = SDL_AudioStreamAvailable(stream.get()); ready > 0;
             ready = SDL_AudioStreamAvailable(stream.get())) {
            const std::size_t at = out.size();
            out.resize(at + static_cast<std::size_t>(ready));
            const int got = SDL_AudioStreamGet(stream.get(), out.data() + at, ready);
            out.resize(at + static_cast<std::size_t>(std::max(got, 0)));
            if (got <= 0) return;
        }
    };
    const auto put = [&](const Uint8* from, Uint32 size) {
        if (SDL_AudioStreamPut(stream.get(), from, static_cast<int>(size)) != 0) return false;
        drain();
        return true;
    };
    constexpr Uint32 Slice = 64 * 1024;
    for (Uint32 at = 0; at < length; at += Slice) {
        if (!put(wav.get() + at, std::min(Slice, length - at))) return std::nullopt;
    }
    // The resampler holds back the last samples until more follow: silence
    // pushes them out, and the output is cut to the file's own length, so a
    // looping clip stays sample exact.
    const std::vector<Uint8> silence(static_cast<std::size_t>(inFrame) * PaddingFrames, spec.silence);
    if (!put(silence.data(), static_cast<Uint32>(silence.size())) || SDL_AudioStreamFlush(stream.get()) != 0)
        return std::nullopt;
    drain();
    out.resize(std::min(out.size(), frames * static_cast<std::size_t>(outFrame)));
    return out;
}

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
    if (std::optional<std::vector<Uint8>> samples = WavInOutputFormat(bytes)) {
        // The chunk plays from the clip's own samples.
        if (Mix_Chunk* chunk = Mix_QuickLoad_RAW(samples->data(), static_cast<Uint32>(samples->size()))) {
            return std::make_shared<SdlAudioClip>(file, chunk, std::move(*samples));
        }
    }
    // Another kind of file: the mixer decodes it whole, so the bytes need
    // not outlive the call.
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

std::size_t SdlAudioDevice::DecodedBytes(const std::shared_ptr<AudioClip>& clip)
{
    const Mix_Chunk* chunk = ChunkOf(clip);
    return chunk ? chunk->alen : 0;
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
