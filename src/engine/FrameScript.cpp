/*
 * Parses text scripts of timed lines and plays the input ones back. ParseInputScript lets
 * ParseFrameScript split the text into frame, rest and line number, then reads each rest as a
 * pointer event, a Back key or a stay in the background. InputScriptPlayer feeds the results to
 * Input and GameLoop, relying on the frames never decreasing, which ParseFrameScript has checked.
 * Parsing stops at the first bad line.
 */
#include "FrameScript.h"

#include <charconv>
#include <optional>
#include <sstream>

#include "Clock.h"
#include "GameLoop.h"

namespace Engine {
namespace {

std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Succeeds only if the number fills the whole text: "12" passes, while "12x" and an empty text
// fail.
template <typename T>
bool ParseWhole(std::string_view text, T& out)
{
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

std::string LineError(int number, std::string_view line, std::string_view why)
{
    std::ostringstream out;
    out << "line " << number << " (" << line << "): " << why;
    return out.str();
}

// One line's rest after the frame; none when it is malformed.
std::optional<ScriptedInput> ParseInputLine(const FrameScriptLine& line)
{
    constexpr double MaxBackgroundSeconds = 10.0 * 365 * 86'400;
    std::istringstream in(line.text);
    std::string verb;
    in >> verb;
    ScriptedInput parsed;
    parsed.frame = line.frame;
    if (verb == "key") {
        std::string key;
        in >> key;
        if (in.fail() || key != "back") return std::nullopt;
        parsed.kind = ScriptedInput::Kind::Back;
    } else if (verb == "background") {
        in >> parsed.seconds;
        // Testing for the good range and negating it refuses NaN as well, which fails both
        // comparisons.
        if (in.fail() || !(parsed.seconds >= 0 && parsed.seconds <= MaxBackgroundSeconds)) return std::nullopt;
        parsed.kind = ScriptedInput::Kind::Background;
    } else {
        float x = 0, y = 0;
        in >> x >> y;
        if (in.fail()) return std::nullopt;
        if (verb == "down") parsed.event.phase = PointerPhase::Down;
        else if (verb == "move")
            parsed.event.phase = PointerPhase::Move;
        else if (verb == "up")
            parsed.event.phase = PointerPhase::Up;
        else
            return std::nullopt;
        parsed.event.position = Vec2{x, y};
    }
    std::string extra;
    // Leftover words make the line malformed, so "down 10 20 30" is refused.
    if (in >> extra) return std::nullopt;
    return parsed;
}

}  // namespace

FrameScriptResult ParseFrameScript(std::string_view content)
{
    FrameScriptResult result;
    int number = 0;
    std::int64_t lastFrame = 0;
    while (!content.empty()) {
        const size_t end = content.find('\n');
        const std::string_view raw = content.substr(0, end);
        content = end == std::string_view::npos ? std::string_view{} : content.substr(end + 1);
        ++number;
        const std::string_view line = Trim(raw);
        // A '#' counts only as the first character after blanks; later in a line it stays part of
        // the text.
        if (line.empty() || line.front() == '#') continue;
        const size_t space = line.find_first_of(" \t");
        std::int64_t frame = 0;
        if (!ParseWhole(line.substr(0, space), frame) || frame < 0) {
            result.error = LineError(number, line, "expected a frame number of 0 or more first");
            return result;
        }
        if (frame < lastFrame) {
            result.error = LineError(number, line, "frames must not go backwards");
            return result;
        }
        lastFrame = frame;
        // A line with only a frame number gets an empty rest, which is no error here;
        // ParseInputLine refuses it.
        const std::string_view rest = space == std::string_view::npos ? std::string_view{} : Trim(line.substr(space));
        result.lines.push_back({frame, std::string(rest), number});
    }
    return result;
}

InputScriptResult ParseInputScript(std::string_view content)
{
    InputScriptResult result;
    FrameScriptResult script = ParseFrameScript(content);
    if (!script.error.empty()) {
        result.error = std::move(script.error);
        return result;
    }
    for (const FrameScriptLine& line : script.lines) {
        std::optional<ScriptedInput> parsed = ParseInputLine(line);
        if (!parsed) {
            result.error = LineError(line.lineNumber, line.text,
                                     "expected FRAME down|move|up X Y, FRAME key back or FRAME background SECONDS");
            // Events read before the bad line are dropped, so a failed script yields none.
            result.events.clear();
            return result;
        }
        result.events.push_back(*parsed);
    }
    return result;
}

void InputScriptPlayer::QueueDue(std::int64_t frame)
{
    // _next only moves forward, so each line plays once, and lines of skipped frames catch up in
    // file order: with lines at 3 and 5, a first call for frame 5 plays both.
    for (; _next < _events.size() && _events[_next].frame <= frame; ++_next) {
        const ScriptedInput& line = _events[_next];
        switch (line.kind) {
        case ScriptedInput::Kind::Pointer: Input::Queue(line.event); break;
        case ScriptedInput::Kind::Back: Input::QueueKey(Key::Back); break;
        case ScriptedInput::Kind::Background: {
            GameLoop& loop = GameLoop::Instance();
            // The clock moves between the two calls, so Suspend handlers run before the time away
            // and Resume handlers after it.
            loop.EnterBackground();
            Clock::SkipAhead(static_cast<Ticks>(line.seconds * static_cast<double>(TicksPerSecond)));
            loop.EnterForeground();
            break;
        }
        }
    }
}

}  // namespace Engine
