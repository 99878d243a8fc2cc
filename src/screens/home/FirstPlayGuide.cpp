#include "home/FirstPlayGuide.h"

#include <cmath>

#include "CatController.h"
#include "CatManager.h"
#include "FrameTime.h"
#include "GameObject.h"
#include "UnitCat.h"
#include "feel/PlayFeel.h"
#include "render/Camera.h"
#include "ui/UIConfigs.h"
#include "ui/UIManager.h"
#include "widgets/RectTransform.h"
#include "widgets/TemplateLookup.h"

namespace Velkgame::Screens {
namespace {

// Screens of these layers are popups over the home screen: feature panels,
// withdraw history, reward confirmations, settings and help, the loading
// page and the login screens. The coin rain and the tips are not.
bool IsPopupLayer(int layer) { return (layer >= 2 && layer <= 5) || layer == 7 || layer == 8; }

bool AnyPopupOpen()
{
    for (const auto& [code, config] : Core::UIConfigs()) {
        if (IsPopupLayer(config.UiLayer) && Core::UIManager::IsUIOpen(code)) return true;
    }
    return false;
}

// The fingertip lies at (30, 8) of the 96 x 112 picture.
constexpr Engine::Vec2 kTipPivot{30.0f / 96.0f, 8.0f / 112.0f};
// The buy step's finger rests below the button's centre and bobs.
constexpr float kBobPixels = 14;
constexpr float kBobPerSecond = 2.2f;

bool IsNormalCat(const Board::UnitCat& unit)
{
    const auto td = unit.CatTd();
    return td && td->CatType == 1;
}

}  // namespace

void FirstPlayGuide::Awake()
{
    _finger = Engine::UI::BindWidget<Engine::UI::RectTransform>(*gameObject(), FingerPath, "FirstPlayGuide");
    if (_finger) {
        _finger->layout.anchorMin = _finger->layout.anchorMax = {0, 0};
        _finger->layout.pivot = kTipPivot;
        _finger->gameObject()->SetActive(false);
    }
    Cat::CatManager& cats = Cat::CatManager::Instance();
    _catsAtStart = cats.CurrentCatInSlot();
    // A returning player has bought or merged before: nothing to teach.
    if (cats.MergeNum() > 0 || _catsAtStart > 1) {
        Core::PlayFeel::SetBuyGuideDone();
        Core::PlayFeel::SetMergeGuideDone();
    }
}

bool FirstPlayGuide::IsFingerShown() const { return _finger && _finger->gameObject()->ActiveSelf(); }

void FirstPlayGuide::Decide()
{
    Cat::CatManager& cats = Cat::CatManager::Instance();
    if (!Core::PlayFeel::IsBuyGuideDone() && (cats.CurrentCatInSlot() > _catsAtStart || cats.MergeNum() > 0)) {
        Core::PlayFeel::SetBuyGuideDone();
    }
    if (!Core::PlayFeel::IsMergeGuideDone() && cats.MergeNum() > 0) Core::PlayFeel::SetMergeGuideDone();
    const Step step = !Core::PlayFeel::IsBuyGuideDone()     ? Step::Buy
                      : !Core::PlayFeel::IsMergeGuideDone() ? Step::Merge
                                                            : Step::None;
    if (step != _step) _time = 0;
    _step = step;
}

void FirstPlayGuide::Update()
{
    if (!_finger) return;
    Decide();
    _time += static_cast<float>(Engine::Time::deltaTime);
    bool shown = false;
    if (_step != Step::None && !AnyPopupOpen()) {
        if (_step == Step::Buy) {
            PointAtBuyButton();
            shown = true;
        } else {
            shown = PointAlongMerge();
        }
    }
    if (_finger->gameObject()->ActiveSelf() != shown) _finger->gameObject()->SetActive(shown);
    // Done for good: the guide leaves the home screen.
    if (_step == Step::None) gameObject()->SetActive(false);
}

void FirstPlayGuide::ShowFingerAt(Engine::Vec2 tip)
{
    _tip = tip;
    _finger->SetAnchoredPosition(tip);
}

void FirstPlayGuide::PointAtBuyButton()
{
    const Engine::GameObject* home = gameObject()->Parent();
    Engine::GameObject* button = home ? Engine::UI::BindNode(*home, BuyButtonPath, "FirstPlayGuide") : nullptr;
    if (!button) return;
    const Engine::Rect r = Engine::UI::RectTransform::FrameOf(button).ScreenRect();
    const float bob = Core::PlayFeel::IsReducedMotion()
                          ? 0
                          : kBobPixels * (0.5f + 0.5f * std::sin(_time * kBobPerSecond * 6.2831853f));
    // On the caption's right end, so the price and the cat stay readable.
    ShowFingerAt({r.x + r.w * 0.8f, r.y + r.h * 0.45f + bob});
}

bool FirstPlayGuide::PointAlongMerge()
{
    Board::CatController* board = Board::CatController::Instance();
    if (!board) return false;
    // The first two equal normal cats that can be dragged, in slot order.
    const Board::UnitCat* from = nullptr;
    const Board::UnitCat* to = nullptr;
    for (const auto& [slot, a] : board->Units()) {
        if (!a->CanDrag || !IsNormalCat(*a)) continue;
        for (const auto& [other, b] : board->Units()) {
            if (other <= slot || !b->CanDrag || b->CatId() != a->CatId()) continue;
            from = a;
            to = b;
            break;
        }
        if (from) break;
    }
    if (!from) return false;
    const Engine::Vec2 a = Engine::Camera::Main().WorldToScreen(from->gameObject()->Position());
    const Engine::Vec2 b = Engine::Camera::Main().WorldToScreen(to->gameObject()->Position());
    const float cycle = DragSeconds + HoldSeconds;
    const float t = std::fmod(_time, cycle) / DragSeconds;
    // Reduced motion: the finger shows the two ends in turn.
    const float along = Core::PlayFeel::IsReducedMotion() ? (t < 1 ? 0.0f : 1.0f) : std::fmin(t, 1.0f);
    const float eased = along * along * (3 - 2 * along);
    ShowFingerAt({a.x + (b.x - a.x) * eased, a.y + (b.y - a.y) * eased});
    return true;
}

}  // namespace Velkgame::Screens
