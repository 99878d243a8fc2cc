// The lucky wheel screen: eight prize segments round a hub, a fixed pointer
// at twelve o'clock, the spins left today and the free, video, "no spins"
// and close buttons. A spin rolls a row, turns the wheel onto it (0.5 s
// speeding up to a full turn, then 2 s slowing down onto the row's segment,
// a jitter of up to 20 degrees off its centre), shows the target region over
// the landed segment, and pays one second later.
#pragma once

#include <array>
#include <memory>

#include "WheelTableDataItem.h"
#include "red/RedUIBase.h"
#include "wheel/PendingPrize.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class LucyWheelCell;

class LuckyWheelUI final : public RedUIBase {
public:
    static constexpr std::string_view TAG = "[LuckyWheelUI]";
    static constexpr int CellCount = 8;
    static constexpr float SegmentDegrees = 45;
    // With reduced motion the wheel comes to its result in one short turn.
    static constexpr double ReducedMotionSpinSeconds = 0.4;
    static constexpr float ReducedMotionTurnDegrees = 90;
    enum Arg { Close = 0, FreeSpin = 1, VideoSpin = 2, NoSpinLeft = 3 };

    // Where the second rotation leaves the wheel for a row, with jitter a
    // (degrees, counter-clockwise): at rest the row's segment is at a.
    static float SpinTarget(int rowId, int jitter)
    {
        return static_cast<float>(jitter) - SegmentDegrees * static_cast<float>(rowId) - 1035;
    }
    // The direction of segment k's centre on the screen, in degrees
    // counter-clockwise from twelve o'clock, while the wheel is turned by
    // `wheelRotation`.
    static float SegmentAngle(int k, float wheelRotation)
    {
        return wheelRotation + SegmentDegrees * static_cast<float>(k);
    }

    void OnButtonClickEvent(int arg) override;
    // Rolls and spins; nothing while a spin runs or when no spin is left.
    void StartRotateWheel();
    bool IsSpinning() const { return _prize.IsArmed() || _spinning; }
    const Records::WheelTableDataItem* TargetTd() const { return _targetTd.get(); }

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;
    void OnUIDestroy() override;
    void Update() override;

private:
    void OnWheelTweenComplete();
    void RefreshLeftAndButtons();
    // Pays a landed row: counts the spin, red points or fish, the tasks.
    static void PayRow(const Records::WheelTableDataItem& td, Engine::Vec2 rainFrom);

    std::array<LucyWheelCell*, CellCount> _cells{};
    std::array<Engine::GameObject*, CellCount> _cellObjects{};
    Engine::GameObject* _wheel = nullptr;
    Engine::GameObject* _targetRegion = nullptr;
    Engine::UI::Text* _leftNumText = nullptr;
    Engine::GameObject* _freeBtn = nullptr;
    Engine::GameObject* _videoBtn = nullptr;
    Engine::GameObject* _noneBtn = nullptr;
    Engine::GameObject* _closeBtn = nullptr;
    float _cellRadius = 0;  // from the first cell's place in the template
    std::shared_ptr<const Records::WheelTableDataItem> _targetTd;
    bool _spinning = false;  // the animation runs (its prize may be paid already)
    PendingPrize _prize;
};

}  // namespace Velkgame::Screens
