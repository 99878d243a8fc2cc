// The progress page: a bar with a percentage and a tip line, with a
// simulated progress run for waits whose length is unknown.
#pragma once

#include "Routine.h"
#include "ui/UIBase.h"

namespace Engine::UI {
class ProgressBar;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class LoadingPageUI : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[LoadingPageUI]";

    static void Show(float progress);
    static void Hide();
    // Runs the bar from `from` to `to` in `duration` seconds, opening the
    // page first when there is none.
    static void FakeLoading(float from, float to, float duration, bool isHideOnFinish);
    static LoadingPageUI* Instance() { return s_instance; }

    float Progress() const { return _progress; }
    // Clamped to 0..1; the bar and the percentage follow.
    void SetProgress(float value);

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;
    void OnUIDestroy() override;

private:
    static Engine::Routine OpenThenFakeLoading(float from, float to, float duration, bool isHideOnFinish);
    Engine::Routine FakeProgress(float to, float duration, bool isHideOnFinish);
    static void StopFakeLoading();

    static LoadingPageUI* s_instance;
    static Engine::RoutineHandle s_fakeLoadingTween;

    Engine::UI::ProgressBar* _progressSlider = nullptr;
    Engine::UI::Text* _progressText = nullptr;
    Engine::UI::Text* _tipText = nullptr;
    float _progress = 0;
};

}  // namespace Velkgame::Screens
