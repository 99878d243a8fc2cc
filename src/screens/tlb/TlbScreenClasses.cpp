/*
 * Ties each component class of these screens, cells and cell data alike, to a string key spelled
 * like the class. Templates are resolved through those keys, so RegisterTlbScreenClasses has to
 * run before one that names them is loaded, and a key may change only together with its templates.
 */
#include "screens/tlb/TlbScreenClasses.h"

#include "engine/ui/Template.h"
#include "screens/tlb/CashTaskUI.h"
#include "screens/tlb/SignUI.h"
#include "screens/tlb/TLBCell.h"
#include "screens/tlb/TLBCellDatas.h"
#include "screens/tlb/TimeLimitBonusUI.h"

namespace Velkgame::Core {

void RegisterTlbScreenClasses()
{
    using Engine::UI::ComponentFactories;
    ComponentFactories::Register<TimeLimitBonusUI>("TimeLimitBonusUI");
    ComponentFactories::Register<TLBCell>("TLBCell");
    ComponentFactories::Register<CashTaskTLBCellData>("CashTaskTLBCellData");
    ComponentFactories::Register<DailyDrawTLBCellData>("DailyDrawTLBCellData");
    ComponentFactories::Register<SignTLBCellData>("SignTLBCellData");
    ComponentFactories::Register<SpecialDrawTLBCellData>("SpecialDrawTLBCellData");
    ComponentFactories::Register<SignUI>("SignUI");
    ComponentFactories::Register<SignUIItem>("SignUIItem");
    ComponentFactories::Register<CashTaskUI>("CashTaskUI");
}

}  // namespace Velkgame::Core
