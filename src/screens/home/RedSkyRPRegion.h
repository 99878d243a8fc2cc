// The sky red packet: a packet that wanders over the region's rectangle
// towards random targets and, after a reward video, pays a daily sky red
// packet, hides and comes back two minutes later while packets are left.
// The packet is the child "packet", placed relative to the region's centre.
#pragma once

#include <string_view>

#include "Routine.h"
#include "Vector.h"
#include "home/RedHomeButtonBase.h"

namespace Engine::UI {
class RectTransform;
}

namespace Velkgame::Screens {

class RedSkyRPRegion final : public RedHomeButtonBase {
public:
    static constexpr std::string_view PacketPath = "packet";
    // A target this close (squared) is reached.
    static constexpr float ArriveDistanceSq = 5;
    static constexpr double ReturnSeconds = 120;

    float _speed = 100;

    bool IsEnable() const override { return true; }
    Engine::Vec2 Target() const { return _targetPos; }
    Engine::Vec2 Velocity() const { return _velocity; }
    Engine::UI::RectTransform* Packet() const { return _packet; }

protected:
    void OnButtonAwake() override;
    void Start() override;
    void Update() override;
    void OnClick() override;

private:
    void PickTarget();
    Engine::Routine HideAndReturn();
    void ShowPacket(bool shown);

    Engine::UI::RectTransform* _packet = nullptr;
    Engine::Vec2 _targetPos;
    Engine::Vec2 _velocity;
};

}  // namespace Velkgame::Screens
