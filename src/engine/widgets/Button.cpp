/*
 * Sends a click to the nearest handler, found by walking from the button's object up through its
 * parents, and logs a warning when there is none.
 */
#include "widgets/Button.h"

#include "GameObject.h"
#include "Log.h"
#include "widgets/IButtonClickHandler.h"

namespace Engine::UI {

IButtonClickHandler* Button::Handler() const
{
    for (const GameObject* o = gameObject(); o; o = o->Parent()) {
        for (const auto& component : o->Components()) {
            // Within one object the first matching component wins.
            if (auto* handler = dynamic_cast<IButtonClickHandler*>(component.get())) return handler;
        }
    }
    return nullptr;
}

void Button::Click()
{
    if (IButtonClickHandler* handler = Handler()) {
        handler->OnButtonClickEvent(arg);
        return;
    }
    Log::Write(LogLevel::Warning, "[Button] no click handler above button " + gameObject()->Name());
}

}  // namespace Engine::UI
