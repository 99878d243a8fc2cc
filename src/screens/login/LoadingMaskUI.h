// The waiting mask: a dim veil over everything with an icon turning once
// every two seconds, shown while the game waits for the host.
#pragma once

#include "ui/UIBase.h"

namespace Velkgame::Screens {

class LoadingMaskUI : public Core::UIBase {
public:
    static constexpr float _duration = 2;

    // Show or hide the live mask screen; nothing when there is none.
    static void Show();
    static void Hide();
    static LoadingMaskUI* Instance() { return s_instance; }

    float IconRotation() const;

protected:
    void OnUIAwake() override;
    void OnUIDestroy() override;
    void Update() override;

private:
    static LoadingMaskUI* s_instance;
    Engine::GameObject* _iconGo = nullptr;
    float _timer = 0;
};

}  // namespace Velkgame::Screens
