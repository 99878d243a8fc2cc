// The seven-day sign-in: one card per day of the streak (earlier days
// stamped, today's marked, later days plain), today's sign videos against
// the gear's target, and today's button: watch a sign video, withdraw
// today's gear, or "signed in today".
#pragma once

#include <array>
#include <string_view>

#include "Component.h"
#include "WithdrawTableDataItem.h"
#include "events/EventBase.h"
#include "red/RedUIBase.h"

namespace Engine::UI {
class ProgressBar;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class SignUIItem final : public Engine::Component {
public:
    // Gear `td` as day `day` of the streak whose current gear is `todayTaskId`.
    void InitData(const Records::WithdrawTableDataItem& td, int todayTaskId, int day);

protected:
    void Awake() override;

private:
    Engine::GameObject* _bgNormal = nullptr;
    Engine::GameObject* _bgCurrent = nullptr;
    Engine::GameObject* _iconOff = nullptr;
    Engine::GameObject* _iconOn = nullptr;  // may be absent
    Engine::GameObject* _receiveMask = nullptr;
    Engine::UI::Text* _amountTxt = nullptr;
    Engine::UI::Text* _dayTxt = nullptr;
};

class SignUI final : public RedUIBase {
public:
    static constexpr std::string_view TAG = "[SignUI]";
    static constexpr int DayCount = 7;
    enum Arg { Close = 0, Withdraw = 1, Video = 2, Done = 3 };

    void OnButtonClickEvent(int arg) override;
    void Refresh();

protected:
    void OnUIAwake() override;
    void OnUIOpen() override { Refresh(); }

private:
    // The bus takes one event class per handler.
    void OnSignUpdate(Core::EventBase&) { Refresh(); }
    void OnDayChange(Core::EventBase&) { Refresh(); }

    std::array<SignUIItem*, DayCount> _cells{};
    Engine::UI::Text* _progressTxt = nullptr;
    Engine::UI::ProgressBar* _progressBar = nullptr;
    Engine::GameObject* _withdrawBtn = nullptr;
    Engine::GameObject* _videoBtn = nullptr;
    Engine::GameObject* _doneBtn = nullptr;
};

}  // namespace Velkgame::Screens
