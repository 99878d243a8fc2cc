// Lookups the board and the cat panels share: table rows by id and the cat
// pictures of the atlas "atlas/cat" ("body_" and "head_" followed by the
// cat's Alias). A picture is named by its atlas frame, as the canvas draws
// it; an empty name means none.
#pragma once

#include <string>
#include <string_view>

#include "CatManager.h"

namespace Velkgame::Board {

class CatUtils {
public:
    static constexpr std::string_view CatAtlas = "atlas/cat";

    CatUtils() = delete;

    static Cat::CatManager::CatRow GetCatTableDataItem(int id);
    static Cat::CatManager::CatteryRow GetCatteryTableDataItem(int id);

    static std::string GetCatBodyIcon(int catId);
    static std::string GetCatBodyIcon(const Records::CatTableDataItem* row);
    static std::string GetCatHeadIcon(int catId);
    static std::string GetCatHeadIcon(const Records::CatTableDataItem* row);
};

}  // namespace Velkgame::Board
