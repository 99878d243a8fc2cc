/*
 * Forwards play, stop and mute to the current audio device, choosing the music or the sound output
 * by the value given at construction.
 */
#include "audio/AudioSource.h"

#include <utility>

namespace Velkgame::Core {

void AudioSource::Play(std::shared_ptr<Engine::AudioClip> clip, float volume)
{
    if (!clip) return;
    Engine::AudioDevice& device = Engine::AudioDevice::Current();
    if (_output == Engine::AudioOutput::Music) device.PlayMusic(std::move(clip), volume);
    else
        device.PlaySound(std::move(clip), volume);
}

void AudioSource::Stop()
{
    if (_output == Engine::AudioOutput::Music) Engine::AudioDevice::Current().StopMusic();
}

void AudioSource::SetMute(bool mute)
{
    // Kept here as well because Awake applies this value to the device.
    _mute = mute;
    Engine::AudioDevice::Current().SetMuted(_output, mute);
}

// A new source starts audible whatever an earlier one left on the device.
void AudioSource::Awake() { Engine::AudioDevice::Current().SetMuted(_output, _mute); }

// Destroying a music source ends its track; for a sound source this does nothing.
void AudioSource::OnDestroy() { Stop(); }

}  // namespace Velkgame::Core
