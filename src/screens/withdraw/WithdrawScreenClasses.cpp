/*
 * Links each withdraw component class to the name under which a template can ask for it, through
 * one function that fills the shared ComponentFactories registry.
 */
#include "screens/withdraw/WithdrawScreenClasses.h"

#include "engine/GameObject.h"
#include "engine/ui/Template.h"
#include "screens/withdraw/UserWithdrawLevelBar.h"
#include "screens/withdraw/WithdrawHistoryUI.h"
#include "screens/withdraw/WithdrawInfoCell.h"
#include "screens/withdraw/WithdrawInfoUI.h"
#include "screens/withdraw/WithdrawPrepareUI.h"

namespace Velkgame::Core {

// Each string is the lookup key for its class, so renaming one means renaming it in the templates
// too. A new withdraw component needs its own entry here.
void RegisterWithdrawScreenClasses()
{
    Engine::UI::ComponentFactories::Register<WithdrawInfoUI>("WithdrawInfoUI");
    Engine::UI::ComponentFactories::Register<WithdrawInfoCell>("WithdrawInfoCell");
    Engine::UI::ComponentFactories::Register<UserWithdrawLevelBar>("UserWithdrawLevelBar");
    Engine::UI::ComponentFactories::Register<WithdrawPrepareUI>("WithdrawPrepareUI");
    Engine::UI::ComponentFactories::Register<WithdrawHistoryUI>("WithdrawHistoryUI");
    Engine::UI::ComponentFactories::Register<WithdrawHistoryScrollView>("WithdrawHistoryScrollView");
    Engine::UI::ComponentFactories::Register<WithdrawHistoryScrollViewCell>("WithdrawHistoryScrollViewCell");
}

}  // namespace Velkgame::Core
