// One pooled flying icon of the effect layers (a coin of the coin rain, a
// cell of the icon-fly layer): a label showing an inline icon, placed by
// its centre in design pixels of the screen, and the pool it returns to.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Component.h"
#include "FlyingIconType.h"
#include "Vector.h"
#include "pool/ObjectPool.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

// The coin and icon types of the effect layers (BezierRainUI::CoinType and
// IconFlyUI::IconType share them); the board names them too, so they are
// declared with the board scene.
using Board::FlyingIconType;

// The type's icon in the inline icon sheet, whose numbers are shared with
// every other label of the game (0 fish, 1 red packet, 2 coin, then the
// icons appended for these layers).
int SpriteIndexOf(FlyingIconType type);
// The type's icon as rich text ("<sprite=N>"), for labels that show an amount
// of that kind.
std::string SpriteTag(FlyingIconType type);

class FlyingIcon : public Engine::Component {
public:
    using Pool = Core::ObjectPool<FlyingIcon*>;
    static constexpr int PoolDefaultCapacity = 30;
    static constexpr int PoolMaxSize = 10000;

    Pool* pool = nullptr;

    // Writes "<sprite={0}>" with the type's icon.
    void SetIcon(FlyingIconType type);
    const std::string& IconText() const;
    Engine::Vec2 ScreenPos() const;
    void SetScreenPos(Engine::Vec2 pos);
    // Back to the pool (hidden); a cell without one is destroyed.
    void Release();

    // A pool of icons made from `make` under the effect layer: taking an
    // icon shows it, returning hides it.
    static std::unique_ptr<Pool> MakePool(std::function<FlyingIcon*()> make);

protected:
    void Awake() override;

private:
    Engine::UI::RectTransform* _rect = nullptr;
    Engine::UI::Text* _label = nullptr;
};

// A path of straight segments walked at one speed: the point at a share of
// the whole length.
class PolylinePath {
public:
    explicit PolylinePath(std::span<const Engine::Vec2> points);
    Engine::Vec2 PointAt(float progress) const;

private:
    std::vector<Engine::Vec2> _points;
    std::vector<float> _lengths;  // cumulative, from the first point
};

}  // namespace Velkgame::Screens
