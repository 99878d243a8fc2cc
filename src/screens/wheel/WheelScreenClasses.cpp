/*
 * Makes both wheel screens and their cells available to templates by string key; a key must match
 * the template's spelling letter for letter, LucyWheelCell included, and be registered before that
 * template loads.
 */
#include "screens/wheel/WheelScreenClasses.h"

#include "engine/ui/Template.h"
#include "screens/wheel/CashLotteryUI.h"
#include "screens/wheel/CashLotteryUIUpCell.h"
#include "screens/wheel/LuckyWheelUI.h"
#include "screens/wheel/LucyWheelCell.h"

namespace Velkgame::Core {

void RegisterWheelScreenClasses()
{
    Engine::UI::ComponentFactories::Register<LuckyWheelUI>("LuckyWheelUI");
    Engine::UI::ComponentFactories::Register<LucyWheelCell>("LucyWheelCell");
    Engine::UI::ComponentFactories::Register<CashLotteryUI>("CashLotteryUI");
    Engine::UI::ComponentFactories::Register<CashLotteryUIUpCell>("CashLotteryUIUpCell");
}

}  // namespace Velkgame::Core
