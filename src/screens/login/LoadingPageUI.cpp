/*
 * Drives a progress page through static calls that act on the one live instance. Progress is
 * either set directly or simulated by a routine, whose handle is static so that a later call can
 * stop it. Show, Hide and FakeLoading each stop the previous run before they touch the bar, so two
 * runs do not compete for it.
 */
#include "login/LoadingPageUI.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "FrameTime.h"
#include "StaticState.h"
#include "log/ZLog.h"
#include "startup/RoutineExecuter.h"
#include "ui/UIManager.h"
#include "widgets/ProgressBar.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

LoadingPageUI* LoadingPageUI::s_instance = nullptr;
Engine::RoutineHandle LoadingPageUI::s_fakeLoadingTween;

namespace {

// "0%": a whole percentage, halves away from zero.
std::string Percent(float progress) { return std::to_string(static_cast<int>(std::lround(progress * 100))) + "%"; }

}  // namespace

void LoadingPageUI::OnUIAwake()
{
    // The function-local static registers the reset once, however many pages awake; the comma
    // expression only supplies a value to initialise it with.
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] {
                                                         s_instance = nullptr;
                                                         s_fakeLoadingTween = {};
                                                     }),
                                                     true);
    _progressSlider = ChildComponent<Engine::UI::ProgressBar>("panel/progressSlider");
    _progressText = ChildComponent<Engine::UI::Text>("panel/progressText");
    _tipText = ChildComponent<Engine::UI::Text>("panel/tipText");
    s_instance = this;
}

void LoadingPageUI::OnUIOpen()
{
    SetProgress(ExtraParam().GetExtra<float>("progress"));
    if (_tipText) _tipText->SetText(ExtraParam().GetExtra<std::string>("tipText"));
}

void LoadingPageUI::OnUIDestroy()
{
    // A page that is no longer the current one must leave the newer page's pointer and run handle
    // alone.
    if (s_instance != this) return;
    s_instance = nullptr;
    s_fakeLoadingTween = {};
}

void LoadingPageUI::SetProgress(float value)
{
    _progress = std::clamp(value, 0.0f, 1.0f);
    if (_progressSlider) _progressSlider->SetValue(_progress);
    if (_progressText) _progressText->SetText(Percent(_progress));
}

void LoadingPageUI::StopFakeLoading()
{
    if (s_fakeLoadingTween) Engine::RoutineScheduler::Stop(s_fakeLoadingTween);
    s_fakeLoadingTween = {};
}

void LoadingPageUI::Show(float progress)
{
    if (!s_instance) {
        Core::ZLog::E(TAG, "Show; s_instance==null; 这是不可能的,除非把ui销毁了");
        Core::UIManager::OpenUI(Core::UINameCode::LoadingPageUI);
        return;
    }
    StopFakeLoading();
    s_instance->SetProgress(progress);
    s_instance->gameObject()->SetActive(true);
}

void LoadingPageUI::Hide()
{
    // Stopped even without a page, and before the reset to 0 below, which a live run would
    // overwrite on its next frame.
    StopFakeLoading();
    if (!s_instance) return;
    s_instance->gameObject()->SetActive(false);
    s_instance->SetProgress(0);
}

void LoadingPageUI::FakeLoading(float from, float to, float duration, bool isHideOnFinish)
{
    if (!s_instance) {
        // Without a page, a routine opens one and then calls this method again with the same
        // arguments.
        Core::RoutineExecuter::Start(OpenThenFakeLoading(from, to, duration, isHideOnFinish));
        return;
    }
    StopFakeLoading();
    // FakeProgress takes its starting value from the page's current progress, so this must be set
    // before the run starts.
    s_instance->SetProgress(from);
    // The run lives on the routine host, so hiding the page does not end it;
    // it works for the page and ends with it.
    s_fakeLoadingTween =
        Core::RoutineExecuter::Start(s_instance->FakeProgress(to, duration, isHideOnFinish), s_instance);
}

Engine::Routine LoadingPageUI::OpenThenFakeLoading(float from, float to, float duration, bool isHideOnFinish)
{
    co_await Core::UIManager::OpenUIAsync(Core::UINameCode::LoadingPageUI);
    FakeLoading(from, to, duration, isHideOnFinish);
}

Engine::Routine LoadingPageUI::FakeProgress(float to, float duration, bool isHideOnFinish)
{
    const float from = _progress;
    // A duration of zero or less skips the loop, and with it the division. From 0 to 0.8, half the
    // duration gives k = 0.5 and an eased share of 0.75, so the bar stands at 0.6.
    for (float t = 0; t < duration;) {
        co_await Engine::NextFrame();
        t += static_cast<float>(Engine::Time::deltaTime);
        const float k = std::min(t / duration, 1.0f);
        SetProgress(from + (to - from) * (1 - (1 - k) * (1 - k)));  // ease out
    }
    SetProgress(to);
    // Cleared before Hide, which would otherwise stop the very routine that is calling it.
    s_fakeLoadingTween = {};
    if (isHideOnFinish) Hide();
}

}  // namespace Velkgame::Screens
