/*
 * Turns the icon of a waiting mask and lets static calls show or hide it. The live screen
 * registers itself in a static pointer when it awakes, and without one the calls do nothing.
 */
#include "login/LoadingMaskUI.h"

#include <algorithm>
#include <cmath>

#include "FrameTime.h"
#include "StaticState.h"

namespace Velkgame::Screens {

LoadingMaskUI* LoadingMaskUI::s_instance = nullptr;

void LoadingMaskUI::Show()
{
    if (s_instance) s_instance->gameObject()->SetActive(true);
}

void LoadingMaskUI::Hide()
{
    if (s_instance) s_instance->gameObject()->SetActive(false);
}

void LoadingMaskUI::OnUIAwake()
{
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { s_instance = nullptr; }), true);
    _iconGo = gameObject()->ChildCount() > 0 ? gameObject()->GetChild(0) : nullptr;
    s_instance = this;
}

void LoadingMaskUI::OnUIDestroy()
{
    // A newer mask may have taken the pointer; only the current holder clears it.
    if (s_instance == this) s_instance = nullptr;
}

float LoadingMaskUI::IconRotation() const { return _iconGo ? _iconGo->localRotation : 0; }

void LoadingMaskUI::Update()
{
    _timer += static_cast<float>(Engine::Time::deltaTime);
    // A timer of 2.5 leaves 0.5 of the 2-second turn, so t is 0.25 and the icon stands at 90
    // degrees.
    const float t = std::clamp(std::fmod(_timer, _duration) / _duration, 0.0f, 1.0f);
    if (_iconGo) _iconGo->localRotation = t * 360;
}

}  // namespace Velkgame::Screens
