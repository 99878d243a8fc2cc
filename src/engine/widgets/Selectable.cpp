/*
 * Shrinks a control on press and restores the saved scale on release; the flag stops a second
 * press from saving the shrunk scale.
 */
#include "widgets/Selectable.h"

#include "GameObject.h"

namespace Engine::UI {

void Selectable::PointerDown()
{
    if (_pressed) return;
    _pressed = true;
    _restScale = gameObject()->localScale;
    gameObject()->localScale = _restScale * PressedScale;
}

void Selectable::PointerRelease()
{
    if (!_pressed) return;
    _pressed = false;
    gameObject()->localScale = _restScale;
}

}  // namespace Engine::UI
