/*
 * Shows the red-point balance and keeps one reachable live bar. The counter pulls the balance
 * through the first lambda given to it and formats it through the second, so a refresh needs no
 * amount passed in. Awake binds the label, and Start does the first refresh.
 */
#include "home/MoneyBar.h"

#include "ClientDataManager.h"
#include "GameObject.h"
#include "StaticState.h"
#include "audio/AudioManager.h"
#include "events/CoreEvents.h"
#include "format/NumberFormat.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/TemplateLookup.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

MoneyBar*& Live()
{
    static MoneyBar* live = nullptr;
    // The static initialiser runs once, on the first call, and hands StaticState a reset that
    // nulls the pointer; the comma expression only gives the flag a value.
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { live = nullptr; }), true);
    return live;
}

}  // namespace

MoneyBar* MoneyBar::Instance() { return Live(); }

MoneyBar::MoneyBar()
    : _balance([] { return static_cast<double>(Economy::ClientDataManager::CurrencyManager().RedPoint()); },
               [](double balance) { return Core::NumberFormat::Custom(balance, "0"); })
{
}

void MoneyBar::Awake()
{
    Live() = this;
    gameObject()->SetActive(IsEnable());
    _redPointTxt = Engine::UI::BindWidget<Engine::UI::Text>(*gameObject(), RedPointTextPath, "MoneyBar");
    // The label is attached before the subscription below, so a refresh caused by an event already
    // has its target.
    _balance.SetLabel(_redPointTxt);
    Core::EventManager::Subscribe<Core::RedPointUpdateEvent>(this,
                                                             Core::EventHandler::Bind<&MoneyBar::OnRedPointUpdate>(
                                                                 this));
}

void MoneyBar::OnDestroy()
{
    // If a newer bar has already awoken and taken the pointer, destroying the old one must not
    // clear it.
    if (Live() == this) Live() = nullptr;
}

void MoneyBar::Refresh() { _balance.Refresh(); }

void MoneyBar::OnButtonClickEvent(int arg)
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    if (arg == 0) Core::UIManager::OpenUI(Core::UINameCode::WithdrawInfoUI);
}

}  // namespace Velkgame::Screens
