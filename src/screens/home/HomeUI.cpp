/*
 * Prepares the home screen when it awakes, first mounting the cat widgets on their slot nodes and
 * then trying the entry popups. After that it only reacts to buttons, each opening another screen.
 */
#include "screens/home/HomeUI.h"

#include "cat/model/CatManager.h"
#include "core/ui/UIManager.h"
#include "host/SdkManager.h"
#include "screens/cat/BoosterButton.h"
#include "screens/cat/BuyCatButtons.h"
#include "screens/cat/CatHelpUI.h"
#include "screens/cat/CatLevelButton.h"
#include "screens/cat/CatSpeicalGalleryUI.h"
#include "screens/cat/OfflineUI.h"
#include "screens/red/NewbeeRPUI.h"

namespace Velkgame::Core {
void HomeUI::OnUIAwake()
{
    MountCatWidgets();
    OpenEntryPopups();
}

void HomeUI::MountCatWidgets()
{
    // Each slot is optional: a template without the node simply goes without that widget.
    if (Engine::GameObject* slot = Child("buyBtn")) Cat::BuyCatButtons::Mount(slot);
    if (Engine::GameObject* slot = Child("levelSlot")) Cat::CatLevelButton::Mount(slot);
    if (Engine::GameObject* slot = Child("autoMergeSlot")) Cat::AutoMergeCatButton::Mount(slot);
    if (Engine::GameObject* slot = Child("multipleOutputSlot")) Cat::MultipleOutputCatButton::Mount(slot);
}

void HomeUI::OpenEntryPopups()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    // Both conditions must hold: with an output sum of 0 the offline popup stays closed even if
    // the award is available.
    if (cats.IsOfflineAwardAvailable() && cats.AutoFishOutputSumNumPerSec() > 0) Cat::OfflineUI::Open();
    // A new player is greeted with the newcomer packet on the first entry.
    NewbeeRPUI::TryOpen();
}

void HomeUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Settings:
        // The same button leads to the settings screen in local debug and to the user centre
        // otherwise.
        UIManager::OpenUI(SdkManager::IsLocalDebug ? UINameCode::SettingUI : UINameCode::UserCenterUI);
        break;
    case SpecialGallery: Cat::CatSpeicalGalleryUI::Open(); break;
    case CatHelp: Cat::CatHelpUI::Open(); break;
    default: break;
    }
}

}  // namespace Velkgame::Core
