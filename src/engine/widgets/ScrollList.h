// A recycling scroll view: a list (one lane) or a grid (several lanes across
// the scroll direction) of equal cells over any number of items. Only the
// cells that show exist; a cell that scrolls out is reused for the item that
// scrolls in, so a thousand-row leaderboard costs a screenful of cells.
// The view clips its cells, follows the pointer when dragged, coasts a
// little after release, and can jump or scroll to centre an item.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "widgets/RectMask.h"

namespace Engine::UI {

class ScrollList : public RectMask {
public:
    bool vertical = true;
    Vec2 cellSize{100, 100};
    Vec2 spacing;            // between cells: x across columns, y between rows
    float paddingStart = 0;  // before the first row, along the scroll direction
    float paddingEnd = 0;
    int lanes = 1;  // cells side by side; more than 1 makes a grid

    // Makes a new cell below `parent`; set by the template or by code.
    std::function<GameObject*(GameObject* parent)> createCell;
    // Shows item `index` in `cell`.
    std::function<void(GameObject* cell, int index)> bindCell;

    int ItemCount() const { return _itemCount; }
    // Sets the number of items and binds every visible cell again.
    void SetItemCount(int count);
    // Binds the visible cells again (the items' data changed).
    void RefreshCells();

    // Scroll position: 0 shows the first row at the top (or left).
    float ScrollOffset() const { return _offset; }
    void SetScrollOffset(float offset);
    float MaxOffset() const;
    // The offset that centres item `index` in the view, within the limits.
    float CenteringOffset(int index) const;
    void JumpTo(int index);
    void ScrollTo(int index, float seconds);

    // The cell showing item `index`, or null when it is not visible.
    GameObject* CellAt(int index) const;
    int CreatedCellCount() const { return _created; }

    // Pointer dragging, driven by the event system (screen pixels).
    void BeginDrag();
    void Drag(Vec2 screenDelta);
    void EndDrag();

protected:
    void Update() override;

private:
    float Stride() const { return (vertical ? cellSize.y + spacing.y : cellSize.x + spacing.x); }
    float ViewLength() const;
    int Rows() const;
    void Layout();
    void Place(GameObject* cell, int index) const;

    int _itemCount = 0;
    float _offset = 0;
    std::map<int, GameObject*> _visible;
    std::vector<GameObject*> _spare;
    int _created = 0;
    // Scroll-to animation.
    bool _animating = false;
    float _animFrom = 0, _animTo = 0, _animTime = 0, _animDuration = 0;
    // Dragging and coasting.
    bool _dragging = false;
    float _velocity = 0;
};

}  // namespace Engine::UI
