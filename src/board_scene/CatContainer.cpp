/*
 * Turns mouse or touch presses into at most one recorded drag and decides what a drop does. Update
 * reads the pointer and hands it to OnDragBegin, OnDragMove and OnDragEnd, which share _dragCat
 * and the offset at which it was grabbed. The clamps are worked out on first need and again when
 * the play area moves. A cat's CanDrag flag is the lock shared with the controller: while it is
 * off, the cat can be neither picked up, moved, dropped nor merged onto here.
 */
#include "CatContainer.h"

#include <algorithm>
#include <string>

#include "BoardScreens.h"
#include "CatController.h"
#include "GameObject.h"
#include "Input.h"
#include "Log.h"
#include "Random.h"
#include "UnitCat.h"
#include "physics2d/Collider2D.h"
#include "physics2d/Physics2D.h"
#include "render/Camera.h"
#include "render/SpriteRenderer.h"
#include "seam/Seam.h"
#include "ui/UIManager.h"

namespace Velkgame::Board {
namespace {

// Console lines of the drag code, for whoever watches the log; no behaviour.
void Console(const std::string& line) { Engine::Log::Write(Engine::LogLevel::Debug, line); }

// A unit without type data matches no type, so it gets no cursor and cannot start a merge.
bool IsType(const UnitCat& unit, int catType)
{
    const auto td = unit.CatTd();
    return td && td->CatType == catType;
}

}  // namespace

void CatContainer::Start() { FixPlayArea(); }

void CatContainer::FixPlayArea()
{
    // Readers call this before using the clamps, so they are valid even when asked for before
    // Start has run.
    if (_playAreaFixed) return;
    _playAreaFixed = true;
    const Engine::Vec2 p = gameObject()->Position();
    const auto* sprite = gameObject()->GetComponent<Engine::SpriteRenderer>();
    // Without a sprite the rectangle shrinks to the object's own position.
    const Engine::Vec2 size = sprite ? sprite->size : Engine::Vec2{};
    _xClamp = {p.x - size.x / 2, p.x + size.x / 2};
    _yClamp = {p.y - size.y / 2, p.y + size.y / 2};
}

void CatContainer::PlayAreaMoved()
{
    // The flag has to drop first, or FixPlayArea returns at once and the cats are held to the old
    // rectangle.
    _playAreaFixed = false;
    FixPlayArea();
    const CatController* controller = Controller();
    if (!controller) return;
    for (const auto& [slot, unit] : controller->Units()) {
        if (unit == _dragCat) continue;
        const Engine::Vec2 p = unit->gameObject()->Position();
        // With an x range of -3 to 3, a cat at (3.4, 1) moves to (3, 1); one already inside keeps
        // its place.
        unit->gameObject()->SetPosition(
            {std::clamp(p.x, _xClamp.first, _xClamp.second), std::clamp(p.y, _yClamp.first, _yClamp.second)});
    }
}

Engine::Vec2 CatContainer::GenRandomPosition()
{
    FixPlayArea();
    return {Engine::Random::Range(_xClamp.first, _xClamp.second), Engine::Random::Range(_yClamp.first, _yClamp.second)};
}

CatController* CatContainer::Controller() const { return gameObject()->GetComponent<CatController>(); }

void CatContainer::Update()
{
    using Engine::Input;
    const bool touches = Input::TouchCount() > 0;
    // The release frame counts as a press too; otherwise the early return would swallow the drop.
    const bool mouse = Input::GetMouseButtonDown(0) || Input::GetMouseButton(0) || Input::GetMouseButtonUp(0);
    // Without a press there is nothing to do; the test against the screen
    // controls walks the whole interface, so it waits for one.
    if (!touches && !mouse) return;
    const Engine::Vec2 pointer = touches ? Input::GetTouch(0).position : Input::MousePosition();
    if (Input::IsPointerOverUI(pointer)) return;

    // Press and release are tested before held, so a frame that reports press and held together
    // starts a drag. Touch is read only when no mouse branch applies, so one frame is never
    // handled twice.
    if (Input::GetMouseButtonDown(0)) {
        OnDragBegin(Input::MousePosition());
    } else if (Input::GetMouseButtonUp(0)) {
        OnDragEnd();
    } else if (Input::GetMouseButton(0)) {
        OnDragMove(Input::MousePosition());
    } else if (touches) {
        const Engine::Touch& touch = Input::GetTouch(0);
        if (touch.ended) {
            Console("TouchPhase.Ended");
            OnDragEnd();
        } else if (touch.phase == Engine::PointerPhase::Down) {
            Console("TouchPhase.Began");
            OnDragBegin(touch.position);
        } else if (touch.phase == Engine::PointerPhase::Move) {
            OnDragMove(touch.position);
        }
    }
}

void CatContainer::Forget(const UnitCat* unit)
{
    // ReleaseUnit calls this before the unit goes back to the pool, so a drag cannot go on with a
    // unit that may become another cat.
    if (_dragCat != unit) return;
    _dragCat = nullptr;
    _dragOffset = {};
}

void CatContainer::OnDragBegin(Engine::Vec2 screenPoint)
{
    // OnDragEnd can leave a drag recorded when its cat was locked meanwhile; that cat's dragged
    // state ends here.
    if (_dragCat) _dragCat->SetDragged(false);
    const Engine::Vec2 point = Engine::Camera::Main().ScreenToWorld(screenPoint);
    Engine::Collider2D* hit = Engine::Physics2D::OverlapPoint(point);
    if (!hit) return;
    if (hit->CompareTag(std::string(UnitCatTag))) {
        auto* unit = hit->gameObject()->GetComponent<UnitCat>();
        if (!unit) return;
        // Off while a gifted cat flies in or an automatic merge holds the cat.
        if (!unit->CanDrag) {
            Console("Cannot drag");
            return;
        }
        _dragCat = unit;
        // Keeps the grabbed spot under the pointer: pressing (1.2, 0.5) on a cat at (1, 0.2)
        // stores (0.2, 0.3), and a pointer at (2, 1) then puts the cat at (1.8, 0.7).
        _dragOffset = point - unit->gameObject()->Position();
        unit->CanMove = false;
        unit->SetDragged(true);
        ShowCursors(unit->CatId(), true);
    } else if (hit->CompareTag(std::string(CatteryTag))) {
        Core::UIManager::OpenUI(Core::UINameCode::CatteryUI);
    } else if (hit->CompareTag(std::string(LuckyCatTag))) {
        Core::UIManager::OpenUI(Core::UINameCode::LuckyCatUI);
    }
}

// Touches cats of type 1 alone. With sameIdShown, cats with catId are selected and the others
// deselected; without it, just those with catId are cleared, which undoes the marks at the drop.
void CatContainer::ShowCursors(int catId, bool sameIdShown)
{
    CatController* controller = Controller();
    if (!controller) return;
    for (const auto& [slot, unit] : controller->Units()) {
        if (!IsType(*unit, 1)) continue;
        if (sameIdShown) {
            unit->SetIsSelected(unit->CatId() == catId);
        } else if (unit->CatId() == catId) {
            unit->SetIsSelected(false);
        }
    }
}

void CatContainer::OnDragMove(Engine::Vec2 screenPoint)
{
    // An automatic merge may lock the cat while it is held; the pointer must then stop moving it,
    // or it would fight the merge flight.
    if (!_dragCat || !_dragCat->CanDrag) return;
    FixPlayArea();
    const Engine::Vec2 point = Engine::Camera::Main().ScreenToWorld(screenPoint);
    _dragCat->gameObject()->SetPosition({std::clamp(point.x - _dragOffset.x, _xClamp.first, _xClamp.second),
                                         std::clamp(point.y - _dragOffset.y, _yClamp.first, _yClamp.second)});
}

void CatContainer::OnDragEnd()
{
    // A drag whose cat began merging meanwhile stays recorded until the next
    // drag begins, as the cat is no longer the player's to drop.
    if (!_dragCat || !_dragCat->CatTd() || !_dragCat->CanDrag) return;
    UnitCat* dragged = _dragCat;
    dragged->SetDragged(false);
    Engine::Physics2D::OverlapCollider(*dragged->Collider(), _dropCollider2DList);
    ShowCursors(dragged->CatId(), false);

    bool merged = false;
    for (Engine::Collider2D* other : _dropCollider2DList) {
        if (other->CompareTag(std::string(UnitCatTag))) {
            auto* target = other->gameObject()->GetComponent<UnitCat>();
            if (!target) continue;
            // The target must be unlocked as well, so a cat in a gift flight or an automatic merge
            // is passed over.
            if (IsType(*dragged, 1) && target->CatId() == dragged->CatId() && target->CanDrag) {
                Console(dragged->gameObject()->Name() + " drop on " + target->gameObject()->Name());
                if (CatController* controller = Controller()) controller->MergeCats(dragged, target);
                merged = true;
                break;
            }
        } else if (other->CompareTag(std::string(CatShopTag))) {
            // Type 3 gets no sale offer, but the search still ends here and the drop goes on to
            // OpenWildCat below.
            if (!IsType(*dragged, 3)) {
                Console("drop on CatShop; UI");
                if (BoardScreens* screens = Core::Seam<BoardScreens>::Use("CatContainer::OnDragEnd"))
                    screens->OpenSellCat(dragged->CatIndex(), dragged->CatId());
            }
            break;
        }
    }
    if (!merged) {
        // A merged cat stays still, as MergeCats has taken it over; otherwise this undoes the stop
        // made in OnDragBegin, even with the sale panel open.
        dragged->CanMove = true;
        if (IsType(*dragged, 3)) {
            if (BoardScreens* screens = Core::Seam<BoardScreens>::Use("CatContainer::OnDragEnd"))
                screens->OpenWildCat(dragged->CatIndex());
        }
    }
    _dragCat = nullptr;
    _dragOffset = {};
    _dropCollider2DList.clear();
}

}  // namespace Velkgame::Board
