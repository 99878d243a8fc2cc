// The settings screen: music, sound and vibration switches (each a track
// with a sliding handle) and the links to the agreement texts.
#pragma once

#include "core/ui/UIBase.h"

namespace Velkgame::Core {

class SettingUI : public UIBase {
public:
    enum Arg { Close = 0, Music = 1, Sound = 2, Vibration = 3, Privacy = 11, Protocol = 12 };

    float _buttonHandlerOffset = 40;

    void OnButtonClickEvent(int arg) override;

    bool IsMusicOn() const { return _isMusicOn; }
    bool IsSoundOn() const { return _isSoundOn; }
    bool IsVibrationOn() const { return _isVibrationOn; }

protected:
    void OnUIAwake() override;

private:
    // A switch's handle: left when on, right when off.
    void PlaceHandle(Engine::GameObject* button, bool isOn) const;

    Engine::GameObject* _musicButtonGo = nullptr;
    Engine::GameObject* _soundButtonGo = nullptr;
    Engine::GameObject* _vibrationButtonGo = nullptr;
    bool _isMusicOn = true;
    bool _isSoundOn = true;
    bool _isVibrationOn = true;
};

}  // namespace Velkgame::Core
