/*
 * Builds the atlas frame names of a cat's body and head pictures from its table row; the versions
 * taking an id look the row up first.
 */
#include "CatUtils.h"

namespace Velkgame::Board {
namespace {

// A row with the Alias "tabby" and the prefix "body_" gives "atlas/cat/body_tabby".
std::string Picture(std::string_view prefix, const Records::CatTableDataItem* row)
{
    if (!row) return {};
    return std::string(CatUtils::CatAtlas) + "/" + std::string(prefix) + row->Alias;
}

}  // namespace

Cat::CatManager::CatRow CatUtils::GetCatTableDataItem(int id) { return Cat::CatManager::GetCatTableDataItem(id); }

Cat::CatManager::CatteryRow CatUtils::GetCatteryTableDataItem(int id)
{
    return Cat::CatManager::GetCatteryTableDataItem(id);
}

// The row handle lives until the whole statement ends, so the raw pointer stays valid while the
// name is built.
std::string CatUtils::GetCatBodyIcon(int catId) { return GetCatBodyIcon(GetCatTableDataItem(catId).get()); }

std::string CatUtils::GetCatBodyIcon(const Records::CatTableDataItem* row) { return Picture("body_", row); }

std::string CatUtils::GetCatHeadIcon(int catId) { return GetCatHeadIcon(GetCatTableDataItem(catId).get()); }

std::string CatUtils::GetCatHeadIcon(const Records::CatTableDataItem* row) { return Picture("head_", row); }

}  // namespace Velkgame::Board
