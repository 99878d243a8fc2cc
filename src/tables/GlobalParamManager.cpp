/*
 * Reads the global parameters from key and text rows into typed fields and checks them on the way.
 * One list in GlobalParamReader ties a key to its field and bound, and Read, Check and Keys all
 * work from it, so a parameter added there is loaded, validated and listed together. Instance
 * keeps the filled object until the StaticState reset and throws TableError when the table is
 * absent or has any issue. Check runs the same reading on a throwaway object.
 */
#include "GlobalParamManager.h"

#include <unordered_map>
#include <variant>

#include "NumberText.h"
#include "StaticState.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Tables {

// The parameter list and its reading; a friend so it can fill the fields.
struct GlobalParamReader {
    using M = GlobalParamManager;
    // Positive: the game divides by it or needs at least one of it.
    enum class Bound { NonNegative, Positive };
    // The member pointer says both where the value goes and, by its type, how the text is parsed:
    // int fields take integer text, float fields decimal text unless integralText is set.
    struct Param {
        std::string_view key;
        std::variant<int M::*, float M::*> member;
        Bound bound;
        bool integralText = false;  // a float parsed from an integer text
    };

    // The order of the list is also the order of Keys and of the per-parameter issues. Built on
    // the first call and shared afterwards.
    static const std::vector<Param>& Params()
    {
        using B = Bound;
        static const std::vector<Param> params = {
            {"lucky_wheel_day_free_num", &M::_luckyWheelDayFreeNum, B::NonNegative},
            {"lucky_wheel_day_video_num", &M::_luckyWheelDayVideoNum, B::NonNegative},
            {"sky_rp_interval_s", &M::_skyRpIntervalS, B::NonNegative},
            {"vip_grade_per_video_exp", &M::_vipGradePerVideoExp, B::NonNegative},
            {"withdraw_normal_daily_limit", &M::_withdrawNormalDailyLimit, B::NonNegative},
            {"drawpoint_daily_limit", &M::_drawpointDailyLimit, B::NonNegative},
            {"rmb_redpoint_exchange_rate", &M::_rmbRedpointExchangeRate, B::Positive},
            {"deposit_video_rate", &M::_depositVideoRate, B::NonNegative},
            {"cat_mouse_per_rp", &M::_catMousePerRp, B::NonNegative},
            {"cat_mouse_num_daily", &M::_catMouseNumDaily, B::NonNegative, true},
            {"cat_output_interval_sec", &M::_catOutputIntervalSec, B::Positive},
            {"cat_buy_video_rate", &M::_catBuyVideoRate, B::NonNegative},
            {"cattery_slot_num", &M::_catterySlotNum, B::Positive},
            {"automerge_time_sec", &M::_automergeTimeSec, B::NonNegative},
            {"automerge_count_day", &M::_automergeCountDay, B::NonNegative},
            {"multiple_time_sec", &M::_multipleTimeSec, B::NonNegative},
            {"multiple_count_day", &M::_multipleCountDay, B::NonNegative},
            {"wild_num", &M::_wildNum, B::NonNegative},
            {"wild_interval_num", &M::_wildIntervalNum, B::NonNegative},
            {"wild_reward_rate", &M::_wildRewardRate, B::NonNegative},
            {"lucky_spawn_interval_sec", &M::_luckySpawnIntervalSec, B::NonNegative},
            {"lucky_stay_interval_sec", &M::_luckyStayIntervalSec, B::NonNegative},
            {"lucky_reward_gold_rate", &M::_luckyRewardGoldRate, B::NonNegative},
            {"offline_rate", &M::_offlineRate, B::NonNegative},
            {"offline_time_min_sec", &M::_offlineTimeMinSec, B::NonNegative},
            {"offline_time_max_sec", &M::_offlineTimeMaxSec, B::NonNegative},
            {"cash_lottery_cat_merge_num", &M::_cashLotteryCatMergeNum, B::Positive},
            {"lucky_rp_cat_merge_num", &M::_luckyRpCatMergeNum, B::Positive},
            {"fish_init_num", &M::_fishInitNum, B::NonNegative},
        };
        return params;
    }

    // The problem with one value text, or empty when it was stored.
    static std::string Store(const Param& param, const std::optional<std::string>& text, M& out)
    {
        // A double holds any 32-bit int or float exactly, so one set of bound checks serves both
        // kinds without changing the value.
        double value = 0;
        bool integer = std::holds_alternative<int M::*>(param.member) || param.integralText;
        // A row without a value text keeps the 0. That passes as NonNegative but is refused for a
        // Positive parameter with "must be above 0".
        if (text) {
            if (integer) {
                std::optional<int> parsed = ParseIntegerText(*text);
                if (!parsed) return "\"" + *text + "\" is not an integer";
                value = *parsed;
            } else {
                std::optional<float> parsed = ParseDecimalText(*text);
                if (!parsed) return "\"" + *text + "\" is not a decimal number";
                value = *parsed;
            }
        }
        if (value < 0) return "must not be negative";
        if (param.bound == Bound::Positive && value <= 0) return "must be above 0";
        // Calls the lambda with the int or float member pointer. Applying it to out yields a
        // reference type, so the reference is stripped to get the type for the cast.
        std::visit(
            [&](auto member) { out.*member = static_cast<std::remove_reference_t<decltype(out.*member)>>(value); },
            param.member);
        return {};
    }

    // Collects the problems of the whole table instead of stopping at the first. Good values are
    // stored even when others fail, so with a non-empty result the object is only partly filled
    // and must not be used.
    static std::vector<Records::TableIssue> Read(
        const std::vector<std::shared_ptr<const Records::GlobalTableDataItem>>& rows, std::string_view file, M& out)
    {
        std::vector<Records::TableIssue> issues;
        // Holds plain pointers into the rows, which the caller's vector keeps alive during the
        // call.
        std::unordered_map<std::string, const Records::GlobalTableDataItem*> byKey;
        for (const auto& row : rows) {
            // The first row with a key stays in the map and supplies the value; a later one is
            // reported under its own Id. Keys that are not in the parameter list pass without an
            // issue.
            if (!byKey.emplace(row->Key, row.get()).second) {
                issues.push_back({std::string(file), row->Id, std::nullopt, "Key", "key \"" + row->Key + "\" repeats"});
            }
        }
        for (const Param& param : Params()) {
            auto found = byKey.find(std::string(param.key));
            if (found == byKey.end()) {
                issues.push_back({std::string(file), std::nullopt, std::nullopt, "Key",
                                  "missing parameter \"" + std::string(param.key) + "\""});
                continue;
            }
            std::string problem = Store(param, found->second->Value, out);
            if (!problem.empty()) {
                issues.push_back({std::string(file), found->second->Id, std::nullopt, "Value",
                                  std::string(param.key) + ": " + problem});
            }
        }
        // Compared only after a clean read, because otherwise a limit may not have been stored. A
        // clean read also means that the key was found, so at() below cannot throw. Equal limits
        // are allowed.
        if (issues.empty() && out._offlineTimeMaxSec < out._offlineTimeMinSec) {
            issues.push_back({std::string(file), byKey.at("offline_time_max_sec")->Id, std::nullopt, "Value",
                              "offline_time_max_sec is below offline_time_min_sec"});
        }
        return issues;
    }
};

// The reference is valid until the StaticState callback resets the instance, so it must not be
// kept across a reset.
const GlobalParamManager& GlobalParamManager::Instance()
{
    static std::unique_ptr<GlobalParamManager> s_instance;
    static const bool registered = [] {
        Engine::StaticState::Register([] { s_instance.reset(); });
        return true;
    }();
    (void)registered;
    if (s_instance) return *s_instance;

    // The row with Id 1 serves as the sign that the table is loaded. Without it the table is
    // loaded now, and HasTable then tells whether that worked.
    if (!Core::TableManager::GetTableItem<Records::GlobalTableDataItem>(1))
        Core::TableManager::LoadTableSync<Records::GlobalTableDataItem>();
    std::string file = Core::TableManager::GetTablePath<Records::GlobalTableDataItem>();
    if (!Core::TableManager::HasTable<Records::GlobalTableDataItem>()) {
        throw Records::TableError(Records::TableIssue{file, std::nullopt, std::nullopt, "", "table not found"});
    }
    // Filled aside and moved into place only without issues. After a throw the static pointer is
    // still null, so the next call tries again instead of returning a half-read object.
    std::unique_ptr<GlobalParamManager> instance(new GlobalParamManager());
    std::vector<Records::TableIssue> issues =
        GlobalParamReader::Read(Core::TableManager::GetTableDict<Records::GlobalTableDataItem>().Items(), file,
                                *instance);
    if (!issues.empty()) throw Records::TableError(std::move(issues));
    s_instance = std::move(instance);
    return *s_instance;
}

std::vector<Records::TableIssue> GlobalParamManager::Check(
    const std::vector<std::shared_ptr<const Records::GlobalTableDataItem>>& rows, std::string_view file)
{
    // Takes the values and is dropped, so checking candidate rows leaves the shared instance and
    // the table store alone.
    GlobalParamManager scratch;
    return GlobalParamReader::Read(rows, file, scratch);
}

std::vector<std::string_view> GlobalParamManager::Keys()
{
    // The views point at string literals in the parameter list, so they outlive the returned
    // vector.
    std::vector<std::string_view> keys;
    for (const auto& param : GlobalParamReader::Params()) keys.push_back(param.key);
    return keys;
}

}  // namespace Velkgame::Tables
