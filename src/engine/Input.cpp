/*
 * Collects pointer events and Back presses as they arrive and turns them into a state that stays
 * fixed for one frame. BeginFrame takes the queue over as the frame's events and folds them, in
 * order, into the mouse flags and the touch list, which the getters then read. An event queued
 * during a frame therefore shows only after the next BeginFrame.
 */
#include "Input.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <utility>

#include "TreeVersion.h"

namespace Engine {
namespace {

struct InputState {
    std::vector<PointerEvent> queue;
    std::vector<PointerEvent> frame;
    bool backQueued = false, backDown = false;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    Vec2 mousePosition;
    std::vector<Touch> touches;
    std::function<bool(Vec2)> overUi;
    // Running count used as a stamp: a stored over-UI answer with an older count is stale.
    std::uint64_t eventsApplied = 0;
    // The over-UI test's last answer, good while no pointer event has come
    // and the tree is unchanged: a held, still finger asks it every frame.
    struct OverUiAnswer {
        Vec2 point;
        std::uint64_t events, tree;
        bool over;
    };
    std::optional<OverUiAnswer> overUiAnswer;
};

InputState& State()
{
    static InputState state;
    return state;
}

}  // namespace

void Input::Queue(const PointerEvent& event) { State().queue.push_back(event); }

void Input::QueueKey(Key key)
{
    if (key == Key::Back) State().backQueued = true;
}

bool Input::GetKeyDown(Key key) { return key == Key::Back && State().backDown; }

void Input::BeginFrame()
{
    InputState& s = State();
    s.mouseDown = s.mouseUp = false;
    // Reading and clearing in one step makes a press last exactly one frame.
    s.backDown = std::exchange(s.backQueued, false);
    // Touches lifted last frame are gone; the rest carry on as held.
    s.touches.erase(std::remove_if(s.touches.begin(), s.touches.end(), [](const Touch& t) { return t.ended; }),
                    s.touches.end());
    // Down lasts one frame too: a finger with no new event reads as Move.
    for (Touch& t : s.touches) t.phase = PointerPhase::Move;

    // Swapping lets both vectors keep their capacity; the queue then holds last frame's events,
    // hence the clear.
    std::swap(s.frame, s.queue);
    s.queue.clear();
    s.eventsApplied += s.frame.size();
    for (const PointerEvent& e : s.frame) {
        if (e.pointerId == 0) {
            s.mousePosition = e.position;
            if (e.phase == PointerPhase::Down) s.mouseDown = s.mouseHeld = true;
            // An Up without a held button is ignored. Down and Up in one batch set both mouseDown
            // and mouseUp and leave mouseHeld false, so a quick click still shows.
            if (e.phase == PointerPhase::Up && s.mouseHeld) {
                s.mouseUp = true;
                s.mouseHeld = false;
            }
            continue;
        }
        // Ended touches are passed over, so a finger id lifted and pressed again in one frame gets
        // a second entry beside the ended one.
        auto it = std::find_if(s.touches.begin(), s.touches.end(),
                               [&](const Touch& t) { return t.fingerId == e.pointerId && !t.ended; });
        if (e.phase == PointerPhase::Down) {
            if (it == s.touches.end()) s.touches.push_back({e.pointerId, e.position, PointerPhase::Down, false});
            continue;
        }
        if (it == s.touches.end()) continue;
        it->position = e.position;
        if (e.phase == PointerPhase::Up) {
            it->phase = PointerPhase::Up;
            it->ended = true;
        } else if (it->phase != PointerPhase::Down) {
            it->phase = PointerPhase::Move;
        }
    }
}

void Input::Reset()
{
    // The installed test outlives a reset. The event count restarts at 0, which cannot revive an
    // old answer because that is dropped as well.
    std::function<bool(Vec2)> keep = std::move(State().overUi);
    State() = InputState{};
    State().overUi = std::move(keep);
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && State().mouseDown; }
bool Input::GetMouseButton(int button) { return button == 0 && State().mouseHeld; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && State().mouseUp; }
Vec2 Input::MousePosition() { return State().mousePosition; }

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
const Touch& Input::GetTouch(int index) { return State().touches.at(static_cast<size_t>(index)); }

const std::vector<PointerEvent>& Input::FrameEvents() { return State().frame; }

bool Input::IsPointerOverUI(Vec2 point)
{
    InputState& s = State();
    if (!s.overUi) return false;
    // Read before the test runs, so if the test itself changes the tree, the stored answer is
    // already out of date.
    const std::uint64_t tree = TreeVersion::Current();
    if (const auto& a = s.overUiAnswer; a && a->point == point && a->events == s.eventsApplied && a->tree == tree) {
        return a->over;
    }
    const bool over = s.overUi(point);
    s.overUiAnswer = InputState::OverUiAnswer{point, s.eventsApplied, tree, over};
    return over;
}

void Input::SetPointerOverUITest(std::function<bool(Vec2)> test)
{
    State().overUi = std::move(test);
    // The stored answer came from the previous test.
    State().overUiAnswer.reset();
}

}  // namespace Engine
