// The board objects of the scene "game", placed for the 7.2 x 12.8 world
// units the camera shows on a 720x1280 screen (y up, the screen centre at
// 0, 0) and fitted to the screen's design space as the board opens
// (BoardFit.h): the room, the rug with the play area, the cattery under the
// top bar, the shop and the lucky cat's path above the bottom buttons.
#include <string>

#include "BoardFit.h"
#include "CameraSizeFitter.h"
#include "CatContainer.h"
#include "CatController.h"
#include "CoinContainer.h"
#include "GameObject.h"
#include "Scene.h"
#include "UnitCattery.h"
#include "UnitLuckyCat.h"
#include "WorldLabel.h"
#include "physics2d/Collider2D.h"
#include "render/SpriteRenderer.h"

namespace Velkgame::Board {
namespace {

// Back to front; cats sort by their height on the board between these.
constexpr int kRoomOrder = -30000;
constexpr int kRugOrder = -29000;
constexpr int kFixtureOrder = -28000;

// The home screen's controls leave the board a strip between the two
// columns of entry buttons (design x 128 to 592) and from below the top bars
// to above the buy button; a cat drawn anywhere in the play area stays
// inside it, as cat centres keep 0.65 x 0.8 units from the picture's edge.
constexpr Engine::Vec2 kBoardCentre{0, -0.05f};
constexpr Engine::Vec2 kPlayArea{3.34f, 5.5f};  // where cat centres may go
constexpr Engine::Vec2 kRug{4.6f, 6.8f};
constexpr float kRugBorder = 120;  // the rug picture's nine-slice border, in its pixels
// The room's wall stands on the screen's top edge; the floor's tiles go
// down from its foot to the bottom edge.
constexpr Engine::Vec2 kWall{10.8f, 4.2f};
constexpr Engine::Vec2 kFloorTile{10.8f, 4.64f};
constexpr float kFloorOverlap = 0.04f;
constexpr Engine::Vec2 kCatteryAt{0, 4.25f};
constexpr Engine::Vec2 kCatterySize{1.8f, 1.6f};
// The shop sits in the strip's lower right corner, overlapping the reach of
// a cat dragged to the play area's edge there.
constexpr Engine::Vec2 kShopAt{1.55f, -3.65f};
constexpr Engine::Vec2 kShopSize{1.5f, 1.3f};
constexpr Engine::Vec2 kShopLabelAt{0, -0.36f};
constexpr Engine::Vec2 kLuckyCatSize{1.2f, 1.4f};
constexpr float kWorldLabelSize = 0.3f;

Engine::GameObject* Place(const char* name, Engine::Vec2 at, Engine::GameObject* parent = nullptr)
{
    auto* object = Engine::GameObject::Create(name, parent);
    object->SetPosition(at);
    return object;
}

// A rectangle of the 720x1280 board, centred at `centre`, grown with the
// screen between the edges it keeps its distances from.
struct Stretched {
    Engine::Vec2 centre;
    Engine::Vec2 size;
};

Stretched Grown(Engine::Vec2 centre, Engine::Vec2 size)
{
    const float top = BoardFit::FromTop(centre.y + size.y / 2);
    const float bottom = BoardFit::FromBottom(centre.y - size.y / 2);
    return {{centre.x, (top + bottom) / 2}, {size.x + BoardFit::Growth().x, top - bottom}};
}

Engine::SpriteRenderer* Picture(Engine::GameObject* object, const char* picture, Engine::Vec2 size, int order)
{
    auto* sprite = object->AddComponent<Engine::SpriteRenderer>();
    sprite->picture = picture;
    sprite->size = size;
    sprite->sortingOrder = order;
    return sprite;
}

void Collider(Engine::GameObject* object, std::string_view tag, Engine::Vec2 size)
{
    auto* box = object->AddComponent<Engine::BoxCollider2D>();
    box->tag = std::string(tag);
    box->size = size;
}

}  // namespace

void CatController::CreateBoard(Engine::Scene&)
{
    Place("Main Camera", {0, 0})->AddComponent<CameraSizeFitter>();
    Engine::GameObject* room = Place("Room", {0, 0});
    const float wallTop = BoardFit::ScreenTop();
    Picture(Place("wall", {0, wallTop - kWall.y / 2}, room), "Board/room_wall", kWall, kRoomOrder);
    // Each tile reaches a little over the next one's top, so where their
    // edges round to different pixels no gap shows between them.
    const Engine::Vec2 tile{kFloorTile.x, kFloorTile.y + kFloorOverlap};
    for (float top = wallTop - kWall.y; top > -wallTop; top -= kFloorTile.y) {
        Picture(Place("floor", {0, top - tile.y / 2}, room), "Board/room_floor", tile, kRoomOrder);
    }
    const Stretched rug = Grown(kBoardCentre, kRug);
    Picture(Place("Rug", rug.centre), "Board/play_area", rug.size, kRugOrder)->border = kRugBorder;

    const Engine::Vec2 catteryAt{kCatteryAt.x, BoardFit::FromTop(kCatteryAt.y)};
    Engine::GameObject* cattery = Place("Cattery", catteryAt);
    Picture(cattery, "Board/cattery", kCatterySize, kFixtureOrder);
    Collider(cattery, CatContainer::CatteryTag, kCatterySize);
    auto* unitCattery = cattery->AddComponent<UnitCattery>();
    unitCattery->_spawnFish = Place("spawnFish", catteryAt + Engine::Vec2{-0.3f, -0.2f}, cattery);
    unitCattery->_spawnRp = Place("spawnRp", catteryAt + Engine::Vec2{0.3f, -0.2f}, cattery);

    const Engine::Vec2 shopAt{BoardFit::FromSide(kShopAt.x), BoardFit::FromBottom(kShopAt.y)};
    Engine::GameObject* shop = Place("CatShop", shopAt);
    Picture(shop, "Board/shop", kShopSize, kFixtureOrder);
    Collider(shop, CatContainer::CatShopTag, kShopSize);
    auto* shopLabel = Place("label", shopAt + kShopLabelAt, shop)->AddComponent<WorldLabel>();
    shopLabel->text = ShopLabelText;
    shopLabel->style.fontSize = kWorldLabelSize;
    shopLabel->style.bold = true;
    shopLabel->style.color = {1, 1, 1, 1};
    shopLabel->style.outlineColor = {0.42f, 0.29f, 0.23f, 1};
    shopLabel->style.outlineWidth = 0.03f;
    shopLabel->style.align = Engine::TextStyle::Align::Center;
    shopLabel->sortingOrder = kFixtureOrder + 1;

    // The lucky cat's place is where its feet are: the picture stands on it,
    // so on its path above the buy button it is drawn clear of the button.
    const Engine::Vec2 luckyAt = UnitLuckyCat::Away();
    Engine::GameObject* lucky = Place("LuckyCat", luckyAt);
    Engine::GameObject* luckyBody = Place("body", luckyAt + Engine::Vec2{0, kLuckyCatSize.y / 2}, lucky);
    Picture(luckyBody, "Board/lucky_cat", kLuckyCatSize, kFixtureOrder + 1);
    Collider(luckyBody, CatContainer::LuckyCatTag, kLuckyCatSize);
    lucky->AddComponent<UnitLuckyCat>();

    Place("CoinContainer", {0, 0})->AddComponent<CoinContainer>();

    // The play area is this object's (invisible) sprite; the container reads
    // it when it starts, before the controller shows the cats.
    const Stretched playArea = Grown(kBoardCentre, kPlayArea);
    Engine::GameObject* board = Place("CatBoard", playArea.centre);
    Picture(board, "", playArea.size, kRugOrder);
    board->AddComponent<CatContainer>();
    board->AddComponent<CatController>();
}

}  // namespace Velkgame::Board
