/*
 * Turns the frame's pointer events into control presses, clicks and list drags. Update hands the
 * events in order to Down, Move and Up, which share a press record per pointer id, so several
 * fingers are followed apart. Down remembers the control and the list around the topmost graphic,
 * Move may turn the press into a drag, and Up settles it as a click or as the end of the drag.
 * From Awake to OnDestroy, Input holds OverAnyGraphic as its pointer-over-UI test.
 */
#include "widgets/EventSystem.h"

#include <vector>

#include "GameObject.h"
#include "Input.h"
#include "Scene.h"
#include "StaticState.h"
#include "render/ClipMask.h"
#include "widgets/Graphic.h"
#include "widgets/ScrollList.h"
#include "widgets/Selectable.h"

namespace Engine::UI {
namespace {

struct ClickRecord {
    std::uint64_t count = 0;
    ObjectId last;
};

ClickRecord& Clicks()
{
    static ClickRecord s_clicks;
    // The comma expression makes this a static initialiser, so the reset is registered once, on
    // the first call.
    [[maybe_unused]] static const bool registered = (StaticState::Register([] { Clicks() = ClickRecord{}; }), true);
    return s_clicks;
}

template <typename T>
T* InSelfOrParents(GameObject* object)
{
    for (; object; object = object->Parent()) {
        // A disabled component does not end the search; the walk goes on to the parents.
        if (T* found = object->GetComponent<T>(); found && found->IsActiveAndEnabled()) return found;
    }
    return nullptr;
}

// Walks the tree in drawing order; the last hit is the topmost.
void Collect(GameObject& object, Vec2 point, Graphic*& topmost)
{
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    for (const auto& component : object.Components()) {
        if (auto* mask = dynamic_cast<ClipMask*>(component.get()); mask && mask->IsActiveAndEnabled()) {
            // Leaves the whole subtree, the object's own graphics included, which is why the masks
            // are looked at before any graphic.
            if (!mask->MaskRect().Contains(point)) return;
        }
    }
    for (const auto& component : object.Components()) {
        if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Raycast(point)) {
            topmost = graphic;
        }
    }
    for (const auto& child : object.Children()) Collect(*child, point, topmost);
}

// Whether a mask on the graphic's object or above it cuts the point away.
bool MaskedAway(const Graphic& graphic, Vec2 point)
{
    for (const GameObject* o = graphic.gameObject(); o; o = o->Parent()) {
        if (const auto* mask = o->GetComponent<ClipMask>(); mask && mask->IsActiveAndEnabled()) {
            if (!mask->MaskRect().Contains(point)) return true;
        }
    }
    return false;
}

// Whether any graphic catches the point: the same answer as a raycast of
// the tree, found without walking it (the order of hits does not matter).
bool OverAnyGraphic(Vec2 point)
{
    for (const Graphic* graphic : Graphic::All()) {
        if (!graphic->raycastTarget || !graphic->Raycast(point) || graphic->gameObject()->IsDestroyed()) continue;
        if (!MaskedAway(*graphic, point)) return true;
    }
    return false;
}

}  // namespace

std::uint64_t EventSystem::ClickCount() { return Clicks().count; }

ObjectId EventSystem::LastClicked() { return Clicks().last; }

Graphic* EventSystem::RaycastAll(Vec2 point)
{
    Graphic* topmost = nullptr;
    // The persistent scene is walked second, so its hits replace those of the active scene.
    for (Scene* scene : {&SceneManager::ActiveScene(), &SceneManager::PersistentScene()}) {
        for (std::size_t i = 0; i < scene->Roots().size(); ++i) Collect(*scene->Roots()[i], point, topmost);
    }
    return topmost;
}

void EventSystem::Awake() { Input::SetPointerOverUITest(OverAnyGraphic); }

void EventSystem::OnDestroy()
{
    Input::SetPointerOverUITest({});
    for (auto& [pointer, press] : _presses) {
        // Controls still held are let go without a click.
        if (Selectable* control = press.control.Get()) control->PointerRelease();
    }
    _presses.clear();
}

void EventSystem::Update()
{
    // A copy: a click handler may run code that queues or resets input.
    const std::vector<PointerEvent> events = Input::FrameEvents();
    for (const PointerEvent& e : events) {
        switch (e.phase) {
        case PointerPhase::Down: Down(e.pointerId, e.position); break;
        case PointerPhase::Move: Move(e.pointerId, e.position); break;
        case PointerPhase::Up: Up(e.pointerId, e.position); break;
        }
    }
}

void EventSystem::Down(int pointer, Vec2 at)
{
    Press press;
    press.downAt = press.lastAt = at;
    if (Graphic* hit = RaycastAll(at)) {
        // The search stops at the nearest enabled control even if it is not interactable, so such
        // a control swallows the press instead of passing it to one further up. The list is looked
        // up separately: a button inside a list puts both into the record.
        if (auto* control = InSelfOrParents<Selectable>(hit->gameObject()); control && control->interactable) {
            press.control = control;
            control->PointerDown();
        }
        if (auto* scroll = InSelfOrParents<ScrollList>(hit->gameObject())) {
            press.scroll = scroll;
        }
    }
    _presses[pointer] = press;
}

void EventSystem::Move(int pointer, Vec2 at)
{
    auto it = _presses.find(pointer);
    if (it == _presses.end()) return;
    Press& press = it->second;
    ScrollList* scroll = press.scroll.Get();
    // With a threshold of 12, a press at (100, 100) that moves to (100, 108) is still a press; at
    // (100, 113) it has travelled 13 and becomes a drag.
    if (!press.dragging && scroll && Vec2::Distance(at, press.downAt) >= DragThreshold) {
        press.dragging = true;
        // A drag is not a click: the pressed control lets go.
        if (Selectable* control = press.control.Get()) control->PointerRelease();
        press.control = {};
        scroll->BeginDrag();
        // The first step hands over the whole travel since the press, so the list catches up with
        // the finger; later steps pass just the part since the last event.
        scroll->Drag(at - press.downAt);
    } else if (press.dragging && scroll) {
        scroll->Drag(at - press.lastAt);
    }
    press.lastAt = at;
}

void EventSystem::Up(int pointer, Vec2 at)
{
    auto it = _presses.find(pointer);
    if (it == _presses.end()) return;
    // Copied and erased before any control is called, so nothing below depends on the map entry
    // while handlers run.
    const Press press = it->second;
    _presses.erase(it);
    if (press.dragging) {
        if (ScrollList* scroll = press.scroll.Get()) scroll->EndDrag();
        return;
    }
    Selectable* control = press.control.Get();
    if (!control) return;
    control->PointerRelease();
    Graphic* hit = RaycastAll(at);
    Selectable* under = hit ? InSelfOrParents<Selectable>(hit->gameObject()) : nullptr;
    // Compares controls, not graphics, so pressing a button's picture and releasing on its label
    // still clicks. The state is tested again because it may have changed while the pointer was
    // down.
    if (under == control && control->interactable && control->IsActiveAndEnabled()) {
        // Counted before Click, so a handler already sees its own click recorded, and the control
        // is not touched again once its handler has run.
        ++Clicks().count;
        Clicks().last = control->gameObject()->Id();
        control->Click();
    }
}

}  // namespace Engine::UI
