// The game's screen classes, registered as template component types when
// the UI root is made, so every way of opening a screen finds its class.
// Only the screens layer knows every screen: the composition root installs
// the registration through Seam<UIScreenClasses>.
#pragma once

namespace Velkgame::Core {

class UIScreenClasses {
public:
    virtual ~UIScreenClasses() = default;
    virtual void Register() = 0;
};

}  // namespace Velkgame::Core
