#include "wheel/LucyWheelCell.h"

#include <string>

#include "GameObject.h"
#include "cat/PanelSupport.h"
#include "widgets/Text.h"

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
