/*
 * Animates a bone rig with sine waves and draws its slots as pictures. Update writes the animated
 * offsets into the bones, Pose combines them with the setup values into world matrices, and Draw
 * places each slot by its bone, either as one composite or picture by picture. Setup values and
 * offsets are kept apart, so an animation never overwrites the setup pose. Bones and slots stand
 * in the same order as in the shared SkeletonData, whose indices serve for both.
 */
#include "rig/SkeletonAnimation.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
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
    // Replaces the first "{skin}" only; a pattern without one comes back unchanged.
    if (const auto at = picture.find(kSkin); at != std::string::npos) picture.replace(at, kSkin.size(), skin);
    return picture;
}

// A slot's picture under the map `m` (object, bone and slot): its size, its
// turn and its mirror. The canvas turns a picture and mirrors it on its own
// x axis, so the map is split into those (the rig has no shear).
struct Placement {
    float w, h;
    ImageStyle style;
};

// Reads the map by columns: (a, c) is where the picture's x axis goes and (b, d) its y axis, so
// their lengths scale width and height.
Placement Place(float a, float b, float c, float d, Vec2 size, float alpha)
{
    Placement p{};
    p.style.tint.a = alpha;
    // A negative determinant means mirrored. Undoing it on the x column leaves a pure turn: a = 1,
    // d = -1 becomes flipX with a half turn, which is the same as a vertical flip.
    if (a * d - b * c < 0) {
        p.style.flipX = true;
        a = -a, c = -c;
    }
    p.style.rotation = std::atan2(c, a) / kDegToRad;
    p.w = size.x * std::hypot(a, c);
    p.h = size.y * std::hypot(b, d);
    return p;
}

// The box around a rectangle turned about its centre.
Rect TurnedBounds(const Rect& r, float degrees)
{
    const float t = degrees * kDegToRad, c = std::fabs(std::cos(t)), s = std::fabs(std::sin(t));
    // At 90 degrees the cosine is 0 and the sine 1, so a 40 by 10 box becomes 10 by 40 about the
    // same centre.
    const float w = r.w * c + r.h * s, h = r.w * s + r.h * c;
    return {r.x + (r.w - w) / 2, r.y + (r.h - h) / 2, w, h};
}

void AppendNumber(std::string& key, long value)
{
    char buffer[24];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    key.append(buffer, end);
    // The comma keeps neighbours apart: 1 then 23 must not give the same key as 12 then 3.
    key.push_back(',');
}

}  // namespace

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data) : _data(std::move(data))
{
    SetToSetupPose();
}

// Rebuilds both lists from the data, so pointers handed out earlier by FindBone or FindSlot are no
// longer valid.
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
    // The new slots have no picture yet; applying the current skin again fills them in.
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
    // Clears the old animation's offsets at once, since Update returns early and would leave them
    // when there is no animation or animating is off.
    for (Bone& bone : _bones) bone._animPosition = {}, bone._animRotation = 0, bone._animScale = {1, 1};
}

Bone* SkeletonAnimation::FindBone(const std::string& name)
{
    // The index found in the data is valid here because SetToSetupPose keeps its order.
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
    const double time = PoseTime();
    // Offsets start from neutral every frame, because the channels below add to them and would
    // otherwise pile up.
    for (Bone& bone : _bones) bone._animPosition = {}, bone._animRotation = 0, bone._animScale = {1, 1};
    for (const AnimationChannel& ch : _animation->channels) {
        // Skips a channel whose bone does not exist, and a period of 0 or less, which the next
        // lines would divide by.
        if (ch.bone < 0 || ch.bone >= static_cast<int>(_bones.size()) || ch.period <= 0) continue;
        Bone& bone = _bones[static_cast<std::size_t>(ch.bone)];
        // Reduced to one turn in double before narrowing, so a long-running clock does not lose
        // precision. Time 0.5 with period 2 and phase 0 gives 0.25, the peak of the sine.
        const auto phase = static_cast<float>(std::fmod(time / ch.period + ch.phase, 1.0));
        const float v = ch.amplitude * std::sin(2 * std::numbers::pi_v<float> * phase);
        switch (ch.property) {
        case AnimationChannel::Property::X: bone._animPosition.x += v; break;
        case AnimationChannel::Property::Y: bone._animPosition.y += v; break;
        case AnimationChannel::Property::Rotation: bone._animRotation += v; break;
        // Scale channels multiply: two of 0.1 on one bone give 1.1 * 1.1 = 1.21.
        case AnimationChannel::Property::ScaleX: bone._animScale.x *= 1 + v; break;
        case AnimationChannel::Property::ScaleY: bone._animScale.y *= 1 + v; break;
        }
    }
}

// Snaps the clock to the start of the current pose when the animation has a fixed number of them.
// With loop 1 and 4 poses, time 1.6 becomes 0.6 in the loop, index 2 and a result of 0.5. Needs
// _animation to be set, which Update checks first.
double SkeletonAnimation::PoseTime() const
{
    if (_animation->poses <= 0 || _animation->loop <= 0) return _time;
    const double loop = _animation->loop, step = loop / _animation->poses;
    // Counted within the loop, so the same pose gives the same values on every lap.
    const double index = std::min(std::floor(std::fmod(_time, loop) / step), _animation->poses - 1.0);
    return index * step;
}

// Fills in each bone's world matrix and position, in the rig's own space without the object. It
// has to run before SlotMatrix or any reader of _worldPosition, or they see the previous pose.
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
            // The parent's matrix turns and scales the child's offset, so a child swings round
            // with its parent.
            position = p._worldPosition + pm * local;
        }
        bone._worldPosition = position;
        bone._a = world.a, bone._b = world.b, bone._c = world.c, bone._d = world.d;
    }
}

// Scales multiply and angles add up the parents, with _scaleX as an extra horizontal factor. The
// result holds no translation; callers add the object's position.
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
    // An unknown bone falls back to the object's own position.
    if (i < 0) return gameObject()->Position();
    Pose();
    return gameObject()->Position() + ObjectMatrix() * _bones[static_cast<std::size_t>(i)]._worldPosition;
}

void SkeletonAnimation::Draw(Canvas& canvas)
{
    Pose();
    const Matrix object = ObjectMatrix();
    const Vec2 origin = gameObject()->Position();
    // A false result means this object matrix cannot be shown as a composite, and the slots are
    // drawn one by one below.
    if (composed && DrawComposed(canvas, object, origin)) return;
    for (const Slot& slot : _slots) {
        if (slot._picture.empty() || slot._alpha <= 0) continue;
        const Bone& bone = _bones[static_cast<std::size_t>(slot._bone)];
        const Matrix m = object * SlotMatrix(slot);
        const Placement p = Place(m.a, m.b, m.c, m.d, slot._size, slot._alpha);
        const Vec2 at = origin + object * bone._worldPosition;
        canvas.DrawPicture(slot._picture, {at.x - p.w / 2, at.y - p.h / 2, p.w, p.h}, p.style);
    }
}

SkeletonAnimation::Matrix SkeletonAnimation::SlotMatrix(const Slot& slot) const
{
    const Bone& bone = _bones[static_cast<std::size_t>(slot._bone)];
    const float r = slot._rotation * kDegToRad;
    // The slot's own turn is applied first, then the bone's map.
    return Matrix{bone._a, bone._b, bone._c, bone._d} * Matrix{std::cos(r), -std::sin(r), std::sin(r), std::cos(r)};
}

bool SkeletonAnimation::DrawComposed(Canvas& canvas, const Matrix& object, Vec2 origin)
{
    // The composite is an upright box, mirrored or not, scaled alike both
    // ways: stretched one way, its turned parts would lean otherwise than
    // when drawn slot by slot.
    if (object.b != 0 || object.c != 0 || object.d <= 0 || std::fabs(std::fabs(object.a) - object.d) > 1e-4f * object.d)
        return false;
    _parts.clear();
    _key.clear();
    constexpr float inf = std::numeric_limits<float>::infinity();
    float x0 = inf, y0 = inf, x1 = -inf, y1 = -inf;  // the rig's own units, y up
    // Same order and same skip test as the loop in Draw, so both ways show the same slots in the
    // same layering.
    for (const Slot& slot : _slots) {
        if (slot._picture.empty() || slot._alpha <= 0) continue;
        const Matrix m = SlotMatrix(slot);
        const Placement p = Place(m.a, m.b, m.c, m.d, slot._size, slot._alpha);
        const Vec2 at = _bones[static_cast<std::size_t>(slot._bone)]._worldPosition;
        const Rect r{at.x - p.w / 2, at.y - p.h / 2, p.w, p.h};
        const Rect reach = TurnedBounds(r, p.style.rotation);
        x0 = std::min(x0, reach.x), y0 = std::min(y0, reach.y);
        x1 = std::max(x1, reach.x + reach.w), y1 = std::max(y1, reach.y + reach.h);
        _parts.push_back({slot._picture, r, p.style});
        // Ten-thousandths of a unit and hundredths of a degree tell poses apart.
        _key.append(slot._picture).push_back(':');
        for (float v : {r.x, r.y, r.w, r.h}) AppendNumber(_key, std::lround(v * 1e4f));
        AppendNumber(_key, std::lround(p.style.rotation * 100));
        // Alpha is told apart in steps of 1/255.
        AppendNumber(_key, std::lround(slot._alpha * 255));
        _key.push_back(p.style.flipX ? 'x' : '-');
        _key.push_back(';');
    }
    // Nothing visible counts as drawn; going on would use the infinite bounds.
    if (_parts.empty()) return true;
    for (CompositePart& part : _parts)
        part.dst = {part.dst.x - x0, y1 - part.dst.y - part.dst.h, part.dst.w, part.dst.h};
    // The parts were just moved from y up to y down, measured from the top left of the bounds:
    // with y1 = 10, a part at y 2 and 3 high lands at 5.
    const float sx = std::fabs(object.a), sy = object.d;
    // Mirroring swaps the sides: with x0 = -1, x1 = 3, scale 2 and the origin at 10, the box
    // starts at 8 unmirrored and at 10 - 6 = 4 mirrored.
    const Rect dst{object.a > 0 ? origin.x + x0 * sx : origin.x - x1 * sx, origin.y + y0 * sy, (x1 - x0) * sx,
                   (y1 - y0) * sy};
    canvas.DrawComposite({_key, {x1 - x0, y1 - y0}, _parts}, dst, object.a < 0);
    return true;
}

}  // namespace Engine
