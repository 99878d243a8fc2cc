/*
 * Fills the gallery panel from CatManager's data: a grid of cats, the details of the selected one
 * and the progress towards the award for the normal cats. OnUIAwake must run first, as it finds
 * the widgets and registers for selection changes; OnUIOpen then selects the display cat, and that
 * selection comes back through OnSelectedCatChange to fill the details. Cat data events rewrite
 * just the progress part, whose result in _isProgressComplete also decides whether the award
 * button does anything.
 */
#include "cat/CatGalleryUI.h"

#include <string>

#include "AwardUtils.h"
#include "CatManager.h"
#include "GoldUtils.h"
#include "Strings.h"
#include "cat/CatGalleryGridView.h"
#include "cat/PanelSupport.h"
#include "cat/RpAwardUI.h"
#include "events/EventManager.h"
#include "format/NumberFormat.h"
#include "red/FlyingIcon.h"
#include "ui/UIManager.h"
#include "widgets/Image.h"
#include "widgets/ProgressBar.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

using Core::EventHandler;
using SelectionHandler = CatGalleryGridViewContext::SelectionHandler;

// The CatType that counts towards the progress award; a row of another type would still be in the
// grid but not in the count.
constexpr int NormalCatType = 1;

}  // namespace

void CatGalleryUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::CatGalleryUI); }

void CatGalleryUI::OnUIAwake()
{
    _grid = ChildComponent<CatGalleryGridView>("panel/grid");
    _nameTMP = ChildComponent<Engine::UI::Text>("panel/detail/nameTMP");
    _levelTMP = ChildComponent<Engine::UI::Text>("panel/detail/levelBadge/levelTMP");
    _sellPriceTMP = ChildComponent<Engine::UI::Text>("panel/detail/sellPriceTMP");
    _mouseRateTMP = ChildComponent<Engine::UI::Text>("panel/detail/mouseRateTMP");
    _unlockAwardTMP = ChildComponent<Engine::UI::Text>("panel/detail/unlockAwardTMP");
    _bigIcon = ChildComponent<Engine::UI::Image>("panel/detail/bigIcon");
    _progressAwardTMP = ChildComponent<Engine::UI::Text>("panel/progress/awardTMP");
    _progressTMP = ChildComponent<Engine::UI::Text>("panel/progress/progressTMP");
    _progressBar = ChildComponent<Engine::UI::ProgressBar>("panel/progress/progressBar");
    _doingBtn = Child("panel/progress/doingBtn");
    _waitBtn = Child("panel/progress/waitBtn");
    _doneBtn = Child("panel/progress/doneBtn");
    RefreshProgressAward();
    if (_grid) _grid->RegisterSelectedCatChangeEvent(SelectionHandler::Bind<&CatGalleryUI::OnSelectedCatChange>(this));
    // The award's buttons follow a claim made in the red-packet panel.
    Core::EventManager::Subscribe<Core::CatDataChangeEvent>(this,
                                                            EventHandler::Bind<&CatGalleryUI::OnCatDataChangeEvent>(
                                                                this));
}

void CatGalleryUI::OnUIDestroy()
{
    if (_grid) {
        // Binding the same method and object again gives a handler that compares equal to the
        // registered one, which is how Unregister finds it.
        _grid->UnregisterSelectedCatChangeEvent(SelectionHandler::Bind<&CatGalleryUI::OnSelectedCatChange>(this));
    }
}

void CatGalleryUI::OnUIOpen()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    if (!_grid) return;
    _grid->SelectCat(cats.DisplayCatId());
    // The selection above already refills the grid when the cat has a row; this call fills it also
    // when OnSelectedCatChange returned early. It comes before JumpTo, so that the jump works on
    // the current item count.
    _grid->UpdateItems(cats.GalleryCatList());
    const auto& rows = cats.GalleryCatList();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // The jump takes a position in the list, not a cat id: a match in the third row gives
        // index 2.
        if (rows[i]->Id == cats.DisplayCatId()) _grid->JumpTo(static_cast<int>(i));
    }
}

void CatGalleryUI::OnCatDataChangeEvent(Core::EventBase&) { RefreshProgressAward(); }

void CatGalleryUI::OnSelectedCatChange(int catId)
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    const auto td = Cat::CatManager::GetCatTableDataItem(catId);
    if (!td) return;
    Panels::SetText(_nameTMP, Panels::CatName(*td));
    Panels::SetText(_levelTMP, Core::NumberFormat::Custom(td->Lv, "00"));
    Panels::SetText(_sellPriceTMP, Screens::SpriteTag(Board::FlyingIconType::fish) +
                                       Cat::GoldUtils::ConvertNumAbbreviation(td->SellPrice));
    Panels::SetText(_mouseRateTMP, std::to_string(td->MousePercentage) + "%");
    if (const auto award = Tables::AwardUtils::GetAwardTableDataItem(td->UpgradeRewardId)) {
        Panels::SetText(_unlockAwardTMP,
                        Screens::SpriteTag(Board::FlyingIconType::rp) +
                            Engine::Strings::Format(Panels::UpToKey,
                                                    {Core::NumberFormat::Custom(award->AwardMax, "0")}));
    }
    // The context calls its callbacks but redraws no cell, so this refill is what lets the cells
    // move the cursor to the new cat.
    if (_grid) _grid->UpdateItems(cats.GalleryCatList());
    Panels::ShowCatBody(_bigIcon, *td);
}

void CatGalleryUI::RefreshProgressAward()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    int total = 0;
    int got = 0;
    for (const auto& row : cats.GalleryCatList()) {
        if (row->CatType != NormalCatType) continue;
        ++total;
        if (cats.IsCatUnlock(row->Id)) ++got;
    }
    const auto& award = Tables::AwardUtils::TableItem_gallery_normal_rp();
    Panels::SetText(_progressAwardTMP, Engine::Strings::Format(Panels::UpToKey, {Panels::PlainNumber(award.AwardMax)}));
    Panels::SetText(_progressTMP, std::to_string(got) + "/" + std::to_string(total));
    // With 3 of 12 unlocked the text reads 3/12 and the bar stands at 0.25. The casts keep integer
    // division from giving 0, and the test avoids dividing by zero when the list has no normal
    // cat.
    if (_progressBar) _progressBar->SetValue(total > 0 ? static_cast<float>(got) / static_cast<float>(total) : 0);
    const bool complete = got == total;
    _isProgressComplete = complete;
    const bool received = cats.IsNormalProgressAwardReceived();
    // got never exceeds total, so exactly one of the three buttons shows: 3 of 12 shows doing, 12
    // of 12 shows wait until the award is received and done afterwards.
    Panels::SetShown(_doingBtn, got < total);
    Panels::SetShown(_waitBtn, complete && !received);
    Panels::SetShown(_doneBtn, complete && received);
}

void CatGalleryUI::OnButtonClickEvent(int arg)
{
    UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close:
    case CloseOutside: DestroySelf(); break;
    case ProgressAward:
        // Only the award button of a completed gallery carries this arg.
        if (!_isProgressComplete) break;
        // The last argument tells which award is claimed: the special gallery passes a cat id
        // there, the normal gallery its own key.
        RpAwardUI::Open(RpAwardUI::RpAwardUIType::NormalGallery, Tables::AwardUtils::TableItem_gallery_normal_rp().Id,
                        Cat::CatManager::NormalProgressAwardKey);
        break;
    default: break;
    }
}

}  // namespace Velkgame::Screens
