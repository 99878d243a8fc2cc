// The board objects of the scene "game" in the world the camera shows (y
// up, the screen centre at 0, 0): the room, the rug with the play area, the
// cattery, the shop, the lucky cat and the coins. Where each goes on the
// screen, now and after a resize, is the board layout's (BoardLayout.h).
#include <string>

#include "BoardLayout.h"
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

constexpr float kRugBorder = 120;  // the rug picture's nine-slice border, in its pixels
constexpr Engine::Vec2 kCatterySize{1.8f, 1.6f};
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
    // Everything is made at the origin; the layout places it for the screen.
    Place("Main Camera", {0, 0})->AddComponent<CameraSizeFitter>();
    Engine::GameObject* room = Place("Room", {0, 0});
    auto* layout = room->AddComponent<BoardLayout>();
    layout->room = room;
    layout->wall = Place("wall", {0, 0}, room);
    Picture(layout->wall, "Board/room_wall", {}, BoardLayout::RoomOrder);
    layout->rug = Place("Rug", {0, 0});
    Picture(layout->rug, "Board/play_area", {}, BoardLayout::RugOrder)->border = kRugBorder;

    Engine::GameObject* cattery = layout->cattery = Place("Cattery", {0, 0});
    Picture(cattery, "Board/cattery", kCatterySize, BoardLayout::FixtureOrder);
    Collider(cattery, CatContainer::CatteryTag, kCatterySize);
    auto* unitCattery = cattery->AddComponent<UnitCattery>();
    unitCattery->_spawnFish = Place("spawnFish", {-0.3f, -0.2f}, cattery);
    unitCattery->_spawnRp = Place("spawnRp", {0.3f, -0.2f}, cattery);

    Engine::GameObject* shop = layout->shop = Place("CatShop", {0, 0});
    Picture(shop, "Board/shop", kShopSize, BoardLayout::FixtureOrder);
    Collider(shop, CatContainer::CatShopTag, kShopSize);
    auto* shopLabel = Place("label", kShopLabelAt, shop)->AddComponent<WorldLabel>();
    shopLabel->text = ShopLabelText;
    shopLabel->style.fontSize = kWorldLabelSize;
    shopLabel->style.bold = true;
    shopLabel->style.color = {1, 1, 1, 1};
    shopLabel->style.outlineColor = {0.42f, 0.29f, 0.23f, 1};
    shopLabel->style.outlineWidth = 0.03f;
    shopLabel->style.align = Engine::TextStyle::Align::Center;
    shopLabel->sortingOrder = BoardLayout::FixtureOrder + 1;

    // Over the cattery and the shop, under every cat and flight: after them
    // in the tree, at their order.
    layout->band = Place("TopBand", {0, 0});
    Picture(layout->band, "UIs/Images/home/top_band", {}, BoardLayout::FixtureOrder);

    // The lucky cat's place is where its feet are: the picture stands on it,
    // so on its path above the buy button it is drawn clear of the button.
    Engine::GameObject* lucky = Place("LuckyCat", {0, 0});
    Engine::GameObject* luckyBody = Place("body", {0, kLuckyCatSize.y / 2}, lucky);
    Picture(luckyBody, "Board/lucky_cat", kLuckyCatSize, BoardLayout::FixtureOrder + 1);
    Collider(luckyBody, CatContainer::LuckyCatTag, kLuckyCatSize);
    layout->luckyCat = lucky->AddComponent<UnitLuckyCat>();

    Place("CoinContainer", {0, 0})->AddComponent<CoinContainer>();

    // The play area is this object's (invisible) sprite; the container reads
    // it when it starts, before the controller shows the cats.
    Engine::GameObject* board = Place("CatBoard", {0, 0});
    Picture(board, "", {}, BoardLayout::RugOrder);
    layout->playArea = board->AddComponent<CatContainer>();
    board->AddComponent<CatController>();
    layout->Fit();
}

}  // namespace Velkgame::Board
