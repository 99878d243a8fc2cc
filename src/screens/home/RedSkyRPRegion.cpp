/*
 * Drifts a packet around inside a rectangle and pays an award for a watched video. Awake binds the
 * packet, Start picks the first target and shows the packet if any are left today, and Update
 * moves it from target to target. A click plays the video; its callback requests the award and
 * then hides the packet for a while.
 */
#include "home/RedSkyRPRegion.h"

#include <cmath>

#include "ClientDataManager.h"
#include "FrameTime.h"
#include "GameObject.h"
#include "Random.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "log/ZLog.h"
#include "widgets/RectTransform.h"
#include "widgets/TemplateLookup.h"

namespace Velkgame::Screens {
namespace {

float Length(Engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

}  // namespace

void RedSkyRPRegion::OnButtonAwake()
{
    _packet = Engine::UI::BindWidget<Engine::UI::RectTransform>(*gameObject(), PacketPath, "RedSkyRPRegion");
}

void RedSkyRPRegion::Start()
{
    PickTarget();
    ShowPacket(Economy::ClientDataManager::DailySkyRPManager().HasLeftNum());
}

void RedSkyRPRegion::ShowPacket(bool shown)
{
    if (_packet) _packet->gameObject()->SetActive(shown);
}

void RedSkyRPRegion::PickTarget()
{
    if (!_packet) return;
    const Engine::Vec2 size = gameObject()->GetComponent<Engine::UI::RectTransform>()->Size();
    // The ranges are centred on zero: a 400 by 200 region gives x from -200 to 200 and y from -100
    // to 100.
    _targetPos = {Engine::Random::Range(-size.x / 2, size.x / 2), Engine::Random::Range(-size.y / 2, size.y / 2)};
    const Engine::Vec2 toTarget = _targetPos - _packet->anchoredPosition();
    const float distance = Length(toTarget);
    // Scales the direction to the set speed: an offset of (30, 40) has length 50, so speed 100
    // gives (60, 80). A target almost on the packet gets zero velocity, which avoids dividing by
    // zero.
    _velocity = distance < 0.00001f ? Engine::Vec2{} : toTarget * (_speed / distance);
}

void RedSkyRPRegion::Update()
{
    if (!_packet) return;
    Engine::Vec2 toTarget = _targetPos - _packet->anchoredPosition();
    // Squared lengths are compared, which saves a square root on each frame.
    if (toTarget.x * toTarget.x + toTarget.y * toTarget.y < ArriveDistanceSq) {
        PickTarget();
        // The target has just changed, so the offset must be measured again before it limits the
        // step below.
        toTarget = _targetPos - _packet->anchoredPosition();
    }
    // A long frame would carry the packet past its target, out of reach of
    // the arrival test and off the screen for good: it stops on the target.
    Engine::Vec2 step = _velocity * static_cast<float>(Engine::Time::deltaTime);
    // With 10 units left and a step of 50, the packet moves only 10.
    if (Length(step) > Length(toTarget)) step = toTarget;
    _packet->SetAnchoredPosition(_packet->anchoredPosition() + step);
}

void RedSkyRPRegion::OnClick()
{
    Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalSkyRP,
                                        [region = Engine::Ref<RedSkyRPRegion>(this)] {
                                            // The packet was earned even if a late answer finds the home screen gone.
                                            Economy::ClientDataManager::DailySkyRPManager().RequestAward();
                                            // The reference yields null once the region is gone,
                                            // so the routine starts only on a live one.
                                            if (RedSkyRPRegion* alive = region.Get()) {
                                                alive->gameObject()->StartRoutine(alive->HideAndReturn());
                                            }
                                        });
}

Engine::Routine RedSkyRPRegion::HideAndReturn()
{
    ShowPacket(false);
    // After the last packet of the day the routine ends here and the packet stays hidden.
    if (!Economy::ClientDataManager::DailySkyRPManager().HasLeftNum()) co_return;
    co_await Engine::WaitSeconds(ReturnSeconds);
    ShowPacket(true);
}

}  // namespace Velkgame::Screens
