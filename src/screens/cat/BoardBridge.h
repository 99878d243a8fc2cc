// The panels' calls into the board scene and the home screen's fish bar:
// buying, selling and showing the cats the board holds, the lucky cat's
// walk back, the fish rain that pictures a gain, and the
// cat pictures. One place, so the panels need nothing else of the board;
// each does nothing while no board scene (or no fish bar) is open.
#pragma once

#include <string>

#include "CatManager.h"
#include "CatTableDataItem.h"
#include "Vector.h"

namespace Velkgame::Screens {

class BoardBridge {
public:
    BoardBridge() = delete;

    // The waiting cat bought onto the board (the board checks room and fish).
    static void BuyWaitingCat();
    // The cat of the slot sold for its sell price times `rate`.
    static void SellCat(int catIndex, int rate);
    // The unit of a slot the board model has already let go.
    static void ForgetCat(int catIndex);
    // A cat the board model already holds, shown on the board.
    static void ShowCat(Cat::CatSlot slot);
    // The lucky cat's gift, flying from the lucky cat to its place.
    static void ShowGiftedCat(Cat::CatSlot slot);
    // The lucky cat back at its start, waiting to walk in again.
    static void SendLuckyCatHome();
    // Ten fish icons from a screen point to the fish bar, then the gain.
    static void FishRain(Engine::Vec2 fromScreen, double fish);

    static std::string CatBodyPicture(const Records::CatTableDataItem& row);
    static std::string CatHeadPicture(const Records::CatTableDataItem& row);
};

}  // namespace Velkgame::Screens
