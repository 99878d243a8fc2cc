/*
 * Keeps one boost's countdown on a home screen button. Awake binds the nodes, draws once and
 * subscribes to the booster's ticker; Update advances that ticker, whose change handler redraws
 * the button until OnDestroy unsubscribes it.
 */
#include "screens/cat/BoosterButton.h"

#include "core/audio/AudioManager.h"
#include "core/ui/UIManager.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "screens/cat/PanelSupport.h"

namespace Velkgame::Cat {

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
    // Draws the present state first, as the handler added next reports later changes and not the
    // current time.
    Refresh();
    _booster.TickerOf().OnMMSSChange(Ticker::ChangeHandler::Bind<&BoosterButton::OnMMSSChange>(this));
}

void BoosterButton::OnDestroy()
{
    // Binds the same method and object as Awake did, so the ticker can find the handler. The
    // ticker belongs to CatManager, not to the button, and must not keep a handler into a
    // destroyed one.
    _booster.TickerOf().OffMMSSChange(Ticker::ChangeHandler::Bind<&BoosterButton::OnMMSSChange>(this));
}

void BoosterButton::Update() { _booster.TickerOf().Update(static_cast<float>(Engine::Time::deltaTime)); }

void BoosterButton::OnMMSSChange(Ticker&) { Refresh(); }

void BoosterButton::Refresh()
{
    const Ticker& ticker = _booster.TickerOf();
    Panels::SetText(_timeTMP, BoosterTimeText(ticker));
    Panels::SetShown(_timeBg, ticker.IsOn());
}

void BoosterButton::OnButtonClickEvent(int arg)
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    if (arg == 0) Core::UIManager::OpenUI(_booster.panel);
}

}  // namespace Velkgame::Cat
