/*
 * Sets up the home screen when it awakes and routes its button clicks. Waking mounts the cat
 * widgets, offers the entry popups and then subscribes to the time-away event, whose handler
 * repeats only the offline offer. The newcomer packet is therefore tried once per screen, the
 * offline award on each return.
 */
#include "home/HomeUI.h"

#include "CatManager.h"
#include "HostScreens.h"
#include "SdkManager.h"
#include "cat/BoosterButton.h"
#include "cat/BuyCatButtons.h"
#include "cat/CatHelpUI.h"
#include "cat/CatLevelButton.h"
#include "cat/CatSpeicalGalleryUI.h"
#include "cat/OfflineUI.h"
#include "events/EventManager.h"
#include "events/TimeAwayEvent.h"
#include "red/NewbeeRPUI.h"
#include "ui/UIManager.h"

namespace Velkgame::Screens {
void HomeUI::OnUIAwake()
{
    MountCatWidgets();
    OpenEntryPopups();
    Core::EventManager::Subscribe<Core::TimeAwayEvent>(this, Core::EventHandler::Bind<&HomeUI::OnTimeAway>(this));
}

void HomeUI::MountCatWidgets()
{
    // A slot missing from the layout just leaves its widget out; the other slots are still
    // mounted.
    if (Engine::GameObject* slot = Child("buyBtn")) Screens::BuyCatButtons::Mount(slot);
    if (Engine::GameObject* slot = Child("levelSlot")) Screens::CatLevelButton::Mount(slot);
    if (Engine::GameObject* slot = Child("autoMergeSlot")) Screens::AutoMergeCatButton::Mount(slot);
    if (Engine::GameObject* slot = Child("multipleOutputSlot")) Screens::MultipleOutputCatButton::Mount(slot);
}

void HomeUI::OfferOfflineAward()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    // Coming back repeatedly while the award screen is still open must not stack a second one.
    if (Core::UIManager::GetUI(Core::UINameCode::OfflineUI)) return;
    // An award that is due is still not offered when the cats' automatic output is 0 per second.
    if (cats.IsOfflineAwardAvailable() && cats.AutoFishOutputSumNumPerSec() > 0) Screens::OfflineUI::Open();
}

void HomeUI::OnTimeAway(Core::EventBase&) { OfferOfflineAward(); }

void HomeUI::OpenEntryPopups()
{
    OfferOfflineAward();
    // A new player is greeted with the newcomer packet on the first entry.
    NewbeeRPUI::TryOpen();
}

// Runs on each update and keeps no flag here, so limiting the tip to one showing rests with
// HostScreens.
void HomeUI::Update() { Host::HostScreens::TipUnsavedSave(); }

void HomeUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Settings:
        Core::UIManager::OpenUI(Host::SdkManager::IsLocalDebug ? Core::UINameCode::SettingUI
                                                               : Core::UINameCode::UserCenterUI);
        break;
    case SpecialGallery: Screens::CatSpeicalGalleryUI::Open(); break;
    case CatHelp: Screens::CatHelpUI::Open(); break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
