/*
 * Finds award rows by key or by Id and draws amounts from them. Lookup by key goes through an
 * index built lazily from the table store, while lookup by Id asks the store directly. Both draws
 * end in AwardDraw, so they share one rounding rule.
 */
#include "AwardUtils.h"

#include <cmath>
#include <limits>

#include "Random.h"
#include "StaticState.h"
#include "TableError.h"
#include "log/ZLog.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Tables {
namespace {

using KeyIndex = std::unordered_map<std::string, std::shared_ptr<const Records::AwardTableDataItem>>;

// Truncation toward zero that stays defined for any float the table holds.
int Truncate(float value)
{
    if (std::isnan(value)) return 0;
    // The largest int rounds up to 2147483648 as a float, hence the >=: that value itself would
    // not fit. The next float below, 2147483520, does.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<float>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

}  // namespace

const KeyIndex& AwardUtils::Dict()
{
    static std::unique_ptr<KeyIndex> s_dict;
    // The static initializer registers the reset callback once, however often the index is
    // rebuilt. After a reset the next call indexes the rows then in the store.
    static const bool registered = [] {
        Engine::StaticState::Register([] { s_dict.reset(); });
        return true;
    }();
    (void)registered;
    if (!s_dict) {
        auto dict = std::make_unique<KeyIndex>();
        // The shared pointers keep the indexed rows alive even if the store drops them. If a key
        // repeats, the later row wins.
        for (const auto& row : Core::TableManager::GetTableDict<Records::AwardTableDataItem>()) (*dict)[row->Key] = row;
        s_dict = std::move(dict);
    }
    return *s_dict;
}

const Records::AwardTableDataItem& AwardUtils::ByKey(std::string_view key)
{
    const KeyIndex& dict = Dict();
    auto found = dict.find(std::string(key));
    if (found == dict.end()) {
        throw Records::TableError(Records::TableIssue{Core::TableManager::GetTablePath<Records::AwardTableDataItem>(),
                                                      std::nullopt, std::nullopt, "Key",
                                                      "no award row with key \"" + std::string(key) + "\""});
    }
    return *found->second;
}

std::shared_ptr<const Records::AwardTableDataItem> AwardUtils::GetAwardTableDataItem(int id)
{
    return Core::TableManager::GetTableItem<Records::AwardTableDataItem>(id);
}

int AwardUtils::GetAwardRandomValue(int awardId)
{
    std::shared_ptr<const Records::AwardTableDataItem> awardTd = GetAwardTableDataItem(awardId);
    if (!awardTd) {
        Core::ZLog::E(TAG, "GetAwardRandomValue; awardTd is null; awardId=" + std::to_string(awardId));
        return 0;
    }
    return AwardDraw(*awardTd);
}

int AwardUtils::AwardDraw(const Records::AwardTableDataItem& row)
{
    // Limits of 1.9 and 5.2 become 1 and 5, so the draw gives 1 to 4.
    return Engine::Random::Range(Truncate(row.AwardMin), Truncate(row.AwardMax));
}

}  // namespace Velkgame::Tables
