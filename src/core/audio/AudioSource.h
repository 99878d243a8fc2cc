// A 2D audio source: the component through which the game plays on one of
// the device's two outputs and mutes it. The music source loops one track;
// the sound source plays one-shots that overlap.
#pragma once

#include <memory>

#include "Audio.h"
#include "Component.h"

namespace Velkgame::Core {

class AudioSource final : public Engine::Component {
public:
    explicit AudioSource(Engine::AudioOutput output) : _output(output) {}

    Engine::AudioOutput Output() const { return _output; }

    // Music: the clip loops from its beginning, replacing the track.
    // Sound: the clip plays once over the sounds still playing.
    void Play(std::shared_ptr<Engine::AudioClip> clip, float volume);
    // Ends the music; one-shots always run to their end.
    void Stop();

    // A muted source keeps playing silently.
    bool mute() const { return _mute; }
    void SetMute(bool mute);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Engine::AudioOutput _output;
    bool _mute = false;
};

}  // namespace Velkgame::Core
