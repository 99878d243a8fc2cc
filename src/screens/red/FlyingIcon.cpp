/*
 * Wraps a label and its rectangle so that effect layers can place and recycle an icon, and
 * separately walks a line of points at even speed. Awake looks up both widgets; where one is
 * missing, setters do nothing and getters answer an empty value. MakePool ties the active flag to
 * taking and returning, and Release goes through the pool the icon was given. PolylinePath adds up
 * its lengths once, when built, and PointAt only searches them.
 */
#include "red/FlyingIcon.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "GameObject.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

int SpriteIndexOf(FlyingIconType type)
{
    // With no default case, a compiler can warn when a new type has no icon here. A value outside
    // the enum falls through to the same icon as rp.
    switch (type) {
    case FlyingIconType::rp: return 1;
    case FlyingIconType::cash: return 2;
    case FlyingIconType::dp: return 6;
    case FlyingIconType::fish: return 0;
    case FlyingIconType::ball: return 4;
    case FlyingIconType::mouse: return 5;
    }
    return 1;
}

std::string SpriteTag(FlyingIconType type) { return "<sprite=" + std::to_string(SpriteIndexOf(type)) + ">"; }

void FlyingIcon::Awake()
{
    _rect = gameObject()->GetComponent<Engine::UI::RectTransform>();
    _label = gameObject()->GetComponent<Engine::UI::Text>();
    // Placed by screen position: anchored at the top left of the full-screen layer.
    if (_rect) _rect->layout.anchorMin = _rect->layout.anchorMax = {0, 0};
}

void FlyingIcon::SetIcon(FlyingIconType type)
{
    if (_label) _label->SetText(SpriteTag(type));
}

const std::string& FlyingIcon::IconText() const
{
    // The method returns a reference, so the empty answer has to outlive the call.
    static const std::string none;
    return _label ? _label->text() : none;
}

Engine::Vec2 FlyingIcon::ScreenPos() const { return _rect ? _rect->anchoredPosition() : Engine::Vec2{}; }

void FlyingIcon::SetScreenPos(Engine::Vec2 pos)
{
    if (_rect) _rect->SetAnchoredPosition(pos);
}

void FlyingIcon::Release()
{
    // Call this once per flight and drop the pointer afterwards: a pooled icon may be handed to
    // the next flight at any time.
    if (pool) {
        pool->Release(this);
    } else {
        Engine::GameObject::Destroy(gameObject());
    }
}

std::unique_ptr<FlyingIcon::Pool> FlyingIcon::MakePool(std::function<FlyingIcon*()> make)
{
    // After the maker come the steps for taking, returning and discarding an icon. A returned icon
    // is only deactivated and stays a child of its layer, so code that walks the children has to
    // skip inactive ones.
    return std::make_unique<Pool>(
        std::move(make), [](FlyingIcon* const& icon) { icon->gameObject()->SetActive(true); },
        [](FlyingIcon* const& icon) { icon->gameObject()->SetActive(false); },
        [](FlyingIcon* const& icon) { Engine::GameObject::Destroy(icon->gameObject()); }, true, PoolDefaultCapacity,
        PoolMaxSize);
}

PolylinePath::PolylinePath(std::span<const Engine::Vec2> points) : _points(points.begin(), points.end())
{
    float total = 0;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        if (i > 0) {
            const Engine::Vec2 d = _points[i] - _points[i - 1];
            total += std::sqrt(d.x * d.x + d.y * d.y);
        }
        // One entry for each point, the first being 0: points (0,0), (3,4) and (3,10) give 0, 5
        // and 11.
        _lengths.push_back(total);
    }
}

Engine::Vec2 PolylinePath::PointAt(float progress) const
{
    if (_points.empty()) return {};
    const float total = _lengths.back();
    // A path without length has no shares to walk: it answers its first point, and its last once
    // progress reaches 1.
    if (total <= 0 || progress <= 0) return progress >= 1 ? _points.back() : _points.front();
    const float at = std::min(progress, 1.0f) * total;
    // Finds the first point at or beyond the wanted length. With lengths 0, 5 and 11 and progress
    // 0.5, the wanted length is 5.5, the index is 2, and the result lies 0.5 / 6, about 8 percent,
    // along the second segment.
    const auto next = std::lower_bound(_lengths.begin(), _lengths.end(), at);
    // Past this check the index is at least 1, which the i - 1 below needs.
    if (next == _lengths.begin()) return _points.front();
    if (next == _lengths.end()) return _points.back();
    const std::size_t i = static_cast<std::size_t>(next - _lengths.begin());
    const float span = _lengths[i] - _lengths[i - 1];
    const float t = span > 0 ? (at - _lengths[i - 1]) / span : 1;
    return _points[i - 1] + (_points[i] - _points[i - 1]) * t;
}

}  // namespace Velkgame::Screens
