// One selectable withdraw gear of the withdraw screen: a toggle of the
// screen's toggle group showing the gear's amount, a badge with the
// withdrawals left (shown while the toggle is on), a mask over a gear that
// cannot be taken and, on the special cell, the VIP's extra withdrawals.
#pragma once

#include <string_view>

#include "Component.h"

namespace Engine::UI {
class Text;
class Toggle;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class WithdrawInfoUI;

class WithdrawInfoCell final : public Engine::Component {
public:
    static constexpr std::string_view TAG = "[WithdrawInfoCell]";

    // Shows gear `withdrawId` for `screen`: amount, left count, whether it
    // can be chosen; the current normal gear becomes the screen's selection.
    void InitData(int withdrawId, WithdrawInfoUI* screen);

    int WithdrawId() const { return _withdrawId; }
    Engine::UI::Toggle* Toggle() const { return _toggle; }
    // Whether the player may choose this gear.
    bool IsSelectable() const;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnToggle(bool on);
    void SetBadgeShown(bool shown) const;
    void SetMaskShown(bool shown) const;

    Engine::UI::Text* _amountTxt = nullptr;
    Engine::GameObject* _badge = nullptr;
    Engine::UI::Text* _leftTxt = nullptr;
    Engine::GameObject* _mask = nullptr;
    Engine::UI::Text* _extraTxt = nullptr;
    Engine::UI::Toggle* _toggle = nullptr;
    int _withdrawId = 0;
    WithdrawInfoUI* _screen = nullptr;
};

}  // namespace Velkgame::Screens
