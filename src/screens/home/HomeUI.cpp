#include "home/HomeUI.h"

#include "CatManager.h"
#include "SdkManager.h"
#include "cat/BoosterButton.h"
#include "cat/BuyCatButtons.h"
#include "cat/CatHelpUI.h"
#include "cat/CatLevelButton.h"
#include "cat/CatSpeicalGalleryUI.h"
#include "cat/OfflineUI.h"
#include "red/NewbeeRPUI.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {
void HomeUI::OnUIAwake()
{
    MountCatWidgets();
    OpenEntryPopups();
}

void HomeUI::MountCatWidgets()
{
    if (Engine::GameObject* slot = Child("buyBtn")) Cat::BuyCatButtons::Mount(slot);
    if (Engine::GameObject* slot = Child("levelSlot")) Cat::CatLevelButton::Mount(slot);
    if (Engine::GameObject* slot = Child("autoMergeSlot")) Cat::AutoMergeCatButton::Mount(slot);
    if (Engine::GameObject* slot = Child("multipleOutputSlot")) Cat::MultipleOutputCatButton::Mount(slot);
}

void HomeUI::OpenEntryPopups()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    if (cats.IsOfflineAwardAvailable() && cats.AutoFishOutputSumNumPerSec() > 0) Cat::OfflineUI::Open();
    // A new player is greeted with the newcomer packet on the first entry.
    NewbeeRPUI::TryOpen();
}

void HomeUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Settings:
        UIManager::OpenUI(SdkManager::IsLocalDebug ? UINameCode::SettingUI : UINameCode::UserCenterUI);
        break;
    case SpecialGallery: Cat::CatSpeicalGalleryUI::Open(); break;
    case CatHelp: Cat::CatHelpUI::Open(); break;
    default: break;
    }
}

}  // namespace Velkgame::Core
