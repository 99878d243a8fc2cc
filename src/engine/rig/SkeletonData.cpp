/*
 * Looks up bones, slots and animations by name with one linear scan, so the first of several
 * entries sharing a name wins; a miss gives -1, or null for an animation.
 */
#include "rig/SkeletonData.h"

namespace Engine {
namespace {

template <class List>
int IndexOf(const List& list, const std::string& name)
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int SkeletonData::FindBone(const std::string& name) const { return IndexOf(bones, name); }

int SkeletonData::FindSlot(const std::string& name) const { return IndexOf(slots, name); }

// The pointer aims into the animations vector, so it holds only while that vector stays unchanged.
const AnimationData* SkeletonData::FindAnimation(const std::string& name) const
{
    const int i = IndexOf(animations, name);
    return i < 0 ? nullptr : &animations[static_cast<std::size_t>(i)];
}

}  // namespace Engine
