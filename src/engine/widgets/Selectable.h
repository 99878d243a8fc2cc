// The base of the controls the pointer presses (buttons, toggles): the
// interactable flag and the press feedback (the control shrinks slightly
// while held). The event system decides presses and clicks; a control
// receives a click when the pointer went down and up on it.
#pragma once

#include "Component.h"
#include "Vector.h"

namespace Engine::UI {

class Selectable : public Component {
public:
    static constexpr float PressedScale = 0.94f;

    bool interactable = true;
    bool IsPressed() const { return _pressed; }

    // Called by the event system.
    void PointerDown();
    void PointerRelease();  // the press ended, with or without a click
    virtual void Click() = 0;

protected:
    void OnDisable() override { PointerRelease(); }

private:
    bool _pressed = false;
    Vec2 _restScale{1, 1};
};

}  // namespace Engine::UI
