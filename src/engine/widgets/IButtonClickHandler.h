// What a button calls when it is clicked: the nearest handler on the
// button's object or above it (a screen, or a home button's own component),
// with the integer argument the template gave the button. The engine knows
// no screens; the game's screen base implements this.
#pragma once

namespace Engine::UI {

class IButtonClickHandler {
public:
    virtual ~IButtonClickHandler() = default;
    virtual void OnButtonClickEvent(int arg) = 0;
};

}  // namespace Engine::UI
