/*
 * Ties each withdraw component type to the name the template loader knows it by, so it has to run
 * before a template that uses one of these names is loaded.
 */
#include "withdraw/WithdrawScreenClasses.h"

#include "GameObject.h"
#include "widgets/Template.h"
#include "withdraw/UserWithdrawLevelBar.h"
#include "withdraw/WithdrawHistoryUI.h"
#include "withdraw/WithdrawInfoCell.h"
#include "withdraw/WithdrawInfoUI.h"
#include "withdraw/WithdrawPrepareUI.h"

namespace Velkgame::Screens {

void RegisterWithdrawScreenClasses()
{
    Engine::UI::ComponentFactories::Register<WithdrawInfoUI>("WithdrawInfoUI");
    // WithdrawInfoUI looks for this component on each cell it clones; when it finds none, it logs
    // an error and adds no normal cell.
    Engine::UI::ComponentFactories::Register<WithdrawInfoCell>("WithdrawInfoCell");
    Engine::UI::ComponentFactories::Register<UserWithdrawLevelBar>("UserWithdrawLevelBar");
    Engine::UI::ComponentFactories::Register<WithdrawPrepareUI>("WithdrawPrepareUI");
    Engine::UI::ComponentFactories::Register<WithdrawHistoryUI>("WithdrawHistoryUI");
    Engine::UI::ComponentFactories::Register<WithdrawHistoryScrollView>("WithdrawHistoryScrollView");
    Engine::UI::ComponentFactories::Register<WithdrawHistoryScrollViewCell>("WithdrawHistoryScrollViewCell");
}

}  // namespace Velkgame::Screens
