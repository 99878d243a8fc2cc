// The board's pointer input and play area. Each frame it reads the mouse
// (or the first touch) unless the pointer is over a screen control, turns
// presses into drags of cat units, keeps a dragged cat inside the play area
// and, on release, merges it with an equal cat, offers it for sale on the
// shop or lets it wander again. A tap on the cattery or the lucky cat opens
// its panel. The play area is the rectangle of the object's sprite.
#pragma once

#include <string_view>
#include <utility>
#include <vector>

#include "Component.h"
#include "Vector.h"

namespace Engine {
class Collider2D;
}

namespace Velkgame::Board {

class CatController;
class UnitCat;

class CatContainer : public Engine::Component {
public:
    static constexpr std::string_view UnitCatTag = "UnitCat";
    static constexpr std::string_view CatShopTag = "CatShop";
    static constexpr std::string_view CatteryTag = "Cattery";
    static constexpr std::string_view LuckyCatTag = "LuckyCat";

    // A uniformly random point of the play area (z = 0).
    Engine::Vec2 GenRandomPosition();

    UnitCat* DragCat() const { return _dragCat; }
    // A unit leaving the board is no longer dragged.
    void Forget(const UnitCat* unit);
    // The play area's object moved or changed size: the clamps follow, and
    // cats left outside move to its edge (a dragged one follows the pointer).
    void PlayAreaMoved();
    std::pair<float, float> XClamp() { return (FixPlayArea(), _xClamp); }
    std::pair<float, float> YClamp() { return (FixPlayArea(), _yClamp); }

protected:
    void Start() override;
    void Update() override;

private:
    // From the object's position and its sprite's size, once.
    void FixPlayArea();
    void OnDragBegin(Engine::Vec2 screenPoint);
    void OnDragMove(Engine::Vec2 screenPoint);
    void OnDragEnd();
    void ShowCursors(int catId, bool sameIdShown);
    CatController* Controller() const;

    UnitCat* _dragCat = nullptr;
    std::pair<float, float> _xClamp;
    std::pair<float, float> _yClamp;
    bool _playAreaFixed = false;
    Engine::Vec2 _dragOffset;
    std::vector<Engine::Collider2D*> _dropCollider2DList;
};

}  // namespace Velkgame::Board
