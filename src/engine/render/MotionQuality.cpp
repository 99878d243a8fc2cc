/*
 * Says yes while a full-rate tween runs or any FullRateHold is held.
 */
#include "render/MotionQuality.h"

#include "FullRateHold.h"
#include "tween/TweenManager.h"

namespace Engine {

bool TurnedPicturesInDraft() { return TweenManager::Instance().FullRateRunning() || FullRateHold::AnyHeld(); }

}  // namespace Engine
