// One prize segment of the lucky wheel: the prize's inline icon and its
// text. The cell does not turn with the wheel: the wheel screen moves it
// round the hub with the wheel, upright, so its text stays readable.
#pragma once

#include "Component.h"
#include "WheelTableDataItem.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class LucyWheelCell final : public Engine::Component {
public:
    // The icon label shows "<sprite={AwardType - 1}>", the text label Des.
    void Init(const Records::WheelTableDataItem& td);

protected:
    void Awake() override;

private:
    Engine::UI::Text* _iconTMP = nullptr;
    Engine::UI::Text* _desTMP = nullptr;
};

}  // namespace Velkgame::Screens
