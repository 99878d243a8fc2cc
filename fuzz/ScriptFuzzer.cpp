// Fuzzes the two script parsers of the runner: the input is read both as a
// pointer script (--input) and as a host-message script (--host-messages).
// A bad line must come back as an error naming it, never as a crash.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "FrameScript.h"
#include "Log.h"
#include "ScriptedHost.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)Engine::ParseInputScript(text);
    std::string error;
    (void)Velkgame::Host::ScriptedHost::Load(text, error);
    return 0;
}
