/*
 * Turns sound and music codes into log names by using the enum value as an index into a name
 * table.
 */
#include "audio/AudioCodes.h"

#include <array>
#include <string_view>

namespace Velkgame::Core {
namespace {

template <std::size_t N>
std::string NameOf(const std::array<std::string_view, N>& names, int value)
{
    if (value >= 0 && static_cast<std::size_t>(value) < N) return std::string(names[static_cast<std::size_t>(value)]);
    return std::to_string(value);
}

// Order matters: the position is the enum value, so 3 gives "merge_1", while 11 is past the end
// and prints as "11".
constexpr std::array<std::string_view, 11> SoundNames = {
    "None",       "click_1",    "lottery_tick", "merge_1", "level_up_1", "lucky_cat_1",
    "wild_cat_1", "red_coming", "wheel_1",      "wrong_1", "point_get",
};
constexpr std::array<std::string_view, 2> MusicNames = {"None", "bgm_1"};

}  // namespace

std::string ToString(AudioSoundCode code) { return NameOf(SoundNames, static_cast<int>(code)); }
std::string ToString(AudioMusicCode code) { return NameOf(MusicNames, static_cast<int>(code)); }

}  // namespace Velkgame::Core
