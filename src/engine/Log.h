// The engine's log: one line at a level, written to a pluggable sink.
// The SDL backend installs a sink that writes through SDL's log (logcat on
// Android); tests install a capture sink to read the lines back.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

enum class LogLevel { Debug, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

class Log {
public:
    static void Write(LogLevel level, std::string_view line);
    // Replaces the sink; an empty sink restores the default (stderr).
    static void SetSink(LogSink sink);
};

// Collects every line written while it lives, then restores the previous sink.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };

    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return _lines; }
    bool Contains(std::string_view text) const;
    // Index of the first line at or after `from` containing `text`, or -1.
    int Find(std::string_view text, int from = 0) const;
    void Clear() { _lines.clear(); }

private:
    std::vector<Line> _lines;
    LogSink _previous;
};

}  // namespace Engine
