// The setup of a small skeletal rig: bones in a tree, slots that show one
// picture each on a bone, and looping idle animations made of sine channels
// on bone properties. A slot's picture names the skin with "{skin}", so one
// setup serves every skin: "atlas/cat/body_{skin}" shows "atlas/cat/body_lion"
// under the skin "lion". Sizes and positions are world units.
#pragma once

#include <string>
#include <vector>

#include "Vector.h"

namespace Engine {

struct BoneData {
    std::string name;
    int parent = -1;  // index of an earlier bone; -1 for the root
    Vec2 position;
    float rotation = 0;  // degrees, counter-clockwise
    Vec2 scale{1, 1};
};

struct SlotData {
    std::string name;
    int bone = 0;
    std::string picture;  // may hold "{skin}"; empty: nothing until set
    Vec2 size{1, 1};
    float rotation = 0;  // of the picture on its bone, degrees
    float alpha = 1;
};

// value(t) = amplitude * sin(2 pi (t / period + phase)), added to the
// bone's setup value; for scales, to 1 before multiplying.
struct AnimationChannel {
    enum class Property { X, Y, Rotation, ScaleX, ScaleY };
    int bone = 0;
    Property property = Property::Y;
    float amplitude = 0;
    float period = 1;
    float phase = 0;
};

struct AnimationData {
    std::string name;
    std::vector<AnimationChannel> channels;
    // When `poses` > 0, the loop shows only that many evenly spaced poses
    // of its `loop` seconds (after which every channel repeats), so a pose
    // comes back exactly and a drawing of it can be kept.
    float loop = 0;
    int poses = 0;
};

struct SkeletonData {
    std::vector<BoneData> bones;
    std::vector<SlotData> slots;  // drawn in this order
    std::vector<AnimationData> animations;

    int FindBone(const std::string& name) const;
    int FindSlot(const std::string& name) const;
    const AnimationData* FindAnimation(const std::string& name) const;
};

}  // namespace Engine
