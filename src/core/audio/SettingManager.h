// The player's music, sound and vibration switches: one stored record per
// user, loaded at every login, applied to the two audio sources and saved on
// every change. A splash advert can silence both sources for its duration
// (shelving) and restore them afterwards.
#pragma once

#include <string_view>

namespace Velkgame::Core {

class SettingManager {
public:
    static constexpr std::string_view TAG = "[SettingManager]";

    // Loads the current user's record, or creates and saves one with every
    // switch on; then applies the switches to the sources.
    static void Init();
    // Whether Init has loaded a record.
    static bool IsLoaded();

    // Each getter answers true before Init. Each setter does nothing before
    // Init; afterwards it stores the switch, applies it and saves the record.
    static bool IsMusicOn();
    static void SetIsMusicOn(bool value);
    static bool IsSoundOn();
    static void SetIsSoundOn(bool value);
    static bool IsVibrateOn();
    static void SetIsVibrateOn(bool value);

    // True only when a record is loaded and both music and sound are off.
    static bool IsAllAudioMute();
    static void SetIsAllAudioMute(bool value);

    static void SaveData();

    // Remembers the music and sound switches and turns both off, for a
    // splash advert; UnShelve puts the remembered switches back.
    static void ShelveAudioSettingsAndMute();
    static void UnShelveAudioSettings();
};

}  // namespace Velkgame::Core
