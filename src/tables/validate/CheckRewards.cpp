// Award rows, wheel and lottery segments, and the global parameters.
#include <set>
#include <string>

#include "AwardUtils.h"
#include "GlobalParamManager.h"
#include "validate/Checks.h"

namespace Velkgame::Tables::TableCheck {
namespace {

constexpr int CashLottery = 1;
constexpr int LuckyWheel = 2;
constexpr int SegmentsPerScreen = 8;
// The red-packet kinds that pay only NumLimit times.
constexpr std::string_view CountedKeys[] = {"lucky_rp", "receive_rp", "sky_rp"};

// Checks each award row, then looks the other way for known keys that have no row. The set of keys
// filled in the first loop serves both the repeat test and that search.
void CheckAwards(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.awards.file;
    std::set<std::string> keys;
    for (const auto& row : set.awards.rows) {
        if (row.Key.empty()) Report(issues, file, row.Id, "Key", "empty");
        // Empty keys enter the set as well, so a second empty one is reported both as empty and as
        // a repeat.
        if (!keys.insert(row.Key).second) {
            Report(issues, file, row.Id, "Key", "key \"" + row.Key + "\" repeats; only the last row would be used");
        }
        if (row.AwardMin < 0) Report(issues, file, row.Id, "AwardMin", "must not be negative");
        // Equal bounds are allowed and leave a single possible amount.
        if (row.AwardMax < row.AwardMin) Report(issues, file, row.Id, "AwardMax", "below AwardMin");
        if (row.AwardMax > 1e9f) Report(issues, file, row.Id, "AwardMax", "beyond any amount the game can pay");
        for (std::string_view counted : CountedKeys) {
            // NumLimit is only checked for the counted kinds; other rows may hold any value there.
            if (row.Key == counted && row.NumLimit < 1) {
                Report(issues, file, row.Id, "NumLimit", "a counted red packet with no grants");
            }
        }
    }
    for (const auto& known : AwardUtils::KnownKeys) {
        // Keys without a reader may be absent from the table without an issue.
        if (known.hasReader && !keys.contains(std::string(known.key))) {
            Report(issues, file, std::nullopt, "Key", "no row for the key \"" + std::string(known.key) + "\"");
        }
    }
}

// Takes the rows of one screen in table order; the index k in that list is the place where the row
// is shown. The draw picks by weight but the animation stops by Id, so the two must agree.
void CheckSegments(const TableSet& set, int lotteryType, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.wheel.file;
    std::vector<const Records::WheelTableDataItem*> rows;
    for (const auto& row : set.wheel.rows) {
        if (row.LotteryType == lotteryType) rows.push_back(&row);
    }
    std::string what = lotteryType == CashLottery ? "cash-lottery" : "lucky-wheel";
    int weights = 0;
    // Negative weights count as 0, so they cannot cancel others: 5 and -5 give 5, and a segment
    // can still be drawn.
    for (const auto* row : rows) weights += row->Weight > 0 ? row->Weight : 0;
    if (weights <= 0) Report(issues, file, std::nullopt, "Weight", "no " + what + " segment can be drawn");
    // The lottery aims at cell Id - 1 and the wheel at 45 * (Id - 1) degrees
    // while both show the k-th row in place k.
    if (lotteryType == CashLottery && rows.size() < SegmentsPerScreen) {
        Report(issues, file, std::nullopt, "LotteryType", "the cash lottery needs 8 segments");
    }
    if (lotteryType == LuckyWheel && rows.size() > SegmentsPerScreen) {
        // Index 8 is the ninth row, the first without a segment.
        Report(issues, file, rows[SegmentsPerScreen]->Id, "LotteryType", "the lucky wheel has only 8 segments");
    }
    // A lottery row past the eighth has no cell for the cursor to stop on.
    for (std::size_t k = SegmentsPerScreen; lotteryType == CashLottery && k < rows.size(); ++k) {
        // Surplus lottery rows are accepted with weight 0, since no draw picks them.
        if (rows[k]->Weight > 0) {
            Report(issues, file, rows[k]->Id, "Weight", "the cash lottery has only 8 cells; this row could be drawn");
        }
    }
    for (std::size_t k = 0; k < rows.size() && k < SegmentsPerScreen; ++k) {
        int id = rows[k]->Id;
        // The lottery needs the exact Id, k + 1. The wheel's angle repeats every 8 Ids, so 1, 9
        // and 17 all fit the first place and 8 or 16 the last. Adding 8 before the second
        // remainder handles negative Ids, whose remainder in C++ is negative: -7 gives -7, then 1.
        bool placed = lotteryType == CashLottery ? id == static_cast<int>(k) + 1
                                                 : ((id % SegmentsPerScreen) + SegmentsPerScreen) % SegmentsPerScreen ==
                                                       static_cast<int>(k + 1) % SegmentsPerScreen;
        if (!placed) {
            Report(issues, file, id, "Id",
                   "the " + what + " shows this row in place " + std::to_string(k + 1) + " but would stop elsewhere");
        }
    }
}

// Checks rows one by one, then each screen as a whole. A row with an unknown LotteryType is
// reported here and belongs to neither screen.
void CheckWheel(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.wheel.file;
    for (const auto& row : set.wheel.rows) {
        if (row.LotteryType != CashLottery && row.LotteryType != LuckyWheel) {
            Report(issues, file, row.Id, "LotteryType", "must be 1 or 2");
        }
        if (row.Weight < 0) Report(issues, file, row.Id, "Weight", "must not be negative");
        if (row.AwardType < 1 || row.AwardType > 4) Report(issues, file, row.Id, "AwardType", "must be 1 to 4");
        if (row.AwardType == 2) Report(issues, file, row.Id, "AwardType", "2 is paid by nothing; use 1, 3 or 4");
        // For AwardType 1 the value is the Id of an award row, which can only be looked up when
        // that table has loaded.
        if (row.AwardType == 1 && set.awards.present && !set.awards.Find(row.AwardValue)) {
            Report(issues, file, row.Id, "AwardValue", "no award row " + std::to_string(row.AwardValue));
        }
        const std::string& text = row.LotteryType == CashLottery ? row.Des2 : row.Des;
        if (text.empty()) Report(issues, file, row.Id, row.LotteryType == CashLottery ? "Des2" : "Des", "empty");
    }
    CheckSegments(set, CashLottery, issues);
    CheckSegments(set, LuckyWheel, issues);
}

}  // namespace

void CheckRewards(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    if (set.awards.present) CheckAwards(set, issues);
    if (set.wheel.present) CheckWheel(set, issues);
    if (set.globals.present) {
        // Check takes shared pointers to constant rows, so each loaded row is copied into one that
        // lives until the check is done.
        std::vector<std::shared_ptr<const Records::GlobalTableDataItem>> rows;
        for (const auto& row : set.globals.rows)
            rows.push_back(std::make_shared<const Records::GlobalTableDataItem>(row));
        // The returned vector lives until the loop ends, so its issues can be moved out instead of
        // copied.
        for (Records::TableIssue& issue : GlobalParamManager::Check(rows, set.globals.file))
            issues.push_back(std::move(issue));
    }
}

}  // namespace Velkgame::Tables::TableCheck
