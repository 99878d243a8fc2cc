/*
 * Keeps the switches of the settings panel in step with the stored settings. On awake the current
 * values are read and drawn; a click flips a value, hands it to its setter and redraws that switch
 * through PlaceHandle. Large text and language go through LanguageChoice instead, whose result
 * decides whether the open screens are refreshed. Music, sound, vibration and reduced motion are
 * cached in fields, while large text is asked from PlayFeel each time.
 */
#include "common/SettingUI.h"

#include "SdkManager.h"
#include "Strings.h"
#include "audio/SettingManager.h"
#include "feel/PlayFeel.h"
#include "locale/LanguageChoice.h"
#include "ui/UIManager.h"
#include "widgets/Image.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void SettingUI::OnUIAwake()
{
    _musicButtonGo = Child("panel/musicBtn");
    _soundButtonGo = Child("panel/soundBtn");
    _vibrationButtonGo = Child("panel/vibrationBtn");
    // Each switch is written back through its setter, which applies the mute
    // and saves the record, so screen, sources and record agree.
    _isMusicOn = Core::SettingManager::IsMusicOn();
    Core::SettingManager::SetIsMusicOn(_isMusicOn);
    PlaceHandle(_musicButtonGo, _isMusicOn);
    _isSoundOn = Core::SettingManager::IsSoundOn();
    Core::SettingManager::SetIsSoundOn(_isSoundOn);
    PlaceHandle(_soundButtonGo, _isSoundOn);
    _isVibrationOn = Core::SettingManager::IsVibrateOn();
    Core::SettingManager::SetIsVibrateOn(_isVibrationOn);
    PlaceHandle(_vibrationButtonGo, _isVibrationOn);
    _reducedMotionButtonGo = Child("panel/reducedMotionBtn");
    // This switch and large text are only read here, not written back as the three above are.
    _isReducedMotion = Core::PlayFeel::IsReducedMotion();
    PlaceHandle(_reducedMotionButtonGo, _isReducedMotion);
    _largeTextButtonGo = Child("panel/largeTextBtn");
    PlaceHandle(_largeTextButtonGo, Core::PlayFeel::IsLargeText());
    ShowLanguage();
}

void SettingUI::ShowLanguage() const
{
    // The button has the same parts as a switch, but it has no on or off state, so PlaceHandle is
    // not used for it.
    Engine::GameObject* button = Child("panel/languageBtn");
    if (!button) return;
    if (Engine::GameObject* handle = button->Find("handle")) handle->SetActive(false);
    if (auto* track = button->GetComponent<Engine::UI::Image>()) track->picture = LanguageTrackPicture;
    if (Engine::GameObject* state = button->Find("stateTxt")) {
        if (auto* place = state->GetComponent<Engine::UI::RectTransform>()) place->SetAnchoredPosition({0, 0});
        // The same text key is set whichever language is on; the name shown comes from the text
        // lookup, not from a branch here.
        if (auto* label = state->GetComponent<Engine::UI::Text>()) label->SetText(LanguageNameText);
    }
}

void SettingUI::Redraw(bool changed)
{
    // False means the choice changed nothing, so the refresh is skipped.
    if (changed) Core::UIManager::RefreshOpenScreens();
}

void SettingUI::PlaceHandle(Engine::GameObject* button, bool isOn) const
{
    // A button without children is left wholly untouched, track picture included. The handle is
    // taken as the first child, not by name as in ShowLanguage, so it must stay first in the
    // template.
    if (!button || button->ChildCount() == 0) return;
    if (auto* handle = button->GetChild(0)->GetComponent<Engine::UI::RectTransform>()) {
        // With the default offsets, on puts the handle at x = -40 and the word at 24; off puts
        // them at 40 and -24. The opposite signs keep the word clear of the handle.
        handle->SetAnchoredPosition({isOn ? -_buttonHandlerOffset : _buttonHandlerOffset, 0});
    }
    if (auto* track = button->GetComponent<Engine::UI::Image>())
        track->picture = isOn ? TrackOnPicture : TrackOffPicture;
    // The knob sits left when on, the reverse of what phones teach: the word
    // in the free half of the track says the state at a glance.
    if (Engine::GameObject* state = button->Find("stateTxt")) {
        if (auto* place = state->GetComponent<Engine::UI::RectTransform>()) {
            place->SetAnchoredPosition({isOn ? _stateTextOffset : -_stateTextOffset, 0});
        }
        if (auto* label = state->GetComponent<Engine::UI::Text>()) label->SetText(isOn ? OnText : OffText);
    }
}

void SettingUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case Music:
        _isMusicOn = !_isMusicOn;
        Core::SettingManager::SetIsMusicOn(_isMusicOn);
        PlaceHandle(_musicButtonGo, _isMusicOn);
        break;
    case Sound:
        _isSoundOn = !_isSoundOn;
        Core::SettingManager::SetIsSoundOn(_isSoundOn);
        PlaceHandle(_soundButtonGo, _isSoundOn);
        break;
    case Vibration:
        _isVibrationOn = !_isVibrationOn;
        Core::SettingManager::SetIsVibrateOn(_isVibrationOn);
        PlaceHandle(_vibrationButtonGo, _isVibrationOn);
        break;
    case ReducedMotion:
        _isReducedMotion = !_isReducedMotion;
        Core::PlayFeel::SetIsReducedMotion(_isReducedMotion);
        PlaceHandle(_reducedMotionButtonGo, _isReducedMotion);
        break;
    case LargeText: {
        // Flipped from the stored value, as no field caches it. The handle is moved before Redraw,
        // which may refresh this very screen.
        const bool large = !Core::PlayFeel::IsLargeText();
        PlaceHandle(_largeTextButtonGo, large);
        Redraw(Core::LanguageChoice::ChooseLargeText(large));
        break;
    }
    case Language:
        // A two-way toggle: English goes to Source, anything else to English. A third language
        // could not be reached from here.
        Redraw(Core::LanguageChoice::ChooseForPlayer(Engine::Strings::IsEnglish() ? Engine::Strings::Source
                                                                                  : Engine::Strings::English));
        break;
    case Privacy: Host::SdkManager::ShowPrivacyPage(); break;
    case Protocol: Host::SdkManager::ShowProtocolPage(); break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
