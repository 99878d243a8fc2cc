// The panels' calls into the board scene and the home screen's fish bar:
// buying, selling and releasing the cats the board shows, the lucky cat's
// free cat and its walk back, the fish rain that pictures a gain, and the
// cat pictures. One place, so the panels need nothing else of the board;
// each does nothing while no board scene (or no fish bar) is open.
#pragma once

#include <string>

#include "engine/Vector.h"
#include "tables/records/CatTableDataItem.h"

namespace Velkgame::Cat {

class BoardBridge {
public:
    BoardBridge() = delete;

    // The waiting cat bought onto the board (the board checks room and fish).
    static void BuyWaitingCat();
    // The cat of the slot sold for its sell price times `rate`.
    static void SellCat(int catIndex, int rate);
    static void RemoveWildCat(int catIndex);
    // A random cat of the buy range put on the board, if there is room.
    static void AddLuckyFreeCat();
    // The lucky cat back at its start, waiting to walk in again.
    static void SendLuckyCatHome();
    // Ten fish icons from a screen point to the fish bar, then the gain.
    static void FishRain(Engine::Vec2 fromScreen, double fish);

    static std::string CatBodyPicture(const Core::CatTableDataItem& row);
    static std::string CatHeadPicture(const Core::CatTableDataItem& row);
};

}  // namespace Velkgame::Cat
