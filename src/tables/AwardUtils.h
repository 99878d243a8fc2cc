// The award rows of "TableAward": by name (one accessor per known key), by
// Id, and the award draw every red-packet feature pays with.
//
// A keyed accessor whose key has no row throws TableError: the calling
// operation is aborted instead of paying from a made-up row.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "AwardTableDataItem.h"

namespace Velkgame::Tables {

class AwardUtils {
public:
    static constexpr std::string_view TAG = "[AwardUtils]";

    struct KnownKey {
        std::string_view key;
        bool hasReader;  // some operation reads the row by this key
    };
    static constexpr std::array<KnownKey, 20> KnownKeys{{
        {"new_bee", true},
        {"lucky_rp", true},
        {"receive_rp", true},
        {"sky_rp", true},
        {"sign_rp", true},
        {"cash_task_fish", false},
        {"cash_task_rp", false},
        {"cash_task_dp", false},
        {"lucky_wheel_dp1", false},
        {"lucky_wheel_dp2", false},
        {"lucky_wheel_fish", false},
        {"lucky_wheel_rp1", false},
        {"lucky_wheel_rp2", false},
        {"lucky_wheel_rp3", false},
        {"level_up_rp", false},
        {"lucky_cat_rp", true},
        {"gallery_normal_rp", true},
        {"cat_special_lion", false},
        {"cat_special_tiger", false},
        {"cat_special_panda", false},
    }};

    static const Records::AwardTableDataItem& TableItem_new_bee() { return ByKey("new_bee"); }
    static const Records::AwardTableDataItem& TableItem_lucky_rp() { return ByKey("lucky_rp"); }
    static const Records::AwardTableDataItem& TableItem_receive_rp() { return ByKey("receive_rp"); }
    static const Records::AwardTableDataItem& TableItem_sky_rp() { return ByKey("sky_rp"); }
    static const Records::AwardTableDataItem& TableItem_sign_rp() { return ByKey("sign_rp"); }
    static const Records::AwardTableDataItem& TableItem_cash_task_fish() { return ByKey("cash_task_fish"); }
    static const Records::AwardTableDataItem& TableItem_cash_task_rp() { return ByKey("cash_task_rp"); }
    static const Records::AwardTableDataItem& TableItem_cash_task_dp() { return ByKey("cash_task_dp"); }
    static const Records::AwardTableDataItem& TableItem_lucky_wheel_dp1() { return ByKey("lucky_wheel_dp1"); }
    static const Records::AwardTableDataItem& TableItem_lucky_wheel_dp2() { return ByKey("lucky_wheel_dp2"); }
    static const Records::AwardTableDataItem& TableItem_lucky_wheel_fish() { return ByKey("lucky_wheel_fish"); }
    static const Records::AwardTableDataItem& TableItem_lucky_wheel_rp1() { return ByKey("lucky_wheel_rp1"); }
    static const Records::AwardTableDataItem& TableItem_lucky_wheel_rp2() { return ByKey("lucky_wheel_rp2"); }
    static const Records::AwardTableDataItem& TableItem_lucky_wheel_rp3() { return ByKey("lucky_wheel_rp3"); }
    static const Records::AwardTableDataItem& TableItem_level_up_rp() { return ByKey("level_up_rp"); }
    static const Records::AwardTableDataItem& TableItem_lucky_cat_rp() { return ByKey("lucky_cat_rp"); }
    static const Records::AwardTableDataItem& TableItem_gallery_normal_rp() { return ByKey("gallery_normal_rp"); }
    static const Records::AwardTableDataItem& TableItem_cat_special_lion() { return ByKey("cat_special_lion"); }
    static const Records::AwardTableDataItem& TableItem_cat_special_tiger() { return ByKey("cat_special_tiger"); }
    static const Records::AwardTableDataItem& TableItem_cat_special_panda() { return ByKey("cat_special_panda"); }

    // The award row with that Id, or null.
    static std::shared_ptr<const Records::AwardTableDataItem> GetAwardTableDataItem(int id);
    // The award draw of the row with that Id; 0 (logged) when there is none.
    static int GetAwardRandomValue(int awardId);
    // The award draw: a uniform integer from the truncated AwardMin
    // (inclusive) to the truncated AwardMax (exclusive); the minimum when
    // the two are equal.
    static int AwardDraw(const Records::AwardTableDataItem& row);

private:
    // The key index, built from the award table on first use and kept.
    static const std::unordered_map<std::string, std::shared_ptr<const Records::AwardTableDataItem>>& Dict();
    static const Records::AwardTableDataItem& ByKey(std::string_view key);
};

}  // namespace Velkgame::Tables
