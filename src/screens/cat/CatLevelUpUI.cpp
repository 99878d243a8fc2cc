/*
 * Shows the cat just reached and acts on the button that closes the panel. Open passes the cat id
 * as the extra "catId", OnUIOpen reads it back under the same key and keeps it in _catId, and the
 * button handler uses that id to count a normal cat's award, or goes on to the special gallery.
 */
#include "cat/CatLevelUpUI.h"

#include <string>

#include "CatManager.h"
#include "SdkManager.h"
#include "audio/AudioManager.h"
#include "cat/CatSpeicalGalleryUI.h"
#include "cat/PanelSupport.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/Image.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

constexpr int NormalCatType = 1;
constexpr int SpecialCatType = 2;

}  // namespace

void CatLevelUpUI::Open(int catId)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    param->PutExtra("catId", catId);
    Core::UIManager::OpenUI(Core::UINameCode::CatLevelUpUI, std::move(param));
}

void CatLevelUpUI::OnUIAwake()
{
    _nameTMP = ChildComponent<Engine::UI::Text>("panel/nameTMP");
    _priceTMP = ChildComponent<Engine::UI::Text>("panel/priceRow/priceTMP");
    _mouseRateTMP = ChildComponent<Engine::UI::Text>("panel/mouseRow/mouseRateTMP");
    _icon = ChildComponent<Engine::UI::Image>("panel/icon");
    _normalBtn = Child("panel/normalBtn");
    _specialBtn = Child("panel/specialBtn");
}

// Logs an error as a side effect when the id has no table row, so a call serves as both test and
// report.
bool CatLevelUpUI::HasRow() const
{
    if (Cat::CatManager::GetCatTableDataItem(_catId)) return true;
    Core::ZLog::E(TAG, "td==null; catId=" + std::to_string(_catId));
    return false;
}

void CatLevelUpUI::OnUIOpen()
{
    _catId = ExtraParam().GetExtra<int>("catId");
    const auto td = Cat::CatManager::GetCatTableDataItem(_catId);
    if (td) {
        // The row's CatType picks the button: 1 shows the normal one, 2 the special one, and
        // another value neither.
        Panels::SetShown(_normalBtn, td->CatType == NormalCatType);
        Panels::SetShown(_specialBtn, td->CatType == SpecialCatType);
        Panels::SetText(_nameTMP, Panels::CatName(*td));
        Panels::SetText(_priceTMP, Cat::CatManager::Instance().GetCatPriceText(_catId));
        Panels::SetText(_mouseRateTMP, std::to_string(td->MousePercentage) + "%");
        Panels::ShowCatBody(_icon, *td);
    } else {
        // Called for its log entry; sound and vibration follow even without a row.
        HasRow();
    }
    Core::AudioManager::PlaySound(Core::AudioSoundCode::level_up_1);
    // The panel opens on the merge that made a new best cat: one vibration
    // for both.
    Host::SdkManager::Vibrate();
}

void CatLevelUpUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (!HasRow()) return;
    // Nothing is counted as received here: the special gallery has its own claim button.
    if (arg == Special) CatSpeicalGalleryUI::Open();
    if (arg == Normal) {
        Cat::CatManager::Instance().IncreaseAwardReceivedNum(_catId);
        // Kept at once rather than with the next board change.
        Cat::CatManager::Instance().SaveData();
    }
    DestroySelf();
}

}  // namespace Velkgame::Screens
