// The cash task in two steps: watch the current gear's cash videos, then
// withdraw its money. A step that is behind the player or not yet reachable
// is veiled by its mask. The screen closes itself at the last gear.
#pragma once

#include <array>
#include <string_view>

#include "Connection.h"
#include "events/EventBase.h"
#include "red/RedUIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class CashTaskUI final : public RedUIBase {
public:
    static constexpr std::string_view TAG = "[CashTaskUI]";
    enum Arg { Close = 0, Video = 1, Withdraw = 2 };

    void OnButtonClickEvent(int arg) override;
    void Refresh();

protected:
    void OnUIAwake() override;
    void OnUIOpen() override { Refresh(); }
    // Refreshed on the track's events only while shown: connected when shown,
    // released when hidden (and with the screen).
    void OnUIEnable() override;
    void OnUIDisable() override;

private:
    // The bus takes one event class per handler.
    void OnCashTaskUpdate(Core::EventBase&) { Refresh(); }
    void OnDayChange(Core::EventBase&) { Refresh(); }

    Engine::UI::Text* _progressTxt = nullptr;
    Engine::UI::Text* _awardTxt = nullptr;
    Engine::GameObject* _doingBtn = nullptr;
    Engine::GameObject* _doneBtn = nullptr;
    Engine::GameObject* _withdrawBtn = nullptr;
    Engine::GameObject* _step1Mask = nullptr;
    Engine::GameObject* _step2Mask = nullptr;
    std::array<Engine::Connection, 2> _whileShown;
};

}  // namespace Velkgame::Screens
