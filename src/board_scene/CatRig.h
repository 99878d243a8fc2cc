// The rig of a board cat, matching the pictures tools/art/cats.py draws:
// the whole cat on the bone "body", its head again on the bone "head" so it
// can nod, and the bell of normal cats on the bone "lv". The bone "lv" is
// turned a quarter, so flipping its vertical scale with the cat's facing
// keeps what it carries the right way round while the cat is mirrored.
#pragma once

#include <memory>

#include "rig/SkeletonData.h"

namespace Velkgame::Board {

class CatRig {
public:
    static constexpr const char* IdleAnimation = "idle";
    static constexpr float PictureSize = 1.4f;  // world units of a body or head picture

    CatRig() = delete;
    static std::shared_ptr<const Engine::SkeletonData> Data();
};

}  // namespace Velkgame::Board
