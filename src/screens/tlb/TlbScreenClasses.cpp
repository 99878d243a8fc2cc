/*
 * Maps each class to a string name in ComponentFactories, one call per class.
 */
#include "tlb/TlbScreenClasses.h"

#include "tlb/CashTaskUI.h"
#include "tlb/SignUI.h"
#include "tlb/TLBCell.h"
#include "tlb/TLBCellDatas.h"
#include "tlb/TimeLimitBonusUI.h"
#include "widgets/Template.h"

namespace Velkgame::Screens {

void RegisterTlbScreenClasses()
{
    using Engine::UI::ComponentFactories;
    // The string is a key separate from the C++ type, so renaming a class must not change it
    // unless whatever uses the name changes too.
    ComponentFactories::Register<TimeLimitBonusUI>("TimeLimitBonusUI");
    ComponentFactories::Register<TLBCell>("TLBCell");
    // Each concrete adapter needs its own entry; TLBCell finds whichever one sits on its object
    // through the base TLBCellData, which is abstract and has none.
    ComponentFactories::Register<CashTaskTLBCellData>("CashTaskTLBCellData");
    ComponentFactories::Register<DailyDrawTLBCellData>("DailyDrawTLBCellData");
    ComponentFactories::Register<SignTLBCellData>("SignTLBCellData");
    ComponentFactories::Register<SpecialDrawTLBCellData>("SpecialDrawTLBCellData");
    ComponentFactories::Register<SignUI>("SignUI");
    ComponentFactories::Register<SignUIItem>("SignUIItem");
    ComponentFactories::Register<CashTaskUI>("CashTaskUI");
}

}  // namespace Velkgame::Screens
