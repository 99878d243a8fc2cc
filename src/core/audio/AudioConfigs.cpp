/*
 * Holds the two tables in which AudioManager looks up a code before it plays or unloads a clip.
 * Each table is built on the first call and the same object is returned afterwards. None has no
 * row in either, so asking to play it is logged as not configured.
 */
#include "audio/AudioManager.h"

namespace Velkgame::Core {
namespace {

// Every clip ships among the built-in resources under "Audios/" at full volume.
AudioConfigObject BuiltIn(const char* audioName, bool isMusic)
{
    // The empty second field, the bundle name, is what sends PlayAudioAsync down its built-in
    // resource branch.
    return AudioConfigObject{audioName, "", "Audios/", isMusic, 1};
}

}  // namespace

const std::map<AudioSoundCode, AudioConfigObject>& AudioManager::AudioSoundConfigs()
{
    static const std::map<AudioSoundCode, AudioConfigObject> configs = {
        {AudioSoundCode::click_1, BuiltIn("click_1", false)},
        {AudioSoundCode::lottery_tick, BuiltIn("LotteryTick", false)},
        {AudioSoundCode::merge_1, BuiltIn("merge_1", false)},
        {AudioSoundCode::level_up_1, BuiltIn("level_up_1", false)},
        {AudioSoundCode::lucky_cat_1, BuiltIn("lucky_cat_1", false)},
        {AudioSoundCode::wild_cat_1, BuiltIn("wild_cat_1", false)},
        {AudioSoundCode::red_coming, BuiltIn("red_coming", false)},
        {AudioSoundCode::wheel_1, BuiltIn("wheel_1", false)},
        {AudioSoundCode::wrong_1, BuiltIn("wrong_1", false)},
        {AudioSoundCode::point_get, BuiltIn("point_get", false)},
    };
    return configs;
}

const std::map<AudioMusicCode, AudioConfigObject>& AudioManager::AudioMusicConfigs()
{
    // The true flag routes the clip to the music source instead of the sound source.
    static const std::map<AudioMusicCode, AudioConfigObject> configs = {
        {AudioMusicCode::bgm_1, BuiltIn("bgm_1", true)},
    };
    return configs;
}

}  // namespace Velkgame::Core
