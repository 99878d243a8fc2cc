#include "rig/SkeletonAnimation.h"

#include <cmath>
#include <numbers>

#include "FrameTime.h"
#include "GameObject.h"
#include "render/Canvas.h"

namespace Engine {
namespace {

constexpr float kDegToRad = std::numbers::pi_v<float> / 180;

std::string SkinPicture(const std::string& pattern, const std::string& skin)
{
    static constexpr std::string_view kSkin = "{skin}";
    std::string picture = pattern;
    if (const auto at = picture.find(kSkin); at != std::string::npos) picture.replace(at, kSkin.size(), skin);
    return picture;
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : _data(std::move(data))
{
    SetToSetupPose();
}

void SkeletonAnimation::SetToSetupPose()
{
    _bones.clear();
    for (const BoneData& b : _data->bones) {
        Bone bone;
        bone._name = b.name;
        bone._parent = b.parent;
        bone.position = b.position;
        bone.rotation = b.rotation;
        bone.scale = b.scale;
        _bones.push_back(std::move(bone));
    }
    _slots.clear();
    for (const SlotData& s : _data->slots) {
        Slot slot;
        slot._name = s.name;
        slot._bone = s.bone;
        slot._size = s.size;
        slot._rotation = s.rotation;
        slot._alpha = s.alpha;
        _slots.push_back(std::move(slot));
    }
    SetSkin(_skin);
}

void SkeletonAnimation::SetSkin(const std::string& skin)
{
    _skin = skin;
    for (std::size_t i = 0; i < _slots.size(); ++i) {
        const std::string& pattern = _data->slots[i].picture;
        // A skin-dependent slot shows nothing until a skin is chosen.
        const bool perSkin = pattern.find("{skin}") != std::string::npos;
        _slots[i]._picture = perSkin && skin.empty() ? std::string() : SkinPicture(pattern, skin);
    }
}

void SkeletonAnimation::SetAnimation(const std::string& name)
{
    _animationName = name;
    _animation = _data->FindAnimation(name);
    _time = 0;
    for (Bone& bone : _bones) bone._animPosition = {}, bone._animRotation = 0, bone._animScale = {1, 1};
}

Bone* SkeletonAnimation::FindBone(const std::string& name)
{
    const int i = _data->FindBone(name);
    return i < 0 ? nullptr : &_bones[static_cast<std::size_t>(i)];
}

Slot* SkeletonAnimation::FindSlot(const std::string& name)
{
    const int i = _data->FindSlot(name);
    return i < 0 ? nullptr : &_slots[static_cast<std::size_t>(i)];
}

void SkeletonAnimation::Update()
{
    if (!animating || !_animation) return;
    _time += Time::deltaTime;
    for (Bone& bone : _bones) bone._animPosition = {}, bone._animRotation = 0, bone._animScale = {1, 1};
    for (const AnimationChannel& ch : _animation->channels) {
        if (ch.bone < 0 || ch.bone >= static_cast<int>(_bones.size()) || ch.period <= 0) continue;
        Bone& bone = _bones[static_cast<std::size_t>(ch.bone)];
        const auto phase = static_cast<float>(std::fmod(_time / ch.period + ch.phase, 1.0));
        const float v = ch.amplitude * std::sin(2 * std::numbers::pi_v<float> * phase);
        switch (ch.property) {
        case AnimationChannel::Property::X: bone._animPosition.x += v; break;
        case AnimationChannel::Property::Y: bone._animPosition.y += v; break;
        case AnimationChannel::Property::Rotation: bone._animRotation += v; break;
        case AnimationChannel::Property::ScaleX: bone._animScale.x *= 1 + v; break;
        case AnimationChannel::Property::ScaleY: bone._animScale.y *= 1 + v; break;
        }
    }
}

void SkeletonAnimation::Pose() const
{
    // Bones come after their parents, so one pass poses the tree.
    for (const Bone& bone : _bones) {
        const Vec2 local = bone.position + bone._animPosition;
        const float r = (bone.rotation + bone._animRotation) * kDegToRad;
        const float sx = bone.scale.x * bone._animScale.x, sy = bone.scale.y * bone._animScale.y;
        const Matrix l{std::cos(r) * sx, -std::sin(r) * sy, std::sin(r) * sx, std::cos(r) * sy};
        Matrix world = l;
        Vec2 position = local;
        if (bone._parent >= 0) {
            const Bone& p = _bones[static_cast<std::size_t>(bone._parent)];
            const Matrix pm{p._a, p._b, p._c, p._d};
            world = pm * l;
            position = p._worldPosition + pm * local;
        }
        bone._worldPosition = position;
        bone._a = world.a, bone._b = world.b, bone._c = world.c, bone._d = world.d;
    }
}

SkeletonAnimation::Matrix SkeletonAnimation::ObjectMatrix() const
{
    Vec2 scale{_scaleX, 1};
    float rotation = 0;
    for (const GameObject* o = gameObject(); o; o = o->Parent()) {
        scale.x *= o->localScale.x;
        scale.y *= o->localScale.y;
        rotation += o->localRotation;
    }
    const float r = rotation * kDegToRad;
    return {std::cos(r) * scale.x, -std::sin(r) * scale.y, std::sin(r) * scale.x, std::cos(r) * scale.y};
}

Vec2 SkeletonAnimation::BoneWorldPosition(const std::string& name) const
{
    const int i = _data->FindBone(name);
    if (i < 0) return gameObject()->Position();
    Pose();
    return gameObject()->Position() + ObjectMatrix() * _bones[static_cast<std::size_t>(i)]._worldPosition;
}

void SkeletonAnimation::Draw(Canvas& canvas)
{
    Pose();
    const Matrix object = ObjectMatrix();
    const Vec2 origin = gameObject()->Position();
    for (const Slot& slot : _slots) {
        if (slot._picture.empty() || slot._alpha <= 0) continue;
        const Bone& bone = _bones[static_cast<std::size_t>(slot._bone)];
        const float r = slot._rotation * kDegToRad;
        Matrix m = object * Matrix{bone._a, bone._b, bone._c, bone._d} *
                   Matrix{std::cos(r), -std::sin(r), std::sin(r), std::cos(r)};
        // The canvas draws a rotated picture, mirrored on its own x axis or
        // not: split the matrix into those (the rig has no shear).
        ImageStyle style;
        style.tint.a = slot._alpha;
        if (m.a * m.d - m.b * m.c < 0) {
            style.flipX = true;
            m.a = -m.a, m.c = -m.c;
        }
        style.rotation = std::atan2(m.c, m.a) / kDegToRad;
        const float w = slot._size.x * std::hypot(m.a, m.c), h = slot._size.y * std::hypot(m.b, m.d);
        const Vec2 at = origin + object * bone._worldPosition;
        canvas.DrawPicture(slot._picture, {at.x - w / 2, at.y - h / 2, w, h}, style);
    }
}

}  // namespace Engine
