/*
 * Opens the help page by its UI name and closes it on button arg 0.
 */
#include "cat/CatHelpUI.h"

#include "ui/UIManager.h"

namespace Velkgame::Screens {

void CatHelpUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::CatHelpUI); }

void CatHelpUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg == 0) DestroySelf();
}

}  // namespace Velkgame::Screens
