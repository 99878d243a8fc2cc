// Cat kinds and special-cat weights: types, the one wild cat, merge levels,
// buy ranges, unlock awards, and prices and production rising with level.
#include <algorithm>
#include <map>
#include <set>
#include <string>

#include "validate/Checks.h"

namespace Velkgame::Tables::TableCheck {
namespace {

constexpr int NormalCat = 1;
constexpr int SpecialCat = 2;
constexpr int WildCat = 3;

// The empty test is needed because all_of is true for an empty range. "cat_01" passes; "Cat-1"
// fails on the capital and on the hyphen.
bool IsArtKey(const std::string& alias)
{
    return !alias.empty() && std::all_of(alias.begin(), alias.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// Requires exactly one wild cat whose level no normal cat merges into. mergeTargets holds levels,
// because MergeId names a Lv and not an Id.
void CheckWildCat(const TableSet& set, const std::set<int>& mergeTargets, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.cats.file;
    std::vector<const Records::CatTableDataItem*> wild;
    for (const auto& cat : set.cats.rows) {
        if (cat.CatType == WildCat) wild.push_back(&cat);
    }
    if (wild.empty()) Report(issues, file, std::nullopt, "CatType", "no wild cat (CatType 3)");
    if (wild.size() > 1) {
        // With several wild cats nothing tells which one is meant, so each of them gets the issue.
        for (const auto* cat : wild) {
            Report(issues, file, cat->Id, "CatType",
                   std::to_string(wild.size()) + " wild cats; exactly one is allowed");
        }
    }
    for (const auto* cat : wild) {
        if (mergeTargets.contains(cat->Lv)) {
            Report(issues, file, cat->Id, "Lv", "a merge yields this level, so it could yield the wild cat");
        }
    }
}

// Both bounds are cat Ids, despite their names: they are looked up with Find, and only the cat
// found there is compared by Lv.
void CheckBuyRange(const TableSet& set, const Records::CatTableDataItem& cat, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.cats.file;
    if (cat.BuyLevelMin < 1 || cat.BuyLevelMin > cat.BuyLevelMax) {
        Report(issues, file, cat.Id, "BuyLevelMin",
               "buy range " + std::to_string(cat.BuyLevelMin) + ".." + std::to_string(cat.BuyLevelMax) + " is empty");
        // A reversed or non-positive range offers nothing to walk, so the checks below would add
        // no information.
        return;
    }
    // The lower bound must exist, whereas gaps further up, the upper bound included, are accepted
    // by the loop.
    if (!set.cats.Find(cat.BuyLevelMin)) {
        Report(issues, file, cat.Id, "BuyLevelMin", "no cat " + std::to_string(cat.BuyLevelMin));
    }
    for (int id = cat.BuyLevelMin; id <= cat.BuyLevelMax; ++id) {
        const Records::CatTableDataItem* offered = set.cats.Find(id);
        if (!offered) continue;  // the offer walks over missing ids
        // Blames the bound nearest to the problem: in a range 3..6, trouble with cat 6 goes to
        // BuyLevelMax and trouble with 3, 4 or 5 to BuyLevelMin.
        std::string field = id == cat.BuyLevelMax ? "BuyLevelMax" : "BuyLevelMin";
        // The chain gives each offered cat at most one issue, the first that applies.
        if (offered->CatType != NormalCat) {
            Report(issues, file, cat.Id, field,
                   "the buy range offers cat " + std::to_string(id) + ", not a normal cat");
        } else if (offered->Lv > cat.Lv) {
            Report(issues, file, cat.Id, field, "the buy range offers cat " + std::to_string(id) + " above this level");
        } else if (offered->PriceGrowMaxCount < 1) {
            Report(issues, file, cat.Id, field,
                   "cat " + std::to_string(id) + " of the buy range has PriceGrowMaxCount below 1");
        }
    }
}

// The rules narrow by type as the function goes on: all known types share the first part, wild
// cats leave before the buy range, and special cats leave before the level and price rules. A new
// rule must therefore stand above or below the right return. `levels` must hold the Lv of every
// cat, since merges are looked up in it.
void CheckCatRow(const TableSet& set, const Records::CatTableDataItem& cat, const std::set<int>& levels,
                 std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.cats.file;
    if (cat.CatType != NormalCat && cat.CatType != SpecialCat && cat.CatType != WildCat) {
        Report(issues, file, cat.Id, "CatType", "must be 1, 2 or 3");
        // The later rules depend on the type, so an unknown one ends the row here.
        return;
    }
    if (cat.Name.empty()) Report(issues, file, cat.Id, "Name", "empty");
    if (!IsArtKey(cat.Alias))
        Report(issues, file, cat.Id, "Alias", "art key must be lower-case ascii: \"" + cat.Alias + "\"");
    // MergeId 0 stands for no merge and is exempt; any other value must be the Lv of some cat.
    if (cat.MergeId != 0 && !levels.contains(cat.MergeId)) {
        Report(issues, file, cat.Id, "MergeId", "no cat has Lv " + std::to_string(cat.MergeId));
    }
    // A normal cat of Lv 5 may merge into 6 or above; a MergeId of 5 or 4 is reported.
    if (cat.CatType == NormalCat && cat.MergeId != 0 && cat.MergeId <= cat.Lv) {
        Report(issues, file, cat.Id, "MergeId", "a merge must yield a higher level");
    }
    // Without the award table every reference would look broken, so both rules wait for it.
    if (set.awards.present) {
        if (cat.UpgradeRewardId != 0 && !set.awards.Find(cat.UpgradeRewardId)) {
            Report(issues, file, cat.Id, "UpgradeRewardId", "no award row " + std::to_string(cat.UpgradeRewardId));
        }
        if (cat.CatType == SpecialCat && cat.UpgradeRewardId == 0) {
            Report(issues, file, cat.Id, "UpgradeRewardId", "a special cat needs an unlock award");
        }
    }
    if (cat.CatType == WildCat) return;
    CheckBuyRange(set, cat, issues);
    if (cat.CatType != NormalCat) return;
    if (cat.Lv < 1) Report(issues, file, cat.Id, "Lv", "must be at least 1");
    if (cat.GoldPerSecend <= 0) Report(issues, file, cat.Id, "GoldPerSecend", "must be above 0");
    if (cat.BuyFisrtPrice <= 0) Report(issues, file, cat.Id, "BuyFisrtPrice", "must be above 0");
    if (cat.BuyGrowExp < 1)
        Report(issues, file, cat.Id, "BuyGrowExp", "below 1 makes cats cheaper with every purchase");
    // A first price of 100 allows selling for 0 up to, but not including, 100.
    if (cat.SellPrice < 0 || cat.SellPrice >= cat.BuyFisrtPrice) {
        Report(issues, file, cat.Id, "SellPrice",
               "must lie from 0 to below BuyFisrtPrice, or buying and selling makes fish");
    }
}

// Over the normal cats by level: each level pays more and costs more than
// the one below, and better cats have larger ids.
void CheckCurves(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    std::map<int, const Records::CatTableDataItem*> byLevel;  // the first normal cat of each level
    for (const auto& cat : set.cats.rows) {
        // emplace ignores a second normal cat of the same level, so only the first in table order
        // takes part in the comparison.
        if (cat.CatType == NormalCat) byLevel.emplace(cat.Lv, &cat);
    }
    const Records::CatTableDataItem* below = nullptr;
    for (const auto& [lv, cat] : byLevel) {
        // Neighbours are the levels that exist: with levels 1, 2 and 4, level 4 is compared with
        // level 2. All three comparisons are strict, so equal values are reported too.
        if (below) {
            if (cat->GoldPerSecend <= below->GoldPerSecend) {
                Report(issues, set.cats.file, cat->Id, "GoldPerSecend", "not above level " + std::to_string(below->Lv));
            }
            if (cat->BuyFisrtPrice <= below->BuyFisrtPrice) {
                Report(issues, set.cats.file, cat->Id, "BuyFisrtPrice", "not above level " + std::to_string(below->Lv));
            }
            if (cat->Id <= below->Id) {
                Report(issues, set.cats.file, cat->Id, "Id",
                       "a better cat needs a larger id than cat " + std::to_string(below->Id));
            }
        }
        below = cat;
    }
}

// Checks the link both ways: each weight row must name a special cat, and each special cat must
// have a weight row and a level that some merge yields.
void CheckTrans(const TableSet& set, const std::set<int>& mergeTargets, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.trans.file;
    std::set<int> withRow;
    for (const auto& row : set.trans.rows) {
        if (row.Weight < 0) Report(issues, file, row.Id, "Weight", "must not be negative");
        if (row.Des.empty()) Report(issues, file, row.Id, "Des", "empty unlock text");
        // insert reports false for an Index already seen, so the first row stays unreported and
        // each repeat gets the issue.
        if (!withRow.insert(row.Index).second) {
            Report(issues, file, row.Id, "Index", "cat " + std::to_string(row.Index) + " has an earlier row");
        }
        if (!set.cats.present) continue;
        const Records::CatTableDataItem* cat = set.cats.Find(row.Index);
        if (!cat) {
            Report(issues, file, row.Id, "Index", "no cat " + std::to_string(row.Index));
        } else if (cat->CatType != SpecialCat) {
            Report(issues, file, row.Id, "Index", "cat " + std::to_string(row.Index) + " is not a special cat");
        }
    }
    for (const auto& cat : set.cats.rows) {
        if (cat.CatType != SpecialCat) continue;
        if (set.trans.present && !withRow.contains(cat.Id)) {
            Report(issues, set.cats.file, cat.Id, "Id", "special cat without a row in " + set.trans.file);
        }
        // A special cat is reached by its level, so it is enough that some normal cat has this Lv
        // as its MergeId.
        if (!mergeTargets.contains(cat.Lv)) {
            Report(issues, set.cats.file, cat.Id, "Lv", "no merge yields this level, so the special cat is never won");
        }
    }
}

}  // namespace

// Both level sets must be complete before any row is checked, because a cat may merge into a level
// whose row comes later in the table.
void CheckCats(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    if (!set.cats.present) return;
    std::set<int> levels;
    std::set<int> mergeTargets;
    for (const auto& cat : set.cats.rows) {
        levels.insert(cat.Lv);
        // Only merges of normal cats count as a way to reach a level; MergeId on special or wild
        // cats adds nothing here.
        if (cat.CatType == NormalCat && cat.MergeId != 0) mergeTargets.insert(cat.MergeId);
    }
    for (const auto& cat : set.cats.rows) CheckCatRow(set, cat, levels, issues);
    CheckWildCat(set, mergeTargets, issues);
    CheckCurves(set, issues);
    CheckTrans(set, mergeTargets, issues);
}

}  // namespace Velkgame::Tables::TableCheck
