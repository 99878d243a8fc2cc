#include "CatRig.h"

namespace Velkgame::Board {
namespace {

// Picture coordinates of the art: 300 units across the picture, its centre
// at y 100, the head's centre at y 96 and the collar at y 158 (y down).
constexpr float kUnit = CatRig::PictureSize / 300;
constexpr float kHeadY = (100 - 96) * kUnit;
constexpr float kBellY = (100 - 158) * kUnit;
// Every channel repeats after 3.2 s; five poses a second of it are shown,
// so each pose comes back and the board draws the cat as one kept picture
// of it instead of turning and scaling its head and body every frame.
constexpr float kLoop = 3.2f;
constexpr int kPoses = 16;

std::shared_ptr<const Engine::SkeletonData> Build()
{
    using Engine::AnimationChannel;
    auto data = std::make_shared<Engine::SkeletonData>();
    data->bones = {
        {"root", -1, {0, 0}, 0, {1, 1}},
        {"body", 0, {0, 0}, 0, {1, 1}},
        {"head", 1, {0, kHeadY}, 0, {1, 1}},
        {"lv", 1, {0, kBellY}, 90, {1, 1}},
    };
    data->slots = {
        {"body", 1, "atlas/cat/body_{skin}", {CatRig::PictureSize, CatRig::PictureSize}, 0, 1},
        {"head", 2, "atlas/cat/head_{skin}", {CatRig::PictureSize, CatRig::PictureSize}, 0, 1},
        {"bell", 3, "atlas/cat/bell", {0.17f, 0.17f}, -90, 1},
    };
    // Breathing, and a head that nods and tilts a little out of step.
    data->animations = {{CatRig::IdleAnimation,
                         {{1, AnimationChannel::Property::ScaleY, 0.025f, 1.6f, 0},
                          {1, AnimationChannel::Property::ScaleX, -0.012f, 1.6f, 0},
                          {2, AnimationChannel::Property::Y, 0.008f, 1.6f, 0.15f},
                          {2, AnimationChannel::Property::Rotation, 2.5f, 3.2f, 0}},
                         kLoop,
                         kPoses}};
    return data;
}

}  // namespace

std::shared_ptr<const Engine::SkeletonData> CatRig::Data()
{
    static const std::shared_ptr<const Engine::SkeletonData> data = Build();
    return data;
}

}  // namespace Velkgame::Board
