/*
 * Keeps the cat rows of a scrolling grid and the id of the selected cat, and draws both into
 * recycled cells. UpdateItems stores the rows and sets the item count; the list's bindCell then
 * hands a cell its row and the shared context. A tap goes from the cell to the context, which
 * stores the id and calls the registered callbacks. The context redraws no cell itself: the cursor
 * moves when a callback refills the grid or a cell's UpdateData runs.
 */
#include "cat/CatGalleryGridView.h"

#include <algorithm>
#include <iterator>

#include "CatManager.h"
#include "GameObject.h"
#include "audio/AudioManager.h"
#include "cat/PanelSupport.h"
#include "log/ZLog.h"
#include "widgets/Image.h"
#include "widgets/ScrollList.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void CatGalleryGridViewContext::SetSelectedCatId(int catId)
{
    // Stored before the callbacks run, because a cell drawn from within one compares its CatId
    // with this value to place the cursor.
    _selectedCatId = catId;
    // A callback may refill the grid or unregister itself while this runs.
    const std::vector<SelectionHandler> callbacks = _callbacks;
    for (const SelectionHandler& callback : callbacks) callback(catId);
}

void CatGalleryGridViewContext::Register(SelectionHandler handler)
{
    if (handler) _callbacks.push_back(handler);
}

void CatGalleryGridViewContext::Unregister(SelectionHandler handler)
{
    // Searches from the back, so a handler registered twice loses its latest entry: with A, B, A,
    // removing A leaves A, B. Stepping one further before base() turns the reverse iterator into a
    // forward one on the same element.
    auto found = std::find(_callbacks.rbegin(), _callbacks.rend(), handler);
    if (found != _callbacks.rend()) _callbacks.erase(std::next(found).base());
}

void CatGalleryGridCell::Awake()
{
    _lockGo = Panels::Node(gameObject(), "lock");
    _cursorGo = Panels::Node(gameObject(), "cursor");
    _icon = Panels::Widget<Engine::UI::Image>(gameObject(), "icon");
    _nameTMP = Panels::Widget<Engine::UI::Text>(gameObject(), "nameTMP");
}

void CatGalleryGridCell::Show(const Records::CatTableDataItem& row)
{
    CatId = row.Id;
    Panels::SetShown(_lockGo, !Cat::CatManager::Instance().IsCatUnlock(CatId));
    Panels::ShowCatBody(_icon, row);
    Panels::SetText(_nameTMP, Panels::CatName(row));
    Panels::SetShown(_cursorGo, Context && CatId == Context->SelectedCatId());
}

void CatGalleryGridCell::UpdateData()
{
    if (const auto row = Cat::CatManager::GetCatTableDataItem(CatId)) Show(*row);
}

bool CatGalleryGridCell::IsLockShown() const { return _lockGo && _lockGo->ActiveSelf(); }
bool CatGalleryGridCell::IsCursorShown() const { return _cursorGo && _cursorGo->ActiveSelf(); }

void CatGalleryGridCell::OnButtonClickEvent(int)
{
    Core::AudioManager::PlaySound(Core::AudioSoundCode::click_1);
    if (Context) Context->SetSelectedCatId(CatId);
}

void CatGalleryGridView::Awake() { List(); }

Engine::UI::ScrollList* CatGalleryGridView::List()
{
    // Set up on first use, so UpdateItems or a scroll call does not depend on Awake having run.
    if (_list) return _list;
    _list = gameObject()->GetComponent<Engine::UI::ScrollList>();
    if (!_list) {
        Core::ZLog::E("[CatGalleryGridView]", gameObject()->Name() + ": no ScrollGrid on the grid node");
        return nullptr;
    }
    _list->bindCell = [this](Engine::GameObject* cell, int index) {
        auto* view = cell->GetComponent<CatGalleryGridCell>();
        if (!view || index < 0 || index >= static_cast<int>(_rows.size())) return;
        // The context lives inside this view, so a cell must not use the pointer after the view is
        // gone.
        view->Context = &_context;
        view->Show(*_rows[static_cast<std::size_t>(index)]);
    };
    return _list;
}

void CatGalleryGridView::UpdateItems(const std::vector<CatRow>& rows)
{
    // The rows come first: bindCell reads _rows, and an index past its end leaves the cell as it
    // was.
    _rows = rows;
    if (Engine::UI::ScrollList* list = List()) list->SetItemCount(static_cast<int>(_rows.size()));
}

void CatGalleryGridView::ScrollTo(int index, float seconds)
{
    if (Engine::UI::ScrollList* list = List()) list->ScrollTo(index, seconds);
}

void CatGalleryGridView::JumpTo(int index)
{
    if (Engine::UI::ScrollList* list = List()) list->JumpTo(index);
}

void CatGalleryGridView::RegisterSelectedCatChangeEvent(CatGalleryGridViewContext::SelectionHandler callback)
{
    _context.Register(callback);
}

void CatGalleryGridView::UnregisterSelectedCatChangeEvent(CatGalleryGridViewContext::SelectionHandler callback)
{
    _context.Unregister(callback);
}

CatGalleryGridCell* CatGalleryGridView::CellAt(int index) const
{
    Engine::GameObject* cell = _list ? _list->CellAt(index) : nullptr;
    return cell ? cell->GetComponent<CatGalleryGridCell>() : nullptr;
}

}  // namespace Velkgame::Screens
