#include "CatUtils.h"

namespace Velkgame::Cat {
namespace {

std::string Picture(std::string_view prefix, const Core::CatTableDataItem* row)
{
    if (!row) return {};
    return std::string(CatUtils::CatAtlas) + "/" + std::string(prefix) + row->Alias;
}

}  // namespace

CatManager::CatRow CatUtils::GetCatTableDataItem(int id) { return CatManager::GetCatTableDataItem(id); }

CatManager::CatteryRow CatUtils::GetCatteryTableDataItem(int id) { return CatManager::GetCatteryTableDataItem(id); }

std::string CatUtils::GetCatBodyIcon(int catId) { return GetCatBodyIcon(GetCatTableDataItem(catId).get()); }

std::string CatUtils::GetCatBodyIcon(const Core::CatTableDataItem* row) { return Picture("body_", row); }

std::string CatUtils::GetCatHeadIcon(int catId) { return GetCatHeadIcon(GetCatTableDataItem(catId).get()); }

std::string CatUtils::GetCatHeadIcon(const Core::CatTableDataItem* row) { return Picture("head_", row); }

}  // namespace Velkgame::Cat
