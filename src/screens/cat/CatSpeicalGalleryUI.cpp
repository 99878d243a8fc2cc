/*
 * Lists the special cats with their unlock condition and award, and starts the claim. OnUIOpen
 * passes the rows to the scroll view, whose bindCell gives a cell its row; the cell keeps it, so a
 * later tap knows which cat it is about. A claim opens the red-packet panel and both cell buttons
 * close the gallery, so the claimed state is read anew when the gallery is next opened.
 */
#include "cat/CatSpeicalGalleryUI.h"

#include <string>

#include "AwardUtils.h"
#include "CatManager.h"
#include "GoldUtils.h"
#include "Strings.h"
#include "audio/AudioManager.h"
#include "cat/PanelSupport.h"
#include "cat/RpAwardUI.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/Image.h"
#include "widgets/ScrollList.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void CatSpecialGalleryScrollViewCell::Awake()
{
    _nameTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "nameTMP");
    _conditionTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "conditionTMP");
    _awardTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "awardTMP");
    _icon = Panels::Widget<Engine::UI::Image>(gameObject(), "icon");
    _doingBtn = Panels::Node(gameObject(), "doingBtn");
    _waitBtn = Panels::Node(gameObject(), "waitBtn");
    _doneBtn = Panels::Node(gameObject(), "doneBtn");
    _doingBg = Panels::Node(gameObject(), "doingBg");
    _waitBg = Panels::Node(gameObject(), "waitBg");
    _doneMask = Panels::Node(gameObject(), "doneMask");
}

void CatSpecialGalleryScrollViewCell::Show(std::shared_ptr<const Records::CatTableDataItem> row)
{
    // A recycled cell gets its new row here. It shares ownership, so the row outlives a later
    // replacement of the view's list; after a null row the cell ignores taps.
    _row = std::move(row);
    if (!_row) return;
    const Records::CatTableDataItem& r = *_row;
    Panels::SetText(_nameTMP, Panels::CatName(r));
    Cat::CatManager& cats = Cat::CatManager::Instance();
    const auto trans = cats.GetTransTableDataItemByCatId(r.Id);
    if (!trans) {
        Core::ZLog::E(TAG, "transTd==null; catId=" + std::to_string(r.Id));
        return;
    }
    Panels::SetText(_conditionTMP, Engine::Strings::TableText("TableTrans", trans->Id, "Des", trans->Des));
    const auto award = Tables::AwardUtils::GetAwardTableDataItem(r.UpgradeRewardId);
    if (!award) {
        Core::ZLog::E(TAG, "awardTd==null; id=" + std::to_string(r.UpgradeRewardId));
        return;
    }
    Panels::SetText(_awardTMP, Engine::Strings::Format(Panels::UpToKey,
                                                       {Cat::GoldUtils::ConvertNumAbbreviation(award->AwardMax)}));
    Panels::ShowCatBody(_icon, r);
    const bool received = cats.IsSpecialUnlockAwardReceived(r.Id);
    const bool unlocked = cats.IsCatUnlock(r.Id);
    // A locked cat shows doingBtn with doingBg, an unlocked one with its award open shows waitBtn
    // with waitBg, and a received one shows doneBtn and doneMask with doingBg again. Received is
    // tested together with unlocked, so a locked cat shows as doing whatever its award state.
    Panels::SetShown(_doingBtn, !unlocked);
    Panels::SetShown(_waitBtn, unlocked && !received);
    Panels::SetShown(_waitBg, unlocked && !received);
    Panels::SetShown(_doneBtn, unlocked && received);
    Panels::SetShown(_doneMask, unlocked && received);
    Panels::SetShown(_doingBg, !unlocked || received);
}

void CatSpecialGalleryScrollViewCell::OnButtonClickEvent(int arg)
{
    // Other args are dropped before the sound and before the gallery closes.
    if (!_row || (arg != CloseGallery && arg != ClaimAward)) return;
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    // The claim button shows only for an unlocked cat whose award is unpaid;
    // the red-packet panel refuses a packet already taken.
    if (arg == ClaimAward && Cat::CatManager::Instance().IsCatUnlock(_row->Id)) {
        RpAwardUI::Open(RpAwardUI::RpAwardUIType::SpecialCat, _row->UpgradeRewardId, _row->Id);
    }
    // Closed by name, since the cell holds no pointer to the panel; on a claim the red-packet
    // panel has been opened by then.
    Core::UIManager::DestroyUI(Core::UINameCode::CatSpeicalGalleryUI);
}

void CatSpecialGalleryScrollView::Awake()
{
    _list = gameObject()->GetComponent<Engine::UI::ScrollList>();
    if (!_list) {
        Core::ZLog::E("[CatSpecialGalleryScrollView]", gameObject()->Name() + ": no ScrollList on the list node");
        return;
    }
    _list->bindCell = [this](Engine::GameObject* cell, int index) {
        auto* view = cell->GetComponent<CatSpecialGalleryScrollViewCell>();
        // An index outside the current rows leaves the cell as it is.
        if (view && index >= 0 && index < static_cast<int>(_rows.size()))
            view->Show(_rows[static_cast<std::size_t>(index)]);
    };
}

void CatSpecialGalleryScrollView::UpdateItems(const std::vector<CatRow>& rows)
{
    // The rows are replaced before the count is set, since bindCell takes them from _rows when the
    // list fills its cells.
    _rows = rows;
    if (_list) _list->SetItemCount(static_cast<int>(_rows.size()));
}

CatSpecialGalleryScrollViewCell* CatSpecialGalleryScrollView::CellAt(int index) const
{
    Engine::GameObject* cell = _list ? _list->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<CatSpecialGalleryScrollViewCell>() : nullptr;
}

void CatSpeicalGalleryUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::CatSpeicalGalleryUI); }

void CatSpeicalGalleryUI::OnUIAwake() { _list = ChildComponent<CatSpecialGalleryScrollView>("panel/list"); }

void CatSpeicalGalleryUI::OnUIOpen()
{
    if (_list) _list->UpdateItems(Cat::CatManager::Instance().SpecialGalleryCatList());
}

void CatSpeicalGalleryUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    if (arg == 0) DestroySelf();
}

}  // namespace Velkgame::Screens
