// One of the eight prize cells of the cash lottery board: the money view
// (a cash prize: its amount) or the other view (an icon and a text). The
// first child of either view is its background, which the cursor hides
// while it stands on the cell.
#pragma once

#include "Component.h"
#include "WheelTableDataItem.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class CashLotteryUIUpCell final : public Engine::Component {
public:
    void Init(const Records::WheelTableDataItem& td);
    void SetBackgroundShown(bool shown);

protected:
    void Awake() override;

private:
    Engine::GameObject* _moneyView = nullptr;
    Engine::GameObject* _otherView = nullptr;
    Engine::UI::Text* _moneyDesTMP = nullptr;
    Engine::UI::Text* _otherDesTMP = nullptr;
    Engine::UI::Text* _otherIconTMP = nullptr;
};

}  // namespace Velkgame::Screens
