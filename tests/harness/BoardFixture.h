// The real game booted to its board (the scene "game" and the home screen)
// on the null backend, with the screen classes the board opens registered,
// and helpers that reach the board's units and drive the pointer at them.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CatController.h"
#include "CatManager.h"
#include "FishManager.h"
#include "GameObject.h"
#include "GoldUtils.h"
#include "Scene.h"
#include "UnitCat.h"
#include "harness/GameHarness.h"
#include "home/HomeUI.h"
#include "render/Camera.h"
#include "ui/UIManager.h"
#include "widgets/Text.h"

namespace BoardTest {

using Velkgame::Board::CatController;
using Velkgame::Board::UnitCat;
using Velkgame::Cat::CatManager;
using Velkgame::Cat::FishManager;
using Velkgame::Core::UIManager;
using Velkgame::Core::UINameCode;

// Boots the game and steps until the home screen is open over the board.
inline bool BootToBoard(Harness::GameHarness& game)
{
    game.Boot();
    const bool up =
        game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::HomeUI) && CatController::Instance(); }, 900);
    game.DismissNewcomerPacket();
    return up;
}

inline Engine::Vec2 ScreenOf(const UnitCat* unit)
{
    return Engine::Camera::Main().WorldToScreen(unit->gameObject()->Position());
}

inline Engine::Vec2 ScreenOf(Engine::Vec2 world) { return Engine::Camera::Main().WorldToScreen(world); }

// Where the board scene put the shop, so drops follow the layout.
inline Engine::Vec2 ShopCentre()
{
    const Engine::GameObject* shop = Engine::SceneManager::ActiveScene().FindRoot("CatShop");
    return shop ? shop->Position() : Engine::Vec2{};
}

// The shown units, by slot.
inline std::vector<UnitCat*> Units()
{
    std::vector<UnitCat*> units;
    if (CatController* c = CatController::Instance()) {
        for (const auto& [slot, unit] : c->Units()) units.push_back(unit);
    }
    return units;
}

// A stored board for the next boot: cat ids by slot (a new player's board
// when never written), and the fish of the account.
inline void WriteBoard(const Harness::GameHarness& game, const std::map<int, int>& catsBySlot, double fish,
                       int catLevel = 1)
{
    nlohmann::json pool = nlohmann::json::object();
    int top = 1;
    for (const auto& [slot, id] : catsBySlot) {
        pool[std::to_string(slot)] = id;
        top = std::max(top, slot + 1);
    }
    const std::filesystem::path dir = game.DataDir() / "Save" / "user1";
    std::filesystem::create_directories(dir);
    nlohmann::json cat{{"CatPool", pool}, {"TopIndex", top}, {"CatLevel", catLevel}};
    // A player who reached a level has had its cat: merging up to it is no new kind.
    if (catLevel > 1) cat["DisplayCatId"] = catLevel;
    std::ofstream(dir / "Cat") << cat.dump();
    std::ofstream(dir / "Gold") << nlohmann::json{{"Num", fish}, {"Acc", fish}}.dump();
}

inline UnitCat* UnitAt(int slot) { return CatController::Instance()->UnitAt(slot); }

class BoardFixture : public ::testing::Test {
protected:
    // Boots on this board (slot -> cat id) with this much fish.
    void Start(const std::map<int, int>& catsBySlot, double fish = 1000)
    {
        WriteBoard(game, catsBySlot, fish);
        ASSERT_TRUE(BootToBoard(game));
    }
    // Holds a unit still where it is, so the pointer finds it there.
    static void Hold(UnitCat* unit, Engine::Vec2 at)
    {
        unit->CanMove = false;
        unit->gameObject()->SetPosition(at);
    }

    // Press on `from`, move to `to` over a few frames, release there.
    void Drag(Engine::Vec2 fromScreen, Engine::Vec2 toScreen, int steps = 4)
    {
        game.PointerDown(fromScreen);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            game.PointerMove(fromScreen + (toScreen - fromScreen) * t);
        }
        game.PointerUp(toScreen);
    }

    Harness::GameHarness game;
};

}  // namespace BoardTest
