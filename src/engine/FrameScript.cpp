#include "FrameScript.h"

#include <charconv>
#include <sstream>

namespace Engine {
namespace {

std::string_view Trim(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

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
        std::istringstream in(line.text);
        std::string verb;
        float x = 0, y = 0;
        std::string extra;
        in >> verb >> x >> y;
        const bool parsed = !in.fail() && !(in >> extra);
        PointerPhase phase = PointerPhase::Down;
        bool known = true;
        if (verb == "down") phase = PointerPhase::Down;
        else if (verb == "move")
            phase = PointerPhase::Move;
        else if (verb == "up")
            phase = PointerPhase::Up;
        else
            known = false;
        if (!parsed || !known) {
            result.error = LineError(line.lineNumber, line.text, "expected FRAME down|move|up X Y");
            return result;
        }
        result.events.push_back({line.frame, PointerEvent{phase, Vec2{x, y}, 0}});
    }
    return result;
}

void InputScriptPlayer::QueueDue(std::int64_t frame)
{
    while (_next < _events.size() && _events[_next].frame <= frame) Input::Queue(_events[_next++].event);
}

}  // namespace Engine
