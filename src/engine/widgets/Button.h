// A button with an integer argument: a click calls OnButtonClickEvent(arg)
// on the nearest click handler at or above the button.
#pragma once

#include "widgets/Selectable.h"

namespace Engine::UI {

class IButtonClickHandler;

class Button : public Selectable {
public:
    int arg = 0;

    void Click() override;
    // The handler a click goes to, or null.
    IButtonClickHandler* Handler() const;
};

}  // namespace Engine::UI
