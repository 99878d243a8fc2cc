/*
 * Passes each line to one process-wide sink that can be swapped. LogCapture puts its own sink in
 * place and restores the earlier one when destroyed, so nested captures must end in reverse order.
 */
#include "Log.h"

#include <cstdio>
#include <utility>

namespace Engine {
namespace {

void WriteToStderr(LogLevel level, std::string_view line)
{
    const char* prefix = level == LogLevel::Error ? "E " : level == LogLevel::Warning ? "W " : "D ";
    // The explicit length is needed because a string_view may lack a terminating null.
    std::fprintf(stderr, "%s%.*s\n", prefix, static_cast<int>(line.size()), line.data());
}

LogSink& CurrentSink()
{
    static LogSink sink = WriteToStderr;
    return sink;
}

}  // namespace

void Log::Write(LogLevel level, std::string_view line) { CurrentSink()(level, line); }

void Log::SetSink(LogSink sink) { CurrentSink() = sink ? std::move(sink) : LogSink(WriteToStderr); }

LogCapture::LogCapture() : _previous(CurrentSink())
{
    // The sink holds this object's address, and copies the text because the view may not outlast
    // the call.
    CurrentSink() = [this](LogLevel level, std::string_view line) { _lines.push_back({level, std::string(line)}); };
}

LogCapture::~LogCapture() { CurrentSink() = std::move(_previous); }

bool LogCapture::Contains(std::string_view text) const { return Find(text) >= 0; }

int LogCapture::Find(std::string_view text, int from) const
{
    for (int i = from < 0 ? 0 : from; i < static_cast<int>(_lines.size()); ++i) {
        if (_lines[static_cast<size_t>(i)].text.find(text) != std::string::npos) return i;
    }
    return -1;
}

}  // namespace Engine
