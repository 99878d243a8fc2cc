/*
 * Looks up the segment's two labels in Awake, then lets Init fill them from a table row; sprites
 * count from 0, so AwardType 1 selects sprite 0.
 */
#include "screens/wheel/LucyWheelCell.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Text.h"
#include "screens/cat/PanelSupport.h"

namespace Velkgame::Core {

void LucyWheelCell::Awake()
{
    _iconTMP = Cat::Panels::Widget<Engine::UI::Text>(gameObject(), "iconTMP");
    _desTMP = Cat::Panels::Widget<Engine::UI::Text>(gameObject(), "desTMP");
}

void LucyWheelCell::Init(const WheelTableDataItem& td)
{
    Cat::Panels::SetText(_desTMP, td.Des);
    Cat::Panels::SetText(_iconTMP, "<sprite=" + std::to_string(td.AwardType - 1) + ">");
}

}  // namespace Velkgame::Core
