// The withdraw screen: both balances, the normal gears (one cell per money
// gear of the daily draw, cloned from the container's cell template), the
// special gear of the day, the VIP bar, and one action button chosen from
// the selected gear: withdraw, watch a draw-point video, or raise the VIP.
#pragma once

#include <string_view>
#include <vector>

#include "events/EventBase.h"
#include "red/RedUIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class WithdrawInfoCell;

class WithdrawInfoUI final : public RedUIBase {
public:
    static constexpr std::string_view TAG = "[WithdrawInfoUI]";
    // The template of a normal cell, a prefab of the container.
    static constexpr std::string_view NormalCellPrefab = "cell";
    // Normal cells per row and the gap between cells, in design pixels.
    static constexpr int CellsPerRow = 3;
    static constexpr float CellGap = 18;
    enum Arg {
        Close = 0,
        HelpLevel = 1,
        HelpSpecial = 2,
        History = 3,
        Withdraw = 4,
        VipUpgradeVideo = 5,
        DrawPointVideo = 6,
    };

    WithdrawInfoCell* SelectedCell() const { return _selectedCell; }
    // Stores the choice, shows its draw-point cost and picks the button.
    void SetSelectedCell(WithdrawInfoCell* cell);
    const std::vector<WithdrawInfoCell*>& NormalCells() const { return _normalCells; }
    WithdrawInfoCell* SpecialCell() const { return _specialCell; }

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override { Refresh(); }

private:
    // Normal cells, special cell, draw points, red points, in that order;
    // on opening and on every draw-point or VIP change.
    void Refresh();
    void InitNormalCells();
    void InitSpecialCell();
    void UpdateDrawPoint();
    void UpdateRedPoint();
    void UpdateButtonsState();
    void WithdrawSelected();
    WithdrawInfoCell* AddNormalCell();

    void OnRedPointUpdate(Core::EventBase&);
    void OnDrawPointUpdate(Core::EventBase&);
    void OnVipUpdate(Core::EventBase&) { Refresh(); }

    Engine::UI::Text* _drawPointTxt = nullptr;
    Engine::UI::Text* _redPointTxt = nullptr;
    Engine::UI::Text* _moneyTxt = nullptr;
    Engine::UI::Text* _costTxt = nullptr;
    Engine::GameObject* _normalContainer = nullptr;
    Engine::GameObject* _withdrawBtn = nullptr;
    Engine::GameObject* _drawPointVideoBtn = nullptr;
    Engine::GameObject* _vipUpgradeBtn = nullptr;
    std::vector<WithdrawInfoCell*> _normalCells;
    WithdrawInfoCell* _specialCell = nullptr;
    WithdrawInfoCell* _selectedCell = nullptr;
};

}  // namespace Velkgame::Screens
