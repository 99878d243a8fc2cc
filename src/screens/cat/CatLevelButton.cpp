/*
 * Shows the player's cat level and the display cat on the home screen and opens the cat gallery on
 * a tap. Awake finds the widgets and subscribes to cat data and language changes, Start draws for
 * the first time, and from then on both events lead to the same Refresh, which reads everything
 * anew from CatManager.
 */
#include "cat/CatLevelButton.h"

#include <string>

#include "CatManager.h"
#include "audio/AudioManager.h"
#include "cat/CatGalleryUI.h"
#include "cat/PanelSupport.h"
#include "events/CoreEvents.h"
#include "events/EventManager.h"
#include "widgets/Image.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

using Core::EventHandler;

CatLevelButton* CatLevelButton::Mount(Engine::GameObject* parent)
{
    return Panels::Mount<CatLevelButton>(TemplatePath, parent);
}

void CatLevelButton::Awake()
{
    _levelTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "levelTMP");
    _nameTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "nameTMP");
    _icon = Panels::Widget<Engine::UI::Image>(gameObject(), "icon");
    Core::EventManager::Subscribe<Core::CatDataChangeEvent>(this,
                                                            EventHandler::Bind<&CatLevelButton::OnCatDataChangeEvent>(
                                                                this));
    // A new language writes the cat's name again.
    Core::EventManager::Subscribe<Core::TextsChangedEvent>(this,
                                                           EventHandler::Bind<&CatLevelButton::OnTextsChangedEvent>(
                                                               this));
}

void CatLevelButton::Start() { Refresh(); }

// Two methods with the same body, because the event bus ties a handler to a single event type.
void CatLevelButton::OnCatDataChangeEvent(Core::EventBase&) { Refresh(); }
void CatLevelButton::OnTextsChangedEvent(Core::EventBase&) { Refresh(); }

void CatLevelButton::Refresh()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    Panels::SetText(_levelTMP, "Lv." + std::to_string(cats.CatLevel()));
    // Without a display cat the level is still written, while icon and name stay as they are.
    if (const auto td = cats.DisplayCatTd()) {
        Panels::ShowCatHead(_icon, *td);
        Panels::SetText(_nameTMP, Panels::CatName(*td));
    }
}

void CatLevelButton::OnButtonClickEvent(int arg)
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    if (arg == 0) CatGalleryUI::Open();
}

}  // namespace Velkgame::Screens
