// The red-point money bar of the home screen: the balance with no decimals,
// refreshed on every red-point change; a click opens the withdraw screen.
// The live bar is Instance(), the target of the red-point coin rain.
#pragma once

#include <string_view>

#include "Component.h"
#include "events/EventBase.h"
#include "ui/BalanceCounter.h"
#include "widgets/IButtonClickHandler.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class MoneyBar : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    static constexpr std::string_view TAG = "[MoneyBar]";
    // The balance label below the bar.
    static constexpr std::string_view RedPointTextPath = "redPointTxt";

    // The live money bar, or null.
    static MoneyBar* Instance();

    MoneyBar();

    bool IsEnable() const { return true; }
    void OnButtonClickEvent(int arg) override;
    void Refresh();
    // Counts the label up to the balance while red-point coins fly in.
    void CountUp(double seconds) { _balance.CountUp(0, seconds); }
    // A gain the label may already show (a refresh on its change event).
    void CountUp(double gain, double seconds) { _balance.CountUp(gain, seconds); }

protected:
    void Awake() override;
    void Start() override { Refresh(); }
    void OnDestroy() override;

private:
    void OnRedPointUpdate(Core::EventBase&) { Refresh(); }

    Engine::UI::Text* _redPointTxt = nullptr;
    Core::BalanceCounter _balance;
};

}  // namespace Velkgame::Screens
