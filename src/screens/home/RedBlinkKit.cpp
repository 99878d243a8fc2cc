/*
 * Moves a popup's part from one marker to another once the native banner has reported back. Start
 * puts the part on the first marker and either runs the Blink routine or moves it on at once. The
 * banner is hidden on both Awake and OnDestroy, so it does not outlast the popup. The blink count
 * is shared by all kits, not kept per popup.
 */
#include "home/RedBlinkKit.h"

#include <string>

#include "GameObject.h"
#include "SdkManager.h"
#include "StaticState.h"
#include "format/NumberFormat.h"
#include "log/ZLog.h"
#include "widgets/RectTransform.h"

namespace Velkgame::Screens {
namespace {

int& SharedBlinkCount()
{
    static int count = 0;
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { count = 0; }), true);
    return count;
}

std::string PositionText(Engine::Vec2 p)
{
    return "(" + Core::NumberFormat::Fixed(p.x, 2) + ", " + Core::NumberFormat::Fixed(p.y, 2) + ")";
}

}  // namespace

int RedBlinkKit::BlinkCount() { return SharedBlinkCount(); }

void RedBlinkKit::Awake() { Host::SdkManager::HideAdNativeBanner(); }

void RedBlinkKit::OnDestroy() { Host::SdkManager::HideAdNativeBanner(); }

void RedBlinkKit::Start()
{
    _isBannerDisplay = false;
    PlaceAt(_blinkFrom, "From = ");
    if (_isBlinkEnable) {
        gameObject()->StartRoutine(Blink());
    } else {
        PlaceAt(_blinkTo, "To = ");
    }
}

void RedBlinkKit::PlaceAtFrom() { PlaceAt(_blinkFrom, {}); }

void RedBlinkKit::PlaceAt(const Engine::UI::RectTransform* marker, std::string_view label)
{
    if (!marker || !_blinkPart) {
        Core::ZLog::E(TAG, gameObject()->Name() + ": blink rectangles not set");
        return;
    }
    // The marker's anchors come along, so a marker may sit anywhere in the
    // part's parent.
    _blinkPart->layout.anchorMin = marker->layout.anchorMin;
    _blinkPart->layout.anchorMax = marker->layout.anchorMax;
    // The position is an offset from the anchors, so it matches the marker only after both anchors
    // have been copied.
    _blinkPart->SetAnchoredPosition(marker->anchoredPosition());
    if (!label.empty()) Core::ZLog::D(TAG, std::string(label) + PositionText(marker->anchoredPosition()));
}

Engine::Routine RedBlinkKit::Blink()
{
    _isBannerDisplay = false;
    co_await Engine::WaitSeconds(0.1 * BlinkTime);
    // The banner answers later; the kit may be gone by then.
    Host::SdkManager::ShowAdNativeBanner({this, [this] { _isBannerDisplay = true; }});
    // With BlinkTime at 1, the banner is requested after 0.1 s and the part moves after 1.0 s at
    // the earliest. Without an answer the routine keeps waiting and the blink is not counted.
    co_await Engine::WaitSeconds(0.9 * BlinkTime);
    while (!_isBannerDisplay) co_await Engine::NextFrame();
    PlaceAt(_blinkTo, {});
    co_await Engine::WaitSeconds(0.1 * BlinkTime);
    // The old value is tested: counts 0, 3 and 6 pass, so the first, fourth and seventh completed
    // blinks ask for the interstitial.
    if (SharedBlinkCount()++ % 3 == 0) Host::SdkManager::ShowAdInter();
}

}  // namespace Velkgame::Screens
