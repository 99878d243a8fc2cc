// The first-play guide of the home screen: a pointing finger on the buy
// button until the player's first cat is bought, then a finger dragging from
// one cat to its equal twin until the first merge. Each step is shown once
// per player (stored flags, Core::PlayFeel); a returning player who already
// has cats on the board or has merged skips both. The finger hides while
// any popup is open and is never drawn over one. With reduced motion it
// points without sliding.
#pragma once

#include <string_view>

#include "Component.h"
#include "Vector.h"

namespace Engine::UI {
class RectTransform;
}

namespace Velkgame::Screens {

class FirstPlayGuide : public Engine::Component {
public:
    enum class Step { None, Buy, Merge };

    static constexpr std::string_view FingerPath = "finger";
    // The buy button, a sibling of the guide on the home screen.
    static constexpr std::string_view BuyButtonPath = "buyBtn";
    // One drag from cat to cat, then a pause at the twin.
    static constexpr float DragSeconds = 1.2f;
    static constexpr float HoldSeconds = 0.5f;

    Step CurrentStep() const { return _step; }
    bool IsFingerShown() const;
    // Where the fingertip points, design pixels.
    Engine::Vec2 FingerTip() const { return _tip; }

protected:
    void Awake() override;
    void Update() override;

private:
    void Decide();
    void PointAtBuyButton();
    bool PointAlongMerge();
    void ShowFingerAt(Engine::Vec2 tip);

    Engine::UI::RectTransform* _finger = nullptr;
    Step _step = Step::None;
    int _catsAtStart = 0;
    float _time = 0;
    Engine::Vec2 _tip;
};

}  // namespace Velkgame::Screens
