// Input for one frame: the mouse (pointer id 0), touches (ids 1 and up) and
// the Back key, as queued by a backend, the harness or an input script. The
// frame applies the queue at its start; the state then holds for the whole
// frame.
#pragma once

#include <functional>
#include <vector>

#include "Vector.h"

namespace Engine {

enum class PointerPhase { Down, Move, Up };

struct PointerEvent {
    PointerPhase phase = PointerPhase::Down;
    Vec2 position;  // design pixels, origin top left
    int pointerId = 0;
};

// The keys the game reads: Back is Android's back key and Escape on the desktop.
enum class Key { Back };

struct Touch {
    int fingerId = 0;
    Vec2 position;
    PointerPhase phase = PointerPhase::Down;
    bool ended = false;  // lifted in this frame
};

class Input {
public:
    static void Queue(const PointerEvent& event);
    static void QueueKey(Key key);
    // Applies the queued events; called by the game loop at the start of a frame.
    static void BeginFrame();
    static void Reset();

    // Mouse button 0 (the only one the game reads).
    static bool GetMouseButtonDown(int button = 0);
    static bool GetMouseButton(int button = 0);
    static bool GetMouseButtonUp(int button = 0);
    static Vec2 MousePosition();

    // Pressed in this frame; presses queued for one frame count once, so a
    // doubled Back closes one popup.
    static bool GetKeyDown(Key key);

    static int TouchCount();
    static const Touch& GetTouch(int index);

    // The events applied in this frame, in order, for the screen controls.
    static const std::vector<PointerEvent>& FrameEvents();

    // Whether a screen control lies under the point; the UI installs the
    // test. The answer is kept for the point until the next pointer event
    // or change of the tree (TreeVersion.h): a control that only moves
    // under a still pointer is seen at the next event.
    static bool IsPointerOverUI(Vec2 point);
    static bool IsPointerOverUI() { return IsPointerOverUI(MousePosition()); }
    static void SetPointerOverUITest(std::function<bool(Vec2)> test);
};

}  // namespace Engine
