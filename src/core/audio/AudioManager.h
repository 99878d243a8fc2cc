// Plays the game's sounds and its background music by code through two
// persistent 2D sources, loading each clip from the built-in resources the
// first time it is asked for and keeping it for later plays.
#pragma once

#include <map>
#include <string_view>

#include "Routine.h"
#include "audio/AudioCodes.h"
#include "audio/AudioConfigObject.h"
#include "audio/AudioSource.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Velkgame::Core {

class AudioManager {
public:
    static constexpr std::string_view TAG = "[AudioManager]";

    static const std::map<AudioSoundCode, AudioConfigObject>& AudioSoundConfigs();
    static const std::map<AudioMusicCode, AudioConfigObject>& AudioMusicConfigs();

    // Start the play routine and return at once; a code without a
    // configuration is logged and plays nothing.
    static void PlaySound(AudioSoundCode audioCode);
    static void PlayMusic(AudioMusicCode audioCode);

    // Drops a loaded clip (a bundle clip takes its whole bundle along).
    static void Unload(AudioSoundCode audioCode);
    static void Unload(AudioMusicCode audioCode);

    // The persistent root and its two sources, created on first use.
    static Engine::GameObject* AudioRoot();
    static AudioSource* SoundSouce2D();
    static AudioSource* MusicSource2D();

    // Plays the clip of `config`, loading it first when it is not loaded; a
    // play asked for while the same clip loads is dropped.
    static Engine::Routine PlayAudioAsync(AudioConfigObject config);
};

}  // namespace Velkgame::Core
