/*
 * Fills one lottery cell from a table row and shows or hides its background. Awake looks up the
 * two views and their labels; Init then picks a view by AwardType and writes only that view's
 * texts. Init has to come after Awake, because the pointers it uses are null until then.
 */
#include "wheel/CashLotteryUIUpCell.h"

#include <string>

#include "GameObject.h"
#include "Strings.h"
#include "cat/PanelSupport.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

// The other view's icon for a row's AwardType.
int OtherIconIndex(int awardType)
{
    // AwardType 3 does not get here from Init, which sends it to the money view. A type 4 row
    // shows sprite 3; an unlisted type falls back to sprite 0.
    switch (awardType) {
    case 2: return 2;
    case 4: return 3;
    default: return 0;
    }
}

}  // namespace

void CashLotteryUIUpCell::Awake()
{
    _moneyView = Screens::Panels::Node(gameObject(), "moneyView");
    _otherView = Screens::Panels::Node(gameObject(), "otherView");
    _moneyDesTMP = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "moneyView/moneyDesTMP");
    _otherDesTMP = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "otherView/otherDesTMP");
    _otherIconTMP = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "otherView/otherIconTMP");
}

void CashLotteryUIUpCell::Init(const Records::WheelTableDataItem& td)
{
    const bool money = td.AwardType == 3;
    SetBackgroundShown(true);  // no cursor on the cell yet
    Screens::Panels::SetShown(_moneyView, money);
    Screens::Panels::SetShown(_otherView, !money);
    if (money) {
        Screens::Panels::SetText(_moneyDesTMP, Engine::Strings::TableText("TableWheel", td.Id, "Des2", td.Des2));
    } else {
        Screens::Panels::SetText(_otherDesTMP, Engine::Strings::TableText("TableWheel", td.Id, "Des2", td.Des2));
        Screens::Panels::SetText(_otherIconTMP, "<sprite=" + std::to_string(OtherIconIndex(td.AwardType)) + ">");
    }
}

void CashLotteryUIUpCell::SetBackgroundShown(bool shown)
{
    for (Engine::GameObject* view : {_moneyView, _otherView}) {
        // Both views are switched, so the caller need not know which one is in use. A missing view
        // or one without children is skipped.
        if (view && view->ChildCount() > 0) view->GetChild(0)->SetActive(shown);
    }
}

}  // namespace Velkgame::Screens
