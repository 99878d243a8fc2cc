#include "Main.h"

#include "AndroidMessageListener.h"
#include "Application.h"
#include "GameObject.h"
#include "LoadSequence.h"
#include "StaticState.h"
#include "locale/LanguageChoice.h"
#include "log/ZLog.h"
#include "login/LoginUI.h"
#include "startup/Startup.h"
#include "tween/TweenManager.h"

namespace Velkgame::Flow {

void Main::Start()
{
    static const bool registered = [] {
        Engine::StaticState::Register([] { s_instance = nullptr; });
        return true;
    }();
    (void)registered;

    if (s_instance) {
        Core::ZLog::D("Main", "not first time");
        return;
    }
    s_instance = this;
    Core::Startup::SetRunning(true);
    Engine::GameObject::DontDestroyOnLoad(gameObject());
    Host::AndroidMessageListener::Init();
    Engine::Application::sleepTimeout = Engine::SleepTimeout::NeverSleep;
    // Our tweens always recycle and always end silently when their target
    // goes; starting the engine early just makes room for the board's.
    Engine::TweenManager::Instance().Reserve(64);
    Core::LanguageChoice::Apply();
    Screens::LoginUI::Open(false, LoadSequence::LoadGameInstantly);
}

void Main::OnDestroy()
{
    if (s_instance != this) return;
    s_instance = nullptr;
    Core::Startup::SetRunning(false);
}

}  // namespace Velkgame::Flow
