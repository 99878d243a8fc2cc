// The bonus screen: the four withdrawal tracks as task cells, today's
// withdrawn total, the time left until local midnight (refreshed every
// second) and a pointing finger while the first normal gear is not yet
// withdrawn.
#pragma once

#include <string>
#include <string_view>

#include "Clock.h"
#include "events/EventBase.h"
#include "red/RedUIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class TimeLimitBonusUI final : public RedUIBase {
public:
    static constexpr std::string_view TAG = "[TimeLimitBonusUI]";
    enum Arg { Close = 0 };

    // The time from `now` to the next local midnight as "hh:mm:ss".
    static std::string CountdownText(Engine::Ticks now);

    void OnButtonClickEvent(int arg) override;
    void RefreshCountdown();

protected:
    void OnUIAwake() override;
    void OnUIOpen() override { Refresh(); }
    void Update() override;

private:
    // Between two shown cells.
    static constexpr float CellSpacing = 16;

    void Refresh();
    // The shown cells one below the other from the top: a hidden one leaves no gap.
    void StackCells() const;
    void OnDayChange(Core::EventBase&) { Refresh(); }

    Engine::UI::Text* _countdownTxt = nullptr;
    Engine::UI::Text* _dailyTotalTxt = nullptr;
    Engine::GameObject* _finger = nullptr;
    Engine::GameObject* _cells = nullptr;
    float _timer = 0;
};

}  // namespace Velkgame::Screens
