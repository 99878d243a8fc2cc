// The mice the cats catch while the board is played. At each output a cat
// adds its share of the board's mice (CatManager::GetMouseCatchPerProduce)
// to what the board has gathered, and catches a whole mouse each time that
// reaches one; the
// mouse flies to the cattery (the board) or lands at once (the simulator),
// and landing pays its red point and counts it. No mouse is caught once the
// day's mice, landed or in flight, reach Cat_Mouse_Num_Daily.
//
// The count and the red points it paid are written together, in one batch,
// at most every SaveIntervalSeconds of play (the fish record's interval) and
// when the game goes away, so a kill loses at most that interval and never
// keeps a mouse without its red point or a red point without its mouse.
#pragma once

#include <string_view>

#include "CatTableDataItem.h"
#include "CatteryTableDataItem.h"
#include "FishManager.h"

namespace Velkgame::CatPlay {

class MouseCatch {
public:
    static constexpr std::string_view TAG = "[MouseCatch]";
    static constexpr double SaveIntervalSeconds = Cat::FishManager::SaveIntervalSeconds;
    // Red points one mouse brings.
    static constexpr float MouseRedPoint = 1;

    MouseCatch() = delete;

    // One output of a cat of the row: the mice it catches now (usually 0
    // or 1), reserved against the daily cap until they land or are dropped.
    static int CatchAtOutput(const Records::CatTableDataItem& catTd, const Records::CatteryTableDataItem& catteryTd);
    // A caught mouse reaching the cattery: its red points paid (and
    // announced), the mouse counted.
    static void Land(float redPoint);
    // Caught mice whose flights will never land (the board closed).
    static void DropFlights(int mice);
    // Today's mice are all caught, counting those in flight.
    static bool IsDayCaught();
    // Writes the count and its red points in one batch.
    static void Save();
};

}  // namespace Velkgame::CatPlay
