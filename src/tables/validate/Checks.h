// The validator's checks, one function per group of tables. Each appends
// its findings; a check that refers into a missing table skips that part.
#pragma once

#include <vector>

#include "validate/TableSet.h"

namespace Velkgame::Tables::TableCheck {

void CheckCats(const TableSet& set, std::vector<Records::TableIssue>& issues);     // TableCat, TableTrans
void CheckCattery(const TableSet& set, std::vector<Records::TableIssue>& issues);  // TableCattery
void CheckRewards(const TableSet& set,
                  std::vector<Records::TableIssue>& issues);                     // TableAward, TableWheel, TableGlobal
void CheckTasks(const TableSet& set, std::vector<Records::TableIssue>& issues);  // TableTask
void CheckAccounts(const TableSet& set, std::vector<Records::TableIssue>& issues);  // TableVipGrade, TableWithdraw
void CheckTexts(const TableSet& set, std::vector<Records::TableIssue>& issues);     // TableHelp, TableFakeRankName
// The English string file against the shown table texts and the source
// strings; a warning when the string files are not loaded.
void CheckTranslations(const TableSet& set, std::vector<Records::TableIssue>& issues,
                       std::vector<Records::TableIssue>& warnings);

// Not faults, but what a designer wants to know: prizes the wheel or the
// lottery shows that no one can win (weight 0).
void WarnUnwinnablePrizes(const TableSet& set, std::vector<Records::TableIssue>& warnings);  // TableWheel

}  // namespace Velkgame::Tables::TableCheck
