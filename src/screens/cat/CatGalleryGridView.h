// The normal gallery's recycling grid: one cell per cat kind (locked until
// the cat was first on the board), a cursor on the selected cat, and the
// selection shared with the screen through a context that calls its
// callbacks whenever the selected cat is set.
#pragma once

#include <memory>
#include <vector>

#include "CatTableDataItem.h"
#include "Component.h"
#include "events/Handler.h"
#include "widgets/IButtonClickHandler.h"

namespace Engine::UI {
class Image;
class ScrollList;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class CatGalleryGridViewContext {
public:
    // Called with the newly selected cat id.
    using SelectionHandler = Core::Events::Handler<const int>;

    int SelectedCatId() const { return _selectedCatId; }
    // Sets the selection and calls every callback, also when it is unchanged.
    void SetSelectedCatId(int catId);
    void Register(SelectionHandler handler);
    void Unregister(SelectionHandler handler);

private:
    int _selectedCatId = 0;
    std::vector<SelectionHandler> _callbacks;
};

class CatGalleryGridCell final : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    using CatRow = std::shared_ptr<const Records::CatTableDataItem>;

    int CatId = -1;
    CatGalleryGridViewContext* Context = nullptr;

    void Show(const Records::CatTableDataItem& row);
    // Shows the row of CatId again, if it still has one.
    void UpdateData();
    bool IsLockShown() const;
    bool IsCursorShown() const;

    // A tap selects the cell's cat.
    void OnButtonClickEvent(int arg) override;

protected:
    void Awake() override;

private:
    Engine::GameObject* _lockGo = nullptr;
    Engine::GameObject* _cursorGo = nullptr;
    Engine::UI::Image* _icon = nullptr;
    Engine::UI::Text* _nameTMP = nullptr;
};

class CatGalleryGridView final : public Engine::Component {
public:
    using CatRow = std::shared_ptr<const Records::CatTableDataItem>;

    CatGalleryGridViewContext& Context() { return _context; }

    void UpdateItems(const std::vector<CatRow>& rows);
    // Centre the item in the grid, scrolling over `seconds` or at once.
    void ScrollTo(int index, float seconds);
    void JumpTo(int index);

    void RegisterSelectedCatChangeEvent(CatGalleryGridViewContext::SelectionHandler callback);
    void UnregisterSelectedCatChangeEvent(CatGalleryGridViewContext::SelectionHandler callback);
    void SelectCat(int catId) { _context.SetSelectedCatId(catId); }

    // The cell showing item `index`, or null when it is not in view.
    CatGalleryGridCell* CellAt(int index) const;

protected:
    void Awake() override;

private:
    Engine::UI::ScrollList* List();

    Engine::UI::ScrollList* _list = nullptr;
    std::vector<CatRow> _rows;
    CatGalleryGridViewContext _context;
};

}  // namespace Velkgame::Screens
