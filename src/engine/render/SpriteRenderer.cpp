/*
 * Draws a picture centred on its object. Bounds and Draw both take scale and rotation folded up
 * the parent chain by TransformOf; Bounds uses only the scale's magnitude, and Draw turns its sign
 * into mirroring.
 */
#include "render/SpriteRenderer.h"

#include <cmath>

#include "GameObject.h"

namespace Engine {
namespace {

struct WorldTransform {
    Vec2 position;
    Vec2 scale{1, 1};
    float rotation = 0;
};

WorldTransform TransformOf(const GameObject& object)
{
    WorldTransform t;
    // Position() is used as it stands; only scale and rotation accumulate up the parents.
    t.position = object.Position();
    for (const GameObject* o = &object; o; o = o->Parent()) {
        t.scale.x *= o->localScale.x;
        t.scale.y *= o->localScale.y;
        t.rotation += o->localRotation;
    }
    return t;
}

}  // namespace

Rect SpriteRenderer::Bounds(Canvas& canvas) const
{
    const WorldTransform t = TransformOf(*gameObject());
    const Vec2 base = size == Vec2{} ? canvas.PictureSize(picture) : size;
    const float w = base.x * std::fabs(t.scale.x), h = base.y * std::fabs(t.scale.y);
    return {t.position.x - w / 2, t.position.y - h / 2, w, h};
}

void SpriteRenderer::Draw(Canvas& canvas)
{
    if (picture.empty() || color.a <= 0) return;
    const WorldTransform t = TransformOf(*gameObject());
    ImageStyle style;
    style.tint = color;
    style.rotation = t.rotation;
    // A negative scale and a set flag cancel out: flipX with a scale of -1 shows the picture
    // unmirrored.
    style.flipX = flipX != (t.scale.x < 0);
    style.flipY = flipY != (t.scale.y < 0);
    style.borderLeft = style.borderTop = style.borderRight = style.borderBottom = border;
    canvas.DrawPicture(picture, Bounds(canvas), style);
}

}  // namespace Engine
