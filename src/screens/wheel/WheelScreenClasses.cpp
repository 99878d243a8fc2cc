/*
 * Ties each template class name to its component type; it has to run before a template using one
 * of these names is loaded.
 */
#include "wheel/WheelScreenClasses.h"

#include "wheel/CashLotteryUI.h"
#include "wheel/CashLotteryUIUpCell.h"
#include "wheel/LuckyWheelUI.h"
#include "wheel/LucyWheelCell.h"
#include "widgets/Template.h"

namespace Velkgame::Screens {

void RegisterWheelScreenClasses()
{
    // The string is the lookup key: it must match the templates exactly.
    Engine::UI::ComponentFactories::Register<LuckyWheelUI>("LuckyWheelUI");
    Engine::UI::ComponentFactories::Register<LucyWheelCell>("LucyWheelCell");
    Engine::UI::ComponentFactories::Register<CashLotteryUI>("CashLotteryUI");
    Engine::UI::ComponentFactories::Register<CashLotteryUIUpCell>("CashLotteryUIUpCell");
}

}  // namespace Velkgame::Screens
