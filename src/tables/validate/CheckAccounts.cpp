// VIP grades and withdrawal gears: a VIP climb that ends in a top row, and
// gear tracks the bonus tasks can walk (at least one gear each, numbered
// within their type, money gears consecutive, seven sign days in rising Id
// order, enough special gears for the VIP allowance).
#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "validate/CheckSequence.h"
#include "validate/Checks.h"

namespace Velkgame::Tables::TableCheck {
namespace {

constexpr int Special = 1;
constexpr int Normal = 2;
constexpr int Sign = 5;
constexpr int CashTask = 6;
// A number of gears, not a CashOutType value like the four above.
constexpr int SignDays = 7;

// Walks the levels in rising Id order, whatever their order in the table, and compares each with
// the one below. Where an Id repeats, emplace keeps the first row, so later ones are not compared.
void CheckVip(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.vip.file;
    CheckLevelSequence(set.vip, issues);
    std::map<int, const Records::VipGradeTableDataItem*> byId;
    for (const auto& row : set.vip.rows) byId.emplace(row.Id, &row);
    const Records::VipGradeTableDataItem* below = nullptr;
    for (const auto& [id, row] : byId) {
        bool last = id == byId.rbegin()->first;
        if (row->Exp == 0 && !last) Report(issues, file, id, "Exp", "0 marks the top level, but levels follow");
        if (row->Exp != 0 && last) Report(issues, file, id, "Exp", "the last level must be the top level (Exp 0)");
        if (row->Exp < 0) Report(issues, file, id, "Exp", "must not be negative");
        if (row->SpecialDrawCount < 0) Report(issues, file, id, "SpecialDrawCount", "must not be negative");
        if (below) {
            // The closing 0 is exempt from the rise: Exp 100, 300, 0 passes, while 100, 100, 0 is
            // reported at the second level.
            if (row->Exp != 0 && row->Exp <= below->Exp) {
                Report(issues, file, id, "Exp", "not above level " + std::to_string(below->Id));
            }
            // Equal counts pass here; only a drop from one level to the next is reported.
            if (row->SpecialDrawCount < below->SpecialDrawCount) {
                Report(issues, file, id, "SpecialDrawCount", "below level " + std::to_string(below->Id));
            }
        }
        below = row;
    }
}

// Checks the gears of one type in table order, so the place of a row among its own type decides
// the number it must carry. Too few gears are reported once against the table, and those that
// exist are still checked.
void CheckGearTrack(const TableSet& set, int type, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.withdraw.file;
    std::vector<const Records::WithdrawTableDataItem*> gears;
    for (const auto& row : set.withdraw.rows) {
        if (row.CashOutType == type) gears.push_back(&row);
    }
    std::size_t needed = type == Sign ? SignDays : 1;
    if (gears.size() < needed) {
        Report(issues, file, std::nullopt, "CashOutType",
               "type " + std::to_string(type) + " needs at least " + std::to_string(needed) + " gears");
    }
    for (std::size_t i = 0; i < gears.size(); ++i) {
        const Records::WithdrawTableDataItem& gear = *gears[i];
        // Places count within the type, not over the table: rows of types 1, 2, 2 need nodes 1, 1,
        // 2.
        if (gear.CashOutTypeNode != static_cast<int>(i) + 1) {
            Report(issues, file, gear.Id, "CashOutTypeNode",
                   "must be " + std::to_string(i + 1) + ", its place in its type");
        }
        // The sign screen lays its seven days out by Id.
        if (type == Sign && i > 0 && gear.Id <= gears[i - 1]->Id) {
            Report(issues, file, gear.Id, "Id",
                   "sign gears must follow in rising Id order, after " + std::to_string(gears[i - 1]->Id));
        }
        // Only normal gears are grouped by amount. The first has no row before it to compare with,
        // so its number is checked after the loop.
        if (type != Normal || i == 0) continue;
        const Records::WithdrawTableDataItem& before = *gears[i - 1];
        bool sameMoney = gear.CashOutMoney == before.CashOutMoney;
        // Amounts 30, 30, 50 need gears 1, 1, 2. The expected number builds on the row before as
        // written, so one wrong jump is reported once and not again for every row after it.
        if (gear.Gear != before.Gear + (sameMoney ? 0 : 1)) {
            Report(issues, file, gear.Id, "Gear",
                   sameMoney ? "the same amount as the row before belongs to its gear"
                             : "a new amount starts the next gear, " + std::to_string(before.Gear + 1));
        }
    }
    if (type == Normal && !gears.empty() && gears.front()->Gear != 1) {
        Report(issues, file, gears.front()->Id, "Gear", "normal gears start at 1");
    }
}

void CheckWithdraw(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.withdraw.file;
    for (const auto& row : set.withdraw.rows) {
        if (row.CashOutType != Special && row.CashOutType != Normal && row.CashOutType != Sign &&
            row.CashOutType != CashTask) {
            Report(issues, file, row.Id, "CashOutType", "not a withdrawable type (1, 2, 5 or 6)");
        }
        if (row.CashOutMoneyDouble <= 0) Report(issues, file, row.Id, "CashOutMoneyDouble", "must be above 0");
        // Rounding matters because a product such as 0.29 * 100 can land just below 29 in binary
        // floating point, and a plain cast would cut it to 28.
        if (row.CashOutMoney != static_cast<int>(std::lround(row.CashOutMoneyDouble * 100))) {
            Report(issues, file, row.Id, "CashOutMoney", "must be CashOutMoneyDouble in hundredths of a yuan");
        }
        if (row.CashOutCoin < 0) Report(issues, file, row.Id, "CashOutCoin", "must not be negative");
        if (row.Status < 1 || row.Status > 4) Report(issues, file, row.Id, "Status", "must be 1 to 4");
        if (row.CashOutTypeName.empty()) Report(issues, file, row.Id, "CashOutTypeName", "empty");
    }
    // A row of an unknown type belongs to none of these tracks, so the loop above is what reports
    // it.
    for (int type : {Special, Normal, Sign, CashTask}) CheckGearTrack(set, type, issues);
    if (!set.vip.present) return;
    int allowance = 0;
    // The largest count of all rows, so the result does not depend on their order. With counts 0,
    // 1, 3 the table needs three special gears.
    for (const auto& row : set.vip.rows) allowance = std::max(allowance, row.SpecialDrawCount);
    auto specials = std::count_if(set.withdraw.rows.begin(), set.withdraw.rows.end(),
                                  [](const auto& row) { return row.CashOutType == Special; });
    if (specials < allowance) {
        Report(issues, file, std::nullopt, "CashOutType",
               "VIP allows " + std::to_string(allowance) + " special withdrawals a day but there are " +
                   std::to_string(specials) + " special gears");
    }
}

}  // namespace

// A table that did not load is skipped here. The withdrawal check also reads the VIP rows, and
// leaves out its allowance rule when they are absent.
void CheckAccounts(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    if (set.vip.present) CheckVip(set, issues);
    if (set.withdraw.present) CheckWithdraw(set, issues);
}

}  // namespace Velkgame::Tables::TableCheck
