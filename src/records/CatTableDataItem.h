// One cat kind of the table "TableCat": level, type, production, prices,
// buy range, art key and merge result.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "RecordField.h"
#include "TableDataItemBase.h"

namespace Velkgame::Records {

// Lv is a field of its own beside the inherited Id, and MergeId refers to Lv, so the two numbers
// must not be swapped when looking up a merge result.
struct CatTableDataItem : TableDataItemBase {
    static constexpr std::string_view ClassName = "Velkgame::Core::CatTableDataItem";

    int Lv = 0;
    int CatType = 0;  // 1 normal, 2 special, 3 the wild cat
    double GoldPerSecend = 0;
    double BuyGrowExp = 0;
    int PriceGrowMaxCount = 0;
    double SellPrice = 0;
    double BuyFisrtPrice = 0;
    int UpgradeRewardId = 0;
    int BuyLevelMin = 0;
    int BuyLevelMax = 0;
    std::string Name;
    std::string Alias;
    std::string Icon;
    std::string SpineFile;
    std::string Spine;
    // With the default of 0, a record whose MergeId was never filled counts as having no merge
    // result.
    int MergeId = 0;  // the Lv a merge of two yields; 0 = none
    int MousePercentage = 0;

    // The key texts are what the JSON is matched against, so spellings such as "GoldPerSecend" and
    // "BuyFisrtPrice" have to stay in step with the table data; renaming a member alone does not
    // change its key.
    static constexpr auto Fields()
    {
        using T = CatTableDataItem;
        // Each entry keeps its member's exact type, so changing a field from double to int also
        // changes the type the reader is given for that key.
        return std::tuple{Field("Id", &T::Id),
                          Field("Lv", &T::Lv),
                          Field("CatType", &T::CatType),
                          Field("GoldPerSecend", &T::GoldPerSecend),
                          Field("BuyGrowExp", &T::BuyGrowExp),
                          Field("PriceGrowMaxCount", &T::PriceGrowMaxCount),
                          Field("SellPrice", &T::SellPrice),
                          Field("BuyFisrtPrice", &T::BuyFisrtPrice),
                          Field("UpgradeRewardId", &T::UpgradeRewardId),
                          Field("BuyLevelMin", &T::BuyLevelMin),
                          Field("BuyLevelMax", &T::BuyLevelMax),
                          Field("Name", &T::Name),
                          Field("Alias", &T::Alias),
                          Field("Icon", &T::Icon),
                          Field("SpineFile", &T::SpineFile),
                          Field("Spine", &T::Spine),
                          Field("MergeId", &T::MergeId),
                          Field("MousePercentage", &T::MousePercentage)};
    }
};

}  // namespace Velkgame::Records
