// A rig on a game object, drawn in the world: the posed bones of a
// SkeletonData, its slots with the current skin's pictures, and one looping
// animation that can be switched on and off. ScaleX -1 mirrors the whole
// rig (a cat facing left).
//
//   auto* rig = unit->AddComponent<SkeletonAnimation>(catRigData);
//   rig->SetSkin("cat07");
//   rig->FindSlot("bell")->SetAlpha(0);
//   rig->animating = true;
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "render/Canvas.h"
#include "render/Drawable.h"
#include "rig/SkeletonData.h"
#include "tween/AlphaTarget.h"

namespace Engine {

class Bone {
public:
    const std::string& Name() const { return _name; }
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float ScaleX() const { return scale.x; }
    float ScaleY() const { return scale.y; }
    void SetScaleX(float v) { scale.x = v; }
    void SetScaleY(float v) { scale.y = v; }

private:
    friend class SkeletonAnimation;
    std::string _name;
    int _parent = -1;
    // The animation's offsets for this frame, and the pose they give.
    Vec2 _animPosition;
    float _animRotation = 0;
    Vec2 _animScale{1, 1};
    mutable Vec2 _worldPosition;
    mutable float _a = 1, _b = 0, _c = 0, _d = 1;  // world matrix: x' = a x + b y, y' = c x + d y
};

class Slot final : public IHasAlpha {
public:
    const std::string& Name() const { return _name; }
    const std::string& Picture() const { return _picture; }
    float Alpha() const override { return _alpha; }
    void SetAlpha(float alpha) override { _alpha = alpha; }

private:
    friend class SkeletonAnimation;
    std::string _name;
    int _bone = 0;
    float _rotation = 0;
    std::string _picture;
    Vec2 _size;
    float _alpha = 1;
};

class SkeletonAnimation : public Drawable {
public:
    explicit SkeletonAnimation(std::shared_ptr<const SkeletonData> data);

    int sortingOrder = 0;
    // Whether the animation plays; off, the rig holds its current pose.
    bool animating = false;
    // Drawn as one composite picture per pose (the canvas may keep it)
    // rather than slot by slot; a turned, upside-down or unevenly scaled
    // object is drawn slot by slot all the same.
    bool composed = false;
    float ScaleX() const { return _scaleX; }
    void SetScaleX(float scaleX) { _scaleX = scaleX; }

    const std::string& Skin() const { return _skin; }
    // Chooses the pictures of every slot for the skin; the pose is kept.
    void SetSkin(const std::string& skin);
    // Bones and slots back to the setup, with the current skin (the rig
    // "rebuilt" after a skin change).
    void SetToSetupPose();
    // The loop to play; unknown names play nothing. Starts at its beginning.
    void SetAnimation(const std::string& name);
    const std::string& AnimationName() const { return _animationName; }

    Bone* FindBone(const std::string& name);
    Slot* FindSlot(const std::string& name);
    const std::vector<Slot>& Slots() const { return _slots; }
    // A bone's posed world position, for tests and attachments.
    Vec2 BoneWorldPosition(const std::string& name) const;

    Space DrawSpace() const override { return Space::World; }
    int SortingOrder() const override { return sortingOrder; }
    void Draw(Canvas& canvas) override;

protected:
    void Update() override;

private:
    // A 2D linear map: x' = a x + b y, y' = c x + d y.
    struct Matrix {
        float a = 1, b = 0, c = 0, d = 1;
        Matrix operator*(const Matrix& o) const
        {
            return {a * o.a + b * o.c, a * o.b + b * o.d, c * o.a + d * o.c, c * o.b + d * o.d};
        }
        Vec2 operator*(Vec2 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y}; }
    };

    void Pose() const;
    // The animation's time of the pose to show.
    double PoseTime() const;
    // A slot's map on the rig: its bone's posed map and its own turn.
    Matrix SlotMatrix(const Slot& slot) const;
    // Draws the posed slots as one composite; false when the object's
    // matrix is not a plain scale that it can take.
    bool DrawComposed(Canvas& canvas, const Matrix& object, Vec2 origin);
    // The object's rotation and scale, with the rig's mirror.
    Matrix ObjectMatrix() const;

    std::shared_ptr<const SkeletonData> _data;
    std::vector<Bone> _bones;
    std::vector<Slot> _slots;
    std::string _skin;
    std::string _animationName;
    const AnimationData* _animation = nullptr;
    double _time = 0;
    // The composite's parts and key, kept for their buffers' room.
    std::vector<CompositePart> _parts;
    std::string _key;
    float _scaleX = 1;
};

}  // namespace Engine
