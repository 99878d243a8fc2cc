// The Back key (Android's back, Escape on the desktop), on the UI root: it
// presses the close button of the screen in front ("closeBtn", or
// "cancelBtn"), running the same code a tap would; in front of the home
// screen with nothing open it asks whether to quit. Tips, effects and
// flights in front are passed over; a screen in front without a usable
// close button (a reward in its animation, the login, the loading mask)
// ignores the key.
#pragma once

#include <string_view>

#include "Component.h"

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Velkgame::Core {

class BackKey final : public Engine::Component {
public:
    static constexpr std::string_view TAG = "[BackKey]";

    // What one press does to the screens under `root`; the component calls
    // it when the key went down in the frame.
    static void Press(Engine::GameObject& root);

protected:
    void Update() override;
};

}  // namespace Velkgame::Core
