// The native half of com.velkgame.catmerge.GameRunner: the game without a
// window, driven frame by frame from a JVM thread, with the JNI host
// attached in host mode.
#include <jni.h>

#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>

#include "Application.h"
#include "Backend.h"
#include "GameLoop.h"
#include "GameObject.h"
#include "GameScenes.h"
#include "Input.h"
#include "JniHost.h"
#include "Random.h"
#include "Resources.h"
#include "StaticState.h"
#include "UserManager.h"
#include "ui/UIManager.h"
#include "ui/UINameCode.h"
#include "widgets/EventSystem.h"
#include "widgets/RectTransform.h"
#include "widgets/Selectable.h"

using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Flow;

namespace {

// Every step passes this same length, so step(60) adds one second of game time however fast the
// JVM thread calls.
constexpr double FrameSeconds = 1.0 / 60.0;

struct Runner {
    Engine::NullBackend backend;
    bool running = false;
};

Runner& R()
{
    // Built on the first call and kept for the life of the library, so the backend address that
    // boot gives the loop stays valid until shutdown.
    static Runner s_runner;
    return s_runner;
}

// Game code must not unwind into the JVM: a C++ exception becomes a Java one.
template <class F>
auto Guarded(JNIEnv* env, F body) -> decltype(body())
{
    try {
        return body();
    } catch (const std::exception& error) {
        // ThrowNew only marks the exception as pending; Java sees it once the native method
        // returns.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), error.what());
    }
    // Reached only after a caught exception. The value-initialised result is JNI_FALSE for a
    // jboolean body and nothing for a void one.
    return decltype(body())();
}

void StepFrames(int frames)
{
    auto& loop = Engine::GameLoop::Instance();
    // The quit request is looked at before each frame, so one made in frame 3 of 10 leaves the
    // other 7 unrun. A count of 0 or less runs none.
    for (int i = 0; i < frames && !loop.IsQuitRequested(); ++i) {
        JniHost::Instance().Inbound().DeliverQueued();
        loop.Step(FrameSeconds);
    }
}

Engine::GameObject* FindShownNode(std::string_view path)
{
    Engine::GameObject* root = UIManager::UIRoot();
    if (!root) return nullptr;
    // The path is looked up below each child of the UI root in turn. A hidden or destroyed match
    // does not end the search, since a later child may hold a shown node at the same path.
    for (int i = 0; i < root->ChildCount(); ++i) {
        Engine::GameObject* found = root->GetChild(i)->Find(path);
        if (found && !found->IsDestroyed() && found->ActiveInHierarchy()) return found;
    }
    return nullptr;
}

// The control (button, toggle) a click on the node goes to: on it or above it.
Engine::GameObject* ControlOf(Engine::GameObject* node)
{
    // The walk starts at the node itself and the nearest Selectable wins, so the path of a label
    // inside a button leads to the button.
    for (Engine::GameObject* object = node; object; object = object->Parent()) {
        if (object->GetComponent<Engine::UI::Selectable>()) return object;
    }
    return nullptr;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_velkgame_catmerge_GameRunner_boot(JNIEnv* env, jclass, jstring resourcesDir,
                                                                      jstring dataDir, jlong seed)
{
    return Guarded(env, [&]() -> jboolean {
        const std::filesystem::path resources = ToUtf8(env, resourcesDir);
        const std::filesystem::path data = ToUtf8(env, dataDir);
        std::error_code ec;
        // Checked before anything is changed: a second boot without a shutdown, or a missing
        // folder, returns false and leaves the state as it was. With the error code, a path that
        // cannot be examined counts as missing instead of throwing.
        if (R().running || !std::filesystem::is_directory(resources, ec) || !std::filesystem::is_directory(data, ec)) {
            return JNI_FALSE;
        }
        // The reset goes first, so it cannot undo the root, data path and seed set below.
        Engine::StaticState::ResetAll();
        Engine::Resources::SetRoot(resources);
        Engine::Application::persistentDataPath = data;
        // The cast keeps the bits of a negative Java seed: -1 becomes 18446744073709551615.
        Engine::Random::Seed(static_cast<std::uint64_t>(seed));
        JniHost::Instance().Attach();
        Engine::GameLoop::Instance().SetBackend(&R().backend);
        GameScenes::Register();
        GameScenes::LoadFirstScene();
        // Set last: if a step above throws, step and clickNode still do nothing and boot can be
        // tried again.
        R().running = true;
        return JNI_TRUE;
    });
}

JNIEXPORT void JNICALL Java_com_velkgame_catmerge_GameRunner_step(JNIEnv* env, jclass, jint frames)
{
    Guarded(env, [&] {
        if (R().running) StepFrames(frames);
    });
}

JNIEXPORT void JNICALL Java_com_velkgame_catmerge_GameRunner_pointer(JNIEnv*, jclass, jint phase, jfloat x, jfloat y)
{
    if (phase < 0 || phase > 2) return;
    // The event is only queued; the game reacts when the caller next steps.
    Engine::Input::Queue({static_cast<Engine::PointerPhase>(phase), {x, y}, 0});
}

JNIEXPORT jboolean JNICALL Java_com_velkgame_catmerge_GameRunner_clickNode(JNIEnv* env, jclass, jstring path)
{
    return Guarded(env, [&]() -> jboolean {
        Engine::GameObject* node = R().running ? FindShownNode(ToUtf8(env, path)) : nullptr;
        Engine::GameObject* control = node ? ControlOf(node) : nullptr;
        if (!control) return JNI_FALSE;
        // The id is kept because the click may destroy the control, and the comparison below must
        // not touch it then.
        const Engine::ObjectId target = control->Id();
        const Engine::Rect rect = Engine::UI::RectTransform::FrameOf(node).ScreenRect();
        // The press goes to the middle of the named node, even when the control is a parent: x 100
        // and width 80 give 140.
        const Engine::Vec2 centre{rect.x + rect.w / 2, rect.y + rect.h / 2};
        // LastClicked may still hold this control from an earlier click, so the count must rise as
        // well.
        const std::uint64_t clicksBefore = Engine::UI::EventSystem::ClickCount();
        Engine::Input::Queue({Engine::PointerPhase::Down, centre, 0});
        // Press and release get a frame each, so a click moves the game on by two frames.
        StepFrames(1);
        Engine::Input::Queue({Engine::PointerPhase::Up, centre, 0});
        StepFrames(1);
        // A control still moving into place may not be under the pointer
        // when the event system looks: only a click it received counts.
        const bool landed =
            Engine::UI::EventSystem::ClickCount() > clicksBefore && Engine::UI::EventSystem::LastClicked() == target;
        return landed ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jboolean JNICALL Java_com_velkgame_catmerge_GameRunner_isScreenOpen(JNIEnv* env, jclass, jstring name)
{
    return Guarded(env, [&]() -> jboolean {
        // A name that matches no screen gives no code, and the answer is false.
        const auto code = UINameCodeFromName(ToUtf8(env, name));
        return R().running && code && UIManager::IsUIOpen(*code) ? JNI_TRUE : JNI_FALSE;
    });
}

JNIEXPORT jstring JNICALL Java_com_velkgame_catmerge_GameRunner_userId(JNIEnv* env, jclass)
{
    return ToJava(env, UserManager::UserID());
}

JNIEXPORT void JNICALL Java_com_velkgame_catmerge_GameRunner_shutdown(JNIEnv* env, jclass)
{
    Guarded(env, [&] {
        if (!R().running) return;
        auto& loop = Engine::GameLoop::Instance();
        // Suspending comes before the reset, while the game still has the state it needs to save.
        loop.NotifySuspend();
        loop.Reset();
        loop.SetBackend(nullptr);
        JniHost::Instance().Detach();
        R().running = false;
    });
}

}  // extern "C"
