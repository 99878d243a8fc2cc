// Floating tips: the game's one way to tell the player something. Each tip
// fades in, stays and fades out in the middle of the screen on a pooled
// item; tips in quick succession overlap on separate items.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "Routine.h"
#include "pool/ObjectPool.h"
#include "ui/UIBase.h"

namespace Engine::UI {
class CanvasGroup;
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class SimpleTipsItem;

class SimpleTipsUI : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[SimpleTipsUI]";

    static void TipMessage(std::string text);

    // The items waiting in the pool (for tests and diagnostics).
    int PooledItemCount() const { return _pool ? _pool->CountInactive() : 0; }

protected:
    void OnUIOpen() override;
    void OnUIDestroy() override;

private:
    Core::ObjectPool<SimpleTipsItem*>& Pool();

    std::unique_ptr<Core::ObjectPool<SimpleTipsItem*>> _pool;
};

class SimpleTipsItem : public Engine::Component {
public:
    // Seconds of the fade in, the hold and the fade out.
    static constexpr float FadeInSeconds = 0.16666667f;
    static constexpr float HoldSeconds = 0.6666667f;
    static constexpr float FadeOutSeconds = 0.6666667f;
    // The UI root's layers that hold popups, and the gap kept above a button.
    static constexpr int FirstPopupLayer = 3;
    static constexpr int LastPopupLayer = 8;
    static constexpr float ButtonGap = 12;

    Core::ObjectPool<SimpleTipsItem*>* Pool = nullptr;

    void Play(const std::string& text);
    const std::string& Text() const;

protected:
    void Awake() override;

private:
    // Moved up above every popup button it would cover (the popups' layers
    // lie below the tips), so a tip never hides a popup's buttons.
    void KeepClearOfPopupButtons();
    Engine::Routine Fade();
    Engine::Routine FadeAlpha(float from, float to, float seconds);

    Engine::UI::Text* _contentTMP = nullptr;
    Engine::UI::RectTransform* _rect = nullptr;
    Engine::UI::CanvasGroup* _fadeGroup = nullptr;
    Engine::RoutineHandle _fade;
};

}  // namespace Velkgame::Screens
