// Fuzzes the screen template loader: each input is template text, parsed
// and, when it parses, instantiated under a null backend and destroyed at
// the end of a frame. A template is data a designer edits by hand, so a
// mistake must be a logged error, never a crash or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "Backend.h"
#include "GameLoop.h"
#include "GameObject.h"
#include "Log.h"
#include "Resources.h"
#include "widgets/Template.h"

namespace {

Engine::NullBackend g_backend;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    Engine::GameLoop::Instance().SetBackend(&g_backend);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Engine::UI::Prefab prefab = Engine::UI::Template::Parse(text, "UIs/Fuzz/Input");
    if (!prefab) return 0;
    if (Engine::GameObject* root = prefab.Instantiate(nullptr)) Engine::GameObject::Destroy(root);
    Engine::GameLoop::Instance().Step(1.0 / 60.0);
    return 0;
}
