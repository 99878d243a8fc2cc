// The part of a reward popup that moves once the popup's native banner is
// showing (the accept button steps aside for the banner), and the
// interstitial requested on every third completed blink of the process.
// _blinkFrom and _blinkTo are marker rectangles; _blinkPart is the part that
// is moved onto them. Without blinking the part goes to _blinkTo at once and
// IsBannerDisplay stays false.
#pragma once

#include <string_view>

#include "Component.h"
#include "Routine.h"

namespace Engine::UI {
class RectTransform;
}

namespace Velkgame::Screens {

class RedBlinkKit : public Engine::Component {
public:
    static constexpr std::string_view TAG = "[RedBlinkKit]";
    static constexpr float BlinkTime = 1.0f;

    Engine::UI::RectTransform* _blinkFrom = nullptr;
    Engine::UI::RectTransform* _blinkTo = nullptr;
    Engine::UI::RectTransform* _blinkPart = nullptr;
    bool _isBlinkEnable = false;

    bool IsBannerDisplay() const { return _isBannerDisplay; }
    // Puts the moving part on _blinkFrom.
    void PlaceAtFrom();
    // Blinks completed in this process (the interstitial counter).
    static int BlinkCount();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Engine::Routine Blink();
    void PlaceAt(const Engine::UI::RectTransform* marker, std::string_view label);

    bool _isBannerDisplay = false;
};

}  // namespace Velkgame::Screens
