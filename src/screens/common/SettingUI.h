// The settings screen: music, sound, vibration, reduced-motion and
// large-text switches (each a track with a sliding handle), the language
// (a track naming the language shown; a click takes the other one) and the
// links to the agreement texts.
// A switch reads by its track: orange with a tick while on, grey while off.
#pragma once

#include "ui/UIBase.h"

namespace Velkgame::Screens {

class SettingUI : public Core::UIBase {
public:
    enum Arg {
        Close = 0,
        Music = 1,
        Sound = 2,
        Vibration = 3,
        ReducedMotion = 4,
        LargeText = 5,
        Language = 6,
        Privacy = 11,
        Protocol = 12
    };
    static constexpr const char* TrackOnPicture = "UIs/Images/switch_track_on";
    // The state word inside a switch's track; the off track is pale, so its
    // word is in the soft brown.
    static constexpr const char* OnText = "$setting.on";
    static constexpr const char* OffText = "$setting.off";
    static constexpr const char* LanguageNameText = "$setting.language_name";
    static constexpr const char* LanguageTrackPicture = "UIs/Images/button_orange";
    static constexpr const char* TrackOffPicture = "UIs/Images/switch_track_off";

    float _buttonHandlerOffset = 40;
    // The state word's distance from the track's middle, between the knob
    // and the track's mark.
    float _stateTextOffset = 24;

    void OnButtonClickEvent(int arg) override;

    bool IsMusicOn() const { return _isMusicOn; }
    bool IsSoundOn() const { return _isSoundOn; }
    bool IsVibrationOn() const { return _isVibrationOn; }
    bool IsReducedMotion() const { return _isReducedMotion; }

protected:
    void OnUIAwake() override;

private:
    // A switch's handle (left when on, right when off) and its track.
    void PlaceHandle(Engine::GameObject* button, bool isOn) const;
    // The language track: no handle, the language's own name in the middle.
    void ShowLanguage() const;
    // A new language or text size redraws every open screen, this one too.
    static void Redraw(bool changed);

    Engine::GameObject* _musicButtonGo = nullptr;
    Engine::GameObject* _soundButtonGo = nullptr;
    Engine::GameObject* _vibrationButtonGo = nullptr;
    Engine::GameObject* _reducedMotionButtonGo = nullptr;
    Engine::GameObject* _largeTextButtonGo = nullptr;
    bool _isMusicOn = true;
    bool _isSoundOn = true;
    bool _isVibrationOn = true;
    bool _isReducedMotion = false;
};

}  // namespace Velkgame::Screens
