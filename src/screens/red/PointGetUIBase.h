// What the red-point and draw-point popups share: the amount, a hint of how
// far the next withdrawal is (with a link to the withdraw screen), a two
// second countdown that also waits for the popup's native banner before the
// accept button shows, and the accept: a coin rain from the button to the
// money bar, then the change is announced. The balance itself was changed
// by whoever opened the popup.
#pragma once

#include <string>
#include <string_view>

#include "Routine.h"
#include "red/BezierRainUI.h"
#include "red/RedUIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class RedBlinkKit;

class PointGetUIBase : public RedUIBase {
public:
    enum Arg { Receive = 0, WithdrawLink = 1 };
    static constexpr int RainCoinNum = 15;
    static constexpr std::string_view WithdrawLinkId = "withdraw";
    // The hint when a withdrawal is within reach.
    static constexpr std::string_view LinkText = "$point.withdraw_link";

    int Num() const { return _num; }
    bool IsAcceptShown() const;

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;
    void Update() override;

    virtual std::string_view Tag() const = 0;
    virtual std::string_view ParamKey() const = 0;
    // The hint text for the current balances.
    virtual std::string HintText() const = 0;
    virtual BezierRainUI::CoinType RainCoin() const = 0;
    // The tip shown when the rain lands, for `_num`.
    virtual std::string TipText() const = 0;
    // Announces the balance change; called after the popup is gone, so it
    // is a plain function.
    using Notifier = void (*)();
    virtual Notifier ChangeNotifier() const = 0;
    // Before the accept's rain (a log line in the draw-point popup).
    virtual void OnAccept() const {}

private:
    Engine::Routine Countdown();
    void Accept();
    bool PointerOnWithdrawLink() const;

    Engine::UI::Text* _numTxt = nullptr;
    Engine::UI::Text* _hintTxt = nullptr;
    Engine::UI::Text* _countdownTxt = nullptr;
    Engine::GameObject* _receiveBtn = nullptr;
    Engine::GameObject* _countdownBtn = nullptr;
    RedBlinkKit* _blinkKit = nullptr;
    int _num = 0;
};

}  // namespace Velkgame::Screens
