/*
 * Runs one wheel spin at a time, from the roll to the payment. StartRotateWheel rolls the row
 * first, arms its payment in _prize and only then animates, so the result is fixed before the
 * wheel moves. OnWheelTweenComplete settles the prize and brings the buttons back; a suspend or
 * the destroy hook can settle it sooner. Meanwhile Update reads the wheel's rotation and places
 * the cells from it, so the tween only has to turn the wheel node.
 */
#include "wheel/LuckyWheelUI.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <string>

#include "ChanceGames.h"
#include "ClientDataManager.h"
#include "Random.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "audio/AudioManager.h"
#include "cat/BoardBridge.h"
#include "cat/PanelSupport.h"
#include "common/SimpleTipsUI.h"
#include "feel/PlayFeel.h"
#include "log/ZLog.h"
#include "tween/Tweens.h"
#include "wheel/LucyWheelCell.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

constexpr std::string_view WheelPath = "panel/wheelArea/wheel";
constexpr std::string_view TargetPath = "panel/wheelArea/targetRegion";
// The cell's index is appended, giving cell0 to cell7.
constexpr std::string_view CellsPath = "panel/wheelArea/cells/cell";
// In degrees. It must stay below half a segment (22.5), or the wheel could come to rest with a
// neighbour of the rolled segment under the pointer.
constexpr int MaxJitter = 20;

// Passes a null object through as null, so callers need only one check for a missing node or a
// missing component.
Engine::UI::RectTransform* RectOf(Engine::GameObject* object)
{
    return object ? object->GetComponent<Engine::UI::RectTransform>() : nullptr;
}

}  // namespace

void LuckyWheelUI::OnUIAwake()
{
    RedUIBase::OnUIAwake();
    _wheel = Child(WheelPath);
    _targetRegion = Child(TargetPath);
    _leftNumText = ChildComponent<Engine::UI::Text>("panel/leftPlate/leftNumTMP");
    _freeBtn = Child("panel/freeBtn");
    _videoBtn = Child("panel/videoBtn");
    _noneBtn = Child("panel/noneBtn");
    _closeBtn = Child("panel/closeBtn");
    for (int k = 0; k < CellCount; ++k) {
        _cellObjects[static_cast<std::size_t>(k)] = Child(std::string(CellsPath) + std::to_string(k));
        if (Engine::GameObject* cell = _cellObjects[static_cast<std::size_t>(k)]) {
            _cells[static_cast<std::size_t>(k)] = cell->GetComponent<LucyWheelCell>();
        }
    }
    // The first cell's distance from the hub serves for the whole ring. Without that cell the
    // radius stays 0 and Update puts the cells it finds on the hub.
    if (auto* first = RectOf(_cellObjects[0])) {
        const Engine::Vec2 p = first->anchoredPosition();
        _cellRadius = std::sqrt(p.x * p.x + p.y * p.y);
    }
}

void LuckyWheelUI::OnUIOpen()
{
    if (IsSpinning()) return;  // opened again from a task jump mid-spin
    if (_wheel) _wheel->localRotation = 0;
    if (_targetRegion) _targetRegion->localRotation = 0;
    RefreshLeftAndButtons();
    const Economy::WheelRows::List& rows = Economy::ClientDataManager::DailyLuckyWheelManager().WheelTableList();
    for (std::size_t k = 0; k < rows.size() && k < _cells.size(); ++k) {
        // Cells are filled by list position, but SpinTarget aims by the row's Id. The two agree
        // only while the row at position k has Id k + 1: the row with Id 3 has to sit in cell 2.
        if (_cells[k]) _cells[k]->Init(*rows[k]);
    }
    // A table with fewer rows leaves the rest of the wheel blank.
    for (std::size_t k = rows.size(); k < _cellObjects.size(); ++k) Screens::Panels::SetShown(_cellObjects[k], false);
}

// Needed because PendingPrize's destructor only disarms and pays nothing. With no prize armed,
// Settle does nothing.
void LuckyWheelUI::OnUIDestroy()
{
    // Closed by code mid-spin (a log-out, a jump): the spin is still paid.
    _prize.Settle();
}

void LuckyWheelUI::Update()
{
    // The cells ride round the hub with the wheel, upright.
    const float rotation = _wheel ? _wheel->localRotation : 0;
    for (int k = 0; k < CellCount; ++k) {
        auto* rect = RectOf(_cellObjects[static_cast<std::size_t>(k)]);
        if (!rect) continue;
        // Twelve o'clock is (0, -radius) and angles grow counter-clockwise. With the wheel at 0,
        // cell 2 is at 90 degrees, which gives (-radius, 0), nine o'clock.
        const float radians = SegmentAngle(k, rotation) * std::numbers::pi_v<float> / 180;
        rect->SetAnchoredPosition({-_cellRadius * std::sin(radians), -_cellRadius * std::cos(radians)});
    }
}

void LuckyWheelUI::RefreshLeftAndButtons()
{
    const auto& wheel = Economy::ClientDataManager::DailyLuckyWheelManager();
    Screens::Panels::SetText(_leftNumText, std::to_string(wheel.LeftNum()));
    // A free spin takes precedence over a video, so just one of the three spin buttons is shown.
    // The close button is switched on as well because a spin hides it.
    const bool free = wheel.IsWheelFreeNumLeft();
    const bool video = !free && wheel.IsWheelVideoNumLeft();
    Screens::Panels::SetShown(_freeBtn, free);
    Screens::Panels::SetShown(_videoBtn, video);
    Screens::Panels::SetShown(_noneBtn, !free && !video);
    Screens::Panels::SetShown(_closeBtn, true);
}

void LuckyWheelUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    switch (arg) {
    case Close: DestroySelf(); break;
    case FreeSpin:
        StartRotateWheel();
        Host::StatisticUtils::ReportLuckyWheel(false);
        break;
    case VideoSpin:
        // A video that ends after this screen is gone spins nothing.
        Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalLuckyWheel,
                                            {this, [this] { StartRotateWheel(); }});
        Host::StatisticUtils::ReportLuckyWheel(true);
        break;
    case NoSpinLeft: SimpleTipsUI::TipMessage("$tip.no_spins"); break;
    default: break;
    }
}

void LuckyWheelUI::StartRotateWheel()
{
    auto& wheelManager = Economy::ClientDataManager::DailyLuckyWheelManager();
    // One spin at a time, and only while spins are left: a second video
    // answer or a late tap must not spin (and pay) again.
    if (IsSpinning()) {
        Core::ZLog::W(TAG, "StartRotateWheel; a spin is running");
        return;
    }
    // Free spins pass this check too, so one starts only if IsWheelVideoNumLeft answers true.
    if (!wheelManager.IsWheelVideoNumLeft()) {
        Core::ZLog::W(TAG, "StartRotateWheel; no spin left today");
        return;
    }
    // A failed roll returns before anything is hidden or armed, so the buttons stay usable and
    // IsSpinning stays false.
    _targetTd = wheelManager.Roll();
    if (!_targetTd) {
        Core::ZLog::E(TAG, "StartRotateWheel; 空表");
        return;
    }
    const int jitter = Engine::Random::Range(-MaxJitter, MaxJitter + 1);
    if (_targetRegion) {
        // 1080 is three full turns, so the region rests at the jitter angle, the same direction as
        // the landed segment. It stays hidden until the wheel stops.
        _targetRegion->localRotation = static_cast<float>(jitter - 1080);
        _targetRegion->SetActive(false);
    }
    // Closing is hidden as well during the spin; RefreshLeftAndButtons shows the right buttons
    // again at the end.
    for (Engine::GameObject* button : {_freeBtn, _videoBtn, _noneBtn, _closeBtn})
        Screens::Panels::SetShown(button, false);

    // The payment captures the row and the wheel's centre by value and does not use the screen's
    // members, so a later change of _targetTd cannot alter what is paid.
    const std::shared_ptr<const Records::WheelTableDataItem> td = _targetTd;
    const Engine::Vec2 rainFrom = Screens::Panels::ScreenCentre(_wheel ? _wheel : gameObject());
    // Armed before the animation begins, so a suspend or destroy at any point of the spin finds
    // the prize to pay.
    _prize.Arm(this, [td, rainFrom] { PayRow(*td, rainFrom); });
    _spinning = true;

    // With no wheel node there is nothing to animate, and no tween would ever report its end, so
    // the spin completes at once.
    if (!_wheel) {
        OnWheelTweenComplete();
        return;
    }
    auto sequence = Engine::Tweens::Sequence();
    if (Core::PlayFeel::IsReducedMotion()) {
        // A quarter turn short of the result, then onto it.
        const float target = SpinTarget(td->Id, jitter);
        // For Id 3 and jitter 10 the target is 10 - 135 - 1035 = -1160, so the wheel jumps to
        // -1070 and turns the last 90 degrees.
        _wheel->localRotation = target + ReducedMotionTurnDegrees;
        sequence.Append(Engine::Tweens::Rotate(_wheel, target, ReducedMotionSpinSeconds).SetEase(Engine::Ease::OutQuad))
            .SetTarget(_wheel)
            .OnComplete({this, [this] { OnWheelTweenComplete(); }});
        Core::AudioManager::PlaySound(Core::AudioSoundCode::wheel_1);
        return;
    }
    // The rotations end at absolute angles: first -360, then for Id 3 and jitter 10 at -1160. Cell
    // 2 is then at -1160 + 90 = -1070, which is 10 degrees off twelve o'clock. The region appears
    // once the wheel stands still, and the one-second interval holds back the payment.
    sequence.Append(Engine::Tweens::Rotate(_wheel, -360, 0.5).SetEase(Engine::Ease::InQuad))
        .Append(Engine::Tweens::Rotate(_wheel, SpinTarget(td->Id, jitter), 2).SetEase(Engine::Ease::OutQuad))
        .AppendCallback({this, [this] { Screens::Panels::SetShown(_targetRegion, true); }})
        .AppendInterval(1)
        .SetTarget(_wheel)
        .SetFullRate()
        .OnComplete({this, [this] { OnWheelTweenComplete(); }});
    Core::AudioManager::PlaySound(Core::AudioSoundCode::wheel_1);
}

void LuckyWheelUI::OnWheelTweenComplete()
{
    // The reduced-motion and no-wheel paths have no callback that shows the region, so it is shown
    // here for them.
    Screens::Panels::SetShown(_targetRegion, true);
    _spinning = false;
    if (!_targetTd) return;
    // Paid here unless the game went to the background mid-spin and paid then.
    _prize.Settle();
    // Comes after Settle because paying the row counts the spin; refreshed earlier, the number and
    // the buttons would still show the state before it.
    RefreshLeftAndButtons();
}

void LuckyWheelUI::PayRow(const Records::WheelTableDataItem& td, Engine::Vec2 rainFrom)
{
    // An empty result or an amount of 0 starts no fish rain.
    const std::optional<double> fish = CatPlay::ChanceGames::PayWheelRow(td);
    if (fish && *fish > 0) Screens::BoardBridge::FishRain(rainFrom, *fish);
}

}  // namespace Velkgame::Screens
