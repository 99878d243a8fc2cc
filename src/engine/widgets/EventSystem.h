// Pointer dispatch for the screen controls. Each frame it reads the pointer
// events of the frame: a press goes to the topmost raycast graphic under
// the pointer (in drawing order, inside the clips of masks above it); the
// control owning that graphic is pressed, and releasing on the same control
// clicks it. A press inside a scroll view that moves far enough drags the
// view instead. It also answers Input::IsPointerOverUI, so the board leaves
// alone a pointer that is over a control.
#pragma once

#include <cstdint>
#include <map>
#include <memory>

#include "Component.h"
#include "ObjectId.h"
#include "Ref.h"
#include "Vector.h"

namespace Engine::UI {

class Graphic;
class ScrollList;
class Selectable;

class EventSystem : public Component {
public:
    // Pointer travel (design pixels) that turns a press into a drag.
    static constexpr float DragThreshold = 12;

    // The topmost raycast graphic under a point over the whole scene, or null.
    static Graphic* RaycastAll(Vec2 screenPoint);
    // The clicks given so far and the object of the control the last one
    // went to, so a driver can tell a click that landed from one that missed.
    static std::uint64_t ClickCount();
    static ObjectId LastClicked();

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;

private:
    struct Press {
        Ref<Selectable> control;
        Ref<ScrollList> scroll;
        Vec2 downAt, lastAt;
        bool dragging = false;
    };
    void Down(int pointer, Vec2 at);
    void Move(int pointer, Vec2 at);
    void Up(int pointer, Vec2 at);

    std::map<int, Press> _presses;
};

}  // namespace Engine::UI
