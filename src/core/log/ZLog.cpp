/*
 * Joins tag and message into one line for the engine's log; the three public functions differ only
 * in the level they pass.
 */
#include "log/ZLog.h"

#include <string>

#include "Log.h"

namespace Velkgame::Core {
namespace {

void Write(Engine::LogLevel level, std::string_view tag, std::string_view msg)
{
    std::string line;
    // The two 2s count "ZZ" and ": ", so the appends never have to regrow the buffer.
    line.reserve(2 + tag.size() + 2 + msg.size());
    line.append("ZZ").append(tag).append(": ").append(msg);
    Engine::Log::Write(level, line);
}

}  // namespace

void ZLog::D(std::string_view tag, std::string_view msg) { Write(Engine::LogLevel::Debug, tag, msg); }
void ZLog::W(std::string_view tag, std::string_view msg) { Write(Engine::LogLevel::Warning, tag, msg); }
void ZLog::E(std::string_view tag, std::string_view msg) { Write(Engine::LogLevel::Error, tag, msg); }

}  // namespace Velkgame::Core
