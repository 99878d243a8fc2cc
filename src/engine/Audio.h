// The audio platform layer: a device with two outputs (music, looping one
// track; sounds, one-shots that overlap), the decoded clips it plays, and the
// asynchronous load of a clip from the built-in resources ("Audios/click_1").
// Until a backend installs a real device, a null device plays nothing, so
// tests and machines without sound run the same code silently.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace Engine {

enum class AudioOutput { Music, Sound };

// A decoded clip; a device hands out its own subclass.
class AudioClip {
public:
    explicit AudioClip(std::filesystem::path file) : _file(std::move(file)) {}
    virtual ~AudioClip() = default;
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::filesystem::path& File() const { return _file; }

private:
    std::filesystem::path _file;
};

class AudioDevice {
public:
    virtual ~AudioDevice() = default;

    // Decodes the bytes of the resource file `file`; null (and a log line)
    // when they cannot be decoded.
    virtual std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& bytes) = 0;
    // Plays the clip looping from its beginning, replacing the current track.
    virtual void PlayMusic(std::shared_ptr<AudioClip> clip, float volume) = 0;
    virtual void StopMusic() = 0;
    // Plays the clip once, over any sounds still playing.
    virtual void PlaySound(std::shared_ptr<AudioClip> clip, float volume) = 0;
    // A muted output keeps playing silently, so unmuting resumes in place.
    virtual void SetMuted(AudioOutput output, bool muted) = 0;

    // The installed device, or the null device.
    static AudioDevice& Current();
    // Replaces the device; null installs the null device.
    static void Install(std::unique_ptr<AudioDevice> device);
};

// Plays nothing; its clips only remember their file.
class NullAudioDevice final : public AudioDevice {
public:
    std::shared_ptr<AudioClip> LoadClip(const std::filesystem::path& file, const std::string& bytes) override;
    void PlayMusic(std::shared_ptr<AudioClip>, float) override {}
    void StopMusic() override {}
    void PlaySound(std::shared_ptr<AudioClip>, float) override {}
    void SetMuted(AudioOutput, bool) override {}
};

// A clip load in flight; done at the start of a later frame.
class AudioClipRequest {
public:
    bool IsDone() const { return _done; }
    // The clip, or null when the resource is missing or cannot be decoded.
    const std::shared_ptr<AudioClip>& Clip() const { return _clip; }

private:
    friend std::shared_ptr<AudioClipRequest> LoadAudioClipAsync(std::string_view path);
    bool _done = false;
    std::shared_ptr<AudioClip> _clip;
};

// Loads the audio resource at `path` (no extension; .wav or .ogg) through the
// device installed when the load finishes.
std::shared_ptr<AudioClipRequest> LoadAudioClipAsync(std::string_view path);

}  // namespace Engine
