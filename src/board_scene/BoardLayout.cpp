#include "BoardLayout.h"

#include "BoardFit.h"
#include "CatContainer.h"
#include "GameObject.h"
#include "UnitLuckyCat.h"
#include "render/SpriteRenderer.h"

namespace Velkgame::Board {
namespace {

// The home screen's controls leave the board a strip between the two
// columns of entry buttons (design x 128 to 592) and from below the top bars
// to above the buy button; a cat drawn anywhere in the play area stays
// inside it, as cat centres keep 0.65 x 0.8 units from the picture's edge.
constexpr Engine::Vec2 kBoardCentre{0, -0.05f};
constexpr Engine::Vec2 kPlayArea{3.34f, 5.5f};  // where cat centres may go
constexpr Engine::Vec2 kRug{4.6f, 6.8f};
// The room's wall stands on the screen's top edge; the floor's tiles go
// down from its foot to the bottom edge.
constexpr Engine::Vec2 kWall{10.8f, 4.2f};
constexpr Engine::Vec2 kFloorTile{10.8f, 4.64f};
constexpr Engine::Vec2 kBand{10.8f, 3.0f};
constexpr float kFloorOverlap = 0.04f;
constexpr Engine::Vec2 kCatteryAt{0, 4.25f};
// The shop sits in the strip's lower right corner, overlapping the reach of
// a cat dragged to the play area's edge there.
constexpr Engine::Vec2 kShopAt{1.55f, -3.65f};

// A rectangle of the 720x1280 board, centred at `centre`, grown with the
// screen between the edges it keeps its distances from; sized by its sprite.
void Stretch(Engine::GameObject* object, Engine::Vec2 centre, Engine::Vec2 size)
{
    const float top = BoardFit::FromTop(centre.y + size.y / 2);
    const float bottom = BoardFit::FromBottom(centre.y - size.y / 2);
    object->SetPosition({centre.x, (top + bottom) / 2});
    object->GetComponent<Engine::SpriteRenderer>()->size = {size.x + BoardFit::Growth().x, top - bottom};
}

}  // namespace

void BoardLayout::Fit()
{
    _fittedSize = Engine::DesignSpace::Size();
    _fittedInsets = Engine::DesignSpace::SafeInsets();

    const float wallTop = BoardFit::ScreenTop();
    wall->SetPosition({0, wallTop - kWall.y / 2});
    wall->GetComponent<Engine::SpriteRenderer>()->size = kWall;
    TileFloor(wallTop - kWall.y, -wallTop);
    band->SetPosition({0, wallTop - kBand.y / 2});
    band->GetComponent<Engine::SpriteRenderer>()->size = kBand;
    Stretch(rug, kBoardCentre, kRug);
    cattery->SetPosition({kCatteryAt.x, BoardFit::FromTop(kCatteryAt.y)});
    shop->SetPosition({BoardFit::FromSide(kShopAt.x), BoardFit::FromBottom(kShopAt.y)});
    luckyCat->Refit();
    Stretch(playArea->gameObject(), kBoardCentre, kPlayArea);
    playArea->PlayAreaMoved();
}

void BoardLayout::TileFloor(float top, float bottom)
{
    for (const auto& child : room->Children()) {
        if (child->Name() == "floor" && !child->IsDestroyed()) Engine::GameObject::Destroy(child.get());
    }
    // Each tile reaches a little over the next one's top, so where their
    // edges round to different pixels no gap shows between them.
    const Engine::Vec2 tile{kFloorTile.x, kFloorTile.y + kFloorOverlap};
    for (float y = top; y > bottom; y -= kFloorTile.y) {
        auto* floor = Engine::GameObject::Create("floor", room);
        floor->SetPosition({0, y - tile.y / 2});
        auto* sprite = floor->AddComponent<Engine::SpriteRenderer>();
        sprite->picture = "Board/room_floor";
        sprite->size = tile;
        sprite->sortingOrder = RoomOrder;
    }
}

void BoardLayout::Update()
{
    if (Engine::DesignSpace::Size() != _fittedSize || Engine::DesignSpace::SafeInsets() != _fittedInsets) Fit();
}

}  // namespace Velkgame::Board
