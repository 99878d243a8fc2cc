/*
 * Shows a boost's countdown on its home button and feeds the boost's ticker with elapsed time,
 * from the frame delta in Update and from the seconds of a time-away event. The ticker answers
 * through its change handler, which redraws the label and shows or hides the countdown. The
 * Booster description supplies the ticker and the panel to open, so the two concrete buttons
 * differ only in that.
 */
#include "cat/BoosterButton.h"

#include "FrameTime.h"
#include "audio/AudioManager.h"
#include "cat/PanelSupport.h"
#include "events/EventManager.h"
#include "events/TimeAwayEvent.h"
#include "ui/UIManager.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

AutoMergeCatButton* AutoMergeCatButton::Mount(Engine::GameObject* parent)
{
    return Panels::Mount<AutoMergeCatButton>(TemplatePath, parent);
}

MultipleOutputCatButton* MultipleOutputCatButton::Mount(Engine::GameObject* parent)
{
    return Panels::Mount<MultipleOutputCatButton>(TemplatePath, parent);
}

void BoosterButton::Awake()
{
    _timeBg = Panels::Node(gameObject(), "timeBg");
    _timeTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "timeBg/timeTMP");
    // Drawn once by hand, so a boost already running when the button is mounted shows without
    // waiting for a change.
    Refresh();
    _booster.TickerOf().OnMMSSChange(Cat::Ticker::ChangeHandler::Bind<&BoosterButton::OnMMSSChange>(this));
    Core::EventManager::Subscribe<Core::TimeAwayEvent>(this,
                                                       Core::EventHandler::Bind<&BoosterButton::OnTimeAway>(this));
}

void BoosterButton::OnDestroy()
{
    // The ticker is reached through the CatManager singleton, not owned here, so a handler bound
    // to this button must not stay behind on it.
    _booster.TickerOf().OffMMSSChange(Cat::Ticker::ChangeHandler::Bind<&BoosterButton::OnMMSSChange>(this));
}

void BoosterButton::Update() { _booster.TickerOf().Update(static_cast<float>(Engine::Time::deltaTime)); }

void BoosterButton::OnTimeAway(Core::EventBase& e)
{
    // A boost runs on while the game is away, as the frames would run it.
    _booster.TickerOf().Update(static_cast<float>(static_cast<Core::TimeAwayEvent&>(e).Seconds()));
}

void BoosterButton::OnMMSSChange(Cat::Ticker&) { Refresh(); }

void BoosterButton::Refresh()
{
    const Cat::Ticker& ticker = _booster.TickerOf();
    Panels::SetText(_timeTMP, BoosterTimeText(ticker));
    Panels::SetShown(_timeBg, ticker.IsOn());
}

void BoosterButton::OnButtonClickEvent(int arg)
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    if (arg == 0) Core::UIManager::OpenUI(_booster.panel);
}

}  // namespace Velkgame::Screens
