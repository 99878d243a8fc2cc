/*
 * Writes a table row's text and icon into the two labels that Awake finds, so Init has to follow
 * Awake.
 */
#include "wheel/LucyWheelCell.h"

#include <string>

#include "GameObject.h"
#include "Strings.h"
#include "cat/PanelSupport.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void LucyWheelCell::Awake()
{
    _iconTMP = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "iconTMP");
    _desTMP = Screens::Panels::Widget<Engine::UI::Text>(gameObject(), "desTMP");
}

void LucyWheelCell::Init(const Records::WheelTableDataItem& td)
{
    Screens::Panels::SetText(_desTMP, Engine::Strings::TableText("TableWheel", td.Id, "Des", td.Des));
    // Sprites count from 0, so AwardType 3 shows sprite 2.
    Screens::Panels::SetText(_iconTMP, "<sprite=" + std::to_string(td.AwardType - 1) + ">");
}

}  // namespace Velkgame::Screens
