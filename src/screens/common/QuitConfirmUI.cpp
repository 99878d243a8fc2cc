/*
 * Passes a click to the base class first, then closes the question on 0 or requests the quit on 1.
 */
#include "common/QuitConfirmUI.h"

#include "GameLoop.h"

namespace Velkgame::Screens {

void QuitConfirmUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Cancel: DestroySelf(); break;
    case Confirm: Engine::GameLoop::Instance().RequestQuit(); break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
