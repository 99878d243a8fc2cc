// The codes by which the game asks for a sound or a music track, and their
// names as the log writes them.
#pragma once

#include <string>

namespace Velkgame::Core {

enum class AudioSoundCode {
    None = 0,
    click_1 = 1,
    lottery_tick = 2,
    merge_1 = 3,
    level_up_1 = 4,
    lucky_cat_1 = 5,
    wild_cat_1 = 6,
    red_coming = 7,
    wheel_1 = 8,
    wrong_1 = 9,
    point_get = 10,
};

enum class AudioMusicCode {
    None = 0,
    bgm_1 = 1,
};

// The enumeration name ("click_1"); a value outside the enumeration gives its
// number, as the enumeration would print it.
std::string ToString(AudioSoundCode code);
std::string ToString(AudioMusicCode code);

}  // namespace Velkgame::Core
