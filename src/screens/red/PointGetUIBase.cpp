/*
 * Runs a reward popup from opening to acceptance. Opening reads the amount from the screen's extra
 * parameter, fills the texts and starts a routine that swaps the countdown button for the accept
 * button. The accept button and the withdraw link in the hint both end in the same accept step,
 * which finishes by destroying the popup. Subclasses supply the parameter key, the texts, the coin
 * type and the function that announces the change.
 */
#include "red/PointGetUIBase.h"

#include "GameObject.h"
#include "Input.h"
#include "SdkManager.h"
#include "audio/AudioManager.h"
#include "common/SimpleTipsUI.h"
#include "home/MoneyBar.h"
#include "home/RedBlinkKit.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void PointGetUIBase::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _numTxt = ChildComponent<Engine::UI::Text>("panel/numTxt");
    _hintTxt = ChildComponent<Engine::UI::Text>("panel/hintTxt");
    _receiveBtn = Child("panel/buttons/receiveBtn");
    _countdownBtn = Child("panel/buttons/countdownBtn");
    _countdownTxt = ChildComponent<Engine::UI::Text>("panel/buttons/countdownBtn/countdownTxt");
    _blinkKit = gameObject()->GetComponentInChildren<RedBlinkKit>();
    if (!_blinkKit) Core::ZLog::E(Tag(), "no blink kit: the accept button would never show");
}

void PointGetUIBase::OnUIOpen()
{
    // The key must be the one the opener stored the amount under.
    _num = ExtraParam().GetExtra<int>(std::string(ParamKey()));
    if (_numTxt) _numTxt->SetText("+" + std::to_string(_num));
    if (_hintTxt) _hintTxt->SetText(HintText());
    // Stops a countdown left from an earlier open, so that two of them cannot switch the same
    // buttons.
    gameObject()->StopAllRoutines();
    gameObject()->StartRoutine(Countdown());
    // A reward was paid (the opener raised the balance).
    Host::SdkManager::Vibrate();
}

bool PointGetUIBase::IsAcceptShown() const { return _receiveBtn && _receiveBtn->ActiveSelf(); }

Engine::Routine PointGetUIBase::Countdown()
{
    if (_receiveBtn) _receiveBtn->SetActive(false);
    if (_countdownBtn) _countdownBtn->SetActive(true);
    // Without the kit there is no banner to wait for, so the routine ends with the countdown
    // button still up.
    if (!_blinkKit) co_return;
    _blinkKit->PlaceAtFrom();
    // The kit is moved to its starting place and held disabled for the first second.
    _blinkKit->SetEnabled(false);
    if (_countdownTxt) _countdownTxt->SetText("(2s)");
    co_await Engine::WaitSeconds(1);
    if (_countdownTxt) _countdownTxt->SetText("(1s)");
    // The kit's start-up and its blink begin now.
    _blinkKit->SetEnabled(true);
    co_await Engine::WaitSeconds(1);
    if (_countdownTxt) _countdownTxt->SetText("(0s)");
    while (!_blinkKit->IsBannerDisplay()) co_await Engine::NextFrame();
    if (_receiveBtn) _receiveBtn->SetActive(true);
    if (_countdownBtn) _countdownBtn->SetActive(false);
}

void PointGetUIBase::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Receive:
        Core::ZLog::D(Tag(), "Receive Button");
        Accept();
        break;
    case WithdrawLink:
        // Following the link also accepts the reward, so the change is announced on this path too.
        Core::UIManager::OpenUI(Core::UINameCode::WithdrawInfoUI);
        Core::ZLog::D(Tag(), "Withdraw Link");
        Accept();
        break;
    default: break;
    }
}

void PointGetUIBase::Accept()
{
    OnAccept();
    MoneyBar* bar = MoneyBar::Instance();
    // The rain needs both ends, the button and the bar. If either is absent, the change is
    // announced at once, without rain or tip.
    if (bar && _receiveBtn) {
        // The balance was raised by the grant; the bar counts up to it while
        // the coins rain in (draw-point coins are not its balance).
        if (RainCoin() == BezierRainUI::CoinType::rp) bar->CountUp(BezierRainUI::CallbackDelay);
        auto* from = _receiveBtn->GetComponent<Engine::UI::RectTransform>();
        const Engine::Rect to = Engine::UI::RectTransform::FrameOf(bar->gameObject()).ScreenRect();
        // The rain aims at the bar's centre: a bar at x 100 with width 40 gives 120. The tip and
        // the notifier are captured by value because this popup is destroyed before the coins
        // land, so the callback must not use `this`.
        BezierRainUI::Open(RainCoin(), RainCoinNum, from, {to.x + to.w / 2, to.y + to.h / 2},
                           [tip = TipText(), notify = ChangeNotifier()] {
                               SimpleTipsUI::TipMessage(tip);
                               notify();
                               Core::AudioManager::PlaySound(Core::AudioSoundCode::point_get);
                           });
    } else {
        ChangeNotifier()();
        Core::AudioManager::PlaySound(Core::AudioSoundCode::point_get);
    }
    DestroySelf();
}

// Only the frame in which a press begins counts, so holding the pointer down does not trigger the
// link again. The mouse is asked first, then the first touch.
bool PointGetUIBase::PointerOnWithdrawLink() const
{
    if (!_hintTxt) return false;
    Engine::Vec2 at;
    if (Engine::Input::GetMouseButtonDown(0)) {
        at = Engine::Input::MousePosition();
    } else if (Engine::Input::TouchCount() > 0 && Engine::Input::GetTouch(0).phase == Engine::PointerPhase::Down) {
        at = Engine::Input::GetTouch(0).position;
    } else {
        return false;
    }
    const std::string* link = _hintTxt->LinkAt(at);
    return link && *link == WithdrawLinkId;
}

void PointGetUIBase::Update()
{
    // The link has no button of its own, so it is polled here and sent through the button handler,
    // which gives it the base class's click handling as well.
    if (PointerOnWithdrawLink()) OnButtonClickEvent(WithdrawLink);
}

}  // namespace Velkgame::Screens
