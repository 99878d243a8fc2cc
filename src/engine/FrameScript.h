// Scripts of timed lines, "FRAME rest-of-line", with '#' comments and blank
// lines ignored: the format of the replayed pointer input (--input) and of
// the scripted host's inbound messages (--host-messages).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Input.h"

namespace Engine {

struct FrameScriptLine {
    std::int64_t frame = 0;
    std::string text;  // the rest of the line, trimmed
    int lineNumber = 0;
};

struct FrameScriptResult {
    std::vector<FrameScriptLine> lines;  // in file order; frames never decrease
    std::string error;                   // non-empty: names the bad line
};

FrameScriptResult ParseFrameScript(std::string_view content);

struct ScriptedPointer {
    std::int64_t frame = 0;
    PointerEvent event;
};

struct InputScriptResult {
    std::vector<ScriptedPointer> events;
    std::string error;
};

// Lines "FRAME down|move|up X Y" in design pixels (720x1280).
InputScriptResult ParseInputScript(std::string_view content);

// Queues the script's events on their frames; a frame system.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<ScriptedPointer> events) : _events(std::move(events)) {}
    // Queues every event due at or before `frame`; call before the frame's input.
    void QueueDue(std::int64_t frame);
    bool Finished() const { return _next >= _events.size(); }

private:
    std::vector<ScriptedPointer> _events;
    size_t _next = 0;
};

}  // namespace Engine
