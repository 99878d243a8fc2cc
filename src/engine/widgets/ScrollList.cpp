/*
 * Shows a long list with cells for just the rows in view. Dragging, coasting, animation and direct
 * jumps all change one offset, kept between 0 and MaxOffset, and Layout turns it into a range of
 * indices. Cells leaving the range are hidden and kept as spares, to be bound again to items
 * entering it. Update moves the offset by animation or by the speed left from a drag, then lays
 * out again.
 */
#include "widgets/ScrollList.h"

#include <algorithm>
#include <cmath>

#include "FrameTime.h"
#include "GameObject.h"

namespace Engine::UI {
namespace {

// Fraction of the coasting speed kept after one second.
constexpr float DecelerationRate = 0.135f;
// The decay only approaches zero, so coasting ends below this speed, in list units per second.
constexpr float StopSpeed = 1.0f;

}  // namespace

float ScrollList::ViewLength() const
{
    const Vec2 size = RectTransform::FrameOf(gameObject()).size;
    return vertical ? size.y : size.x;
}

int ScrollList::Rows() const
{
    const int perRow = std::max(lanes, 1);
    // Rounds up, so a partly filled row counts: 7 items in 3 lanes make 3 rows.
    return (_itemCount + perRow - 1) / perRow;
}

float ScrollList::MaxOffset() const
{
    const int rows = Rows();
    const float cell = vertical ? cellSize.y : cellSize.x;
    const float gap = vertical ? spacing.y : spacing.x;
    // There is one gap fewer than rows: 10 rows of 50 with gaps of 10 take 590 without padding,
    // which leaves 290 to scroll in a view of 300.
    const float content = paddingStart + paddingEnd +
                          (rows > 0 ? static_cast<float>(rows) * cell + static_cast<float>(rows - 1) * gap : 0);
    return std::max(0.0f, content - ViewLength());
}

void ScrollList::SetItemCount(int count)
{
    _itemCount = std::max(count, 0);
    _offset = std::clamp(_offset, 0.0f, MaxOffset());
    RefreshCells();
}

// Gives up all shown cells so that Layout binds them anew; Layout alone leaves the contents of
// cells that stay in view untouched. Needed when the data changes but the indices do not.
void ScrollList::RefreshCells()
{
    for (auto& [index, cell] : _visible) {
        cell->SetActive(false);
        _spare.push_back(cell);
    }
    _visible.clear();
    Layout();
}

void ScrollList::SetScrollOffset(float offset)
{
    _offset = std::clamp(offset, 0.0f, MaxOffset());
    Layout();
}

float ScrollList::CenteringOffset(int index) const
{
    const int row = std::clamp(index, 0, std::max(_itemCount - 1, 0)) / std::max(lanes, 1);
    const float cell = vertical ? cellSize.y : cellSize.x;
    const float centre = paddingStart + static_cast<float>(row) * Stride() + cell / 2;
    // Rows near an end cannot be centred and stop at the limit. With a stride of 60 and cells of
    // 50, row 5 has its centre at 325, so a view of 300 gets offset 175.
    return std::clamp(centre - ViewLength() / 2, 0.0f, MaxOffset());
}

void ScrollList::JumpTo(int index)
{
    _animating = false;
    _velocity = 0;
    SetScrollOffset(CenteringOffset(index));
}

void ScrollList::ScrollTo(int index, float seconds)
{
    if (seconds <= 0) {
        JumpTo(index);
        return;
    }
    _velocity = 0;
    _animating = true;
    _animFrom = _offset;
    // The target is fixed here; Update does the moving from the next call on.
    _animTo = CenteringOffset(index);
    _animTime = 0;
    _animDuration = seconds;
}

GameObject* ScrollList::CellAt(int index) const
{
    auto it = _visible.find(index);
    return it == _visible.end() ? nullptr : it->second;
}

void ScrollList::BeginDrag()
{
    _dragging = true;
    _animating = false;
    _velocity = 0;
}

void ScrollList::Drag(Vec2 screenDelta)
{
    const RectFrame frame = RectTransform::FrameOf(gameObject());
    const float scale = vertical ? frame.scale.y : frame.scale.x;
    // Screen travel becomes list units: at scale 0.5, a move of 10 on screen scrolls by 20.
    const float delta = (vertical ? screenDelta.y : screenDelta.x) / (scale != 0 ? scale : 1);
    // Dragging the content down shows earlier rows.
    SetScrollOffset(_offset - delta);
    const double dt = Time::unscaledDeltaTime;
    // A frame time of zero keeps the previous speed. Moving 10 units in 0.02 s gives -500 per
    // second, negative because the offset falls as the content moves down.
    if (dt > 0) _velocity = static_cast<float>(-delta / dt);
}

// The speed of the last Drag is kept, and Update coasts on with it.
void ScrollList::EndDrag() { _dragging = false; }

void ScrollList::Update()
{
    const auto dt = static_cast<float>(Time::unscaledDeltaTime);
    if (_animating) {
        _animTime += dt;
        // The duration is above zero here, since ScrollTo sends anything else to JumpTo.
        const float t = std::min(_animTime / _animDuration, 1.0f);
        const float eased = 1 - (1 - t) * (1 - t);  // ease out
        _offset = std::clamp(_animFrom + (_animTo - _animFrom) * eased, 0.0f, MaxOffset());
        if (t >= 1) _animating = false;
    } else if (!_dragging && std::fabs(_velocity) > StopSpeed) {
        const float before = _offset;
        _offset = std::clamp(_offset + _velocity * dt, 0.0f, MaxOffset());
        // An unchanged offset means an end was reached, so the speed is dropped. The power of dt
        // makes the decay independent of the frame rate: two steps of half a second slow it as
        // much as one of a second.
        _velocity = _offset == before ? 0 : _velocity * std::pow(DecelerationRate, dt);
    }
    Layout();
}

void ScrollList::Place(GameObject* cell, int index) const
{
    auto* cellRect = cell->GetComponent<RectTransform>();
    if (!cellRect) cellRect = cell->AddComponent<RectTransform>();
    const int perRow = std::max(lanes, 1);
    const int row = index / perRow, lane = index % perRow;
    const Vec2 view = RectTransform::FrameOf(gameObject()).size;
    const float cross = vertical ? cellSize.x : cellSize.y;
    const float crossGap = vertical ? spacing.x : spacing.y;
    const float lanesWidth = static_cast<float>(perRow) * cross + static_cast<float>(perRow - 1) * crossGap;
    // The lanes sit centred across the view.
    const float crossStart = ((vertical ? view.x : view.y) - lanesWidth) / 2;
    const float along = paddingStart + static_cast<float>(row) * Stride() - _offset;
    const float across = crossStart + static_cast<float>(lane) * (cross + crossGap);
    cellRect->layout.anchorMin = cellRect->layout.anchorMax = {0, 0};
    cellRect->layout.pivot = {0, 0};
    cellRect->layout.sizeDelta = cellSize;
    cellRect->layout.anchoredPosition = vertical ? Vec2{across, along} : Vec2{along, across};
}

void ScrollList::Layout()
{
    if (!gameObject()) return;
    const int perRow = std::max(lanes, 1);
    const float stride = Stride();
    // This empty range stays when there is nothing to show: the first loop then hides all cells
    // and the second does nothing.
    int first = 0, last = -1;
    if (_itemCount > 0 && stride > 0) {
        // With stride 60, a view of 300, offset 130 and no padding, the rows run from 2 to 7, both
        // partly visible. Inside the start padding the quotient is negative, hence the limit at 0.
        const int firstRow = std::max(0, static_cast<int>(std::floor((_offset - paddingStart) / stride)));
        const int lastRow = static_cast<int>(std::floor((_offset + ViewLength() - paddingStart) / stride));
        first = firstRow * perRow;
        last = std::min(_itemCount - 1, lastRow * perRow + perRow - 1);
    }
    // Runs before the filling loop, so cells that scrolled out can serve the rows coming in.
    for (auto it = _visible.begin(); it != _visible.end();) {
        if (it->first < first || it->first > last) {
            it->second->SetActive(false);
            _spare.push_back(it->second);
            it = _visible.erase(it);
        } else {
            ++it;
        }
    }
    for (int index = first; index <= last; ++index) {
        // The lookup inserts a null entry for a new index; it must be erased if no cell can be
        // had, because the loops above call SetActive on whatever the map holds.
        GameObject*& cell = _visible[index];
        if (cell) {
            Place(cell, index);
            continue;
        }
        if (!_spare.empty()) {
            cell = _spare.back();
            _spare.pop_back();
        } else if (createCell) {
            cell = createCell(gameObject());
            if (cell) ++_created;
        }
        if (!cell) {
            _visible.erase(index);
            return;
        }
        // Placed before it is shown, so a reused cell does not appear at its former position.
        Place(cell, index);
        cell->SetActive(true);
        if (bindCell) bindCell(cell, index);
    }
}

}  // namespace Engine::UI
