// While an animation holds the display's full frame rate (the lucky wheel
// spinning, a coin rain), pictures drawn turned are sampled from the nearest
// source pixel instead of filtered: several times cheaper for a software
// renderer, and no different to the eye on a picture in fast motion. The
// first frame after the animation ends draws them filtered again, and a
// frame's record notes which way it drew them, so that frame is drawn.
#pragma once

namespace Engine {

bool TurnedPicturesInDraft();

}  // namespace Engine
