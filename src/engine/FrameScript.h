// Scripts of timed lines, "FRAME rest-of-line", with '#' comments and blank
// lines ignored: the format of the replayed input (--input) and of the
// scripted host's inbound messages (--host-messages).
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

// One line of an input script: a pointer event, the Back key, or a stay in
// the background of `seconds` (the game leaves, its clock moves on, and it
// comes back).
struct ScriptedInput {
    enum class Kind { Pointer, Back, Background };
    std::int64_t frame = 0;
    Kind kind = Kind::Pointer;
    PointerEvent event;  // Pointer only
    double seconds = 0;  // Background only
};

struct InputScriptResult {
    std::vector<ScriptedInput> events;
    std::string error;
};

// Lines "FRAME down|move|up X Y" in design pixels (DesignSpace.h),
// "FRAME key back" and "FRAME background SECONDS".
InputScriptResult ParseInputScript(std::string_view content);

// Plays the script's lines on their frames.
class InputScriptPlayer {
public:
    explicit InputScriptPlayer(std::vector<ScriptedInput> events) : _events(std::move(events)) {}
    // Plays every line due at or before `frame`; call before the frame's
    // input. A stay in the background passes through the game loop's
    // background and foreground, so the frame sees the game come back.
    void QueueDue(std::int64_t frame);
    bool Finished() const { return _next >= _events.size(); }

private:
    std::vector<ScriptedInput> _events;
    size_t _next = 0;
};

}  // namespace Engine
