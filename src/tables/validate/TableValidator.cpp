/*
 * Runs the whole table check and prints its outcome. Check loads the tables, passes the set
 * through the checks, then adds line numbers and totals; Validate keeps just the findings, and
 * RunTableCheck prints the result and turns it into an exit code. Loading has to come first
 * because the checks read the loaded set, and line numbers after the checks because they are
 * filled into findings already made.
 */
#include "validate/TableValidator.h"

#include "validate/Checks.h"
#include "validate/IssueLines.h"

namespace Velkgame::Tables {
namespace {

// Counts the rows that could be read, so a present but empty table adds one file and no rows.
template <typename T>
void Count(const TableCheck::LoadedTable<T>& table, TableCheckResult& result)
{
    if (!table.present) return;
    ++result.files;
    result.rows += table.rows.size();
}

}  // namespace

TableCheckResult TableValidator::Check(const std::filesystem::path& dir)
{
    TableCheckResult result;
    std::vector<Records::TableIssue>& issues = result.findings;
    TableCheck::TableSet set = TableCheck::LoadTableSet(dir, issues);
    TableCheck::CheckCats(set, issues);
    TableCheck::CheckCattery(set, issues);
    TableCheck::CheckRewards(set, issues);
    TableCheck::CheckTasks(set, issues);
    TableCheck::CheckAccounts(set, issues);
    TableCheck::CheckTexts(set, issues);
    TableCheck::CheckTranslations(set, issues, result.warnings);
    TableCheck::WarnUnwinnablePrizes(set, result.warnings);
    // One call takes all findings together, since its count of repeated Ids lasts only for that
    // call.
    TableCheck::AddLines(dir, result.findings);
    TableCheck::AddLines(dir, result.warnings);
    Count(set.cats, result);
    Count(set.cattery, result);
    Count(set.trans, result);
    Count(set.awards, result);
    Count(set.globals, result);
    Count(set.help, result);
    Count(set.tasks, result);
    Count(set.vip, result);
    Count(set.wheel, result);
    Count(set.withdraw, result);
    Count(set.rankNames, result);
    return result;
}

std::vector<Records::TableIssue> TableValidator::Validate(const std::filesystem::path& dir)
{
    return Check(dir).findings;
}

int RunTableCheck(const std::filesystem::path& dir, std::ostream& out,
                  const std::vector<Records::TableIssue>& moreWarnings)
{
    TableCheckResult result = TableValidator::Check(dir);
    // AddLines writes into its list, so the caller's const warnings are copied first.
    std::vector<Records::TableIssue> more = moreWarnings;
    TableCheck::AddLines(dir, more);
    result.warnings.insert(result.warnings.end(), more.begin(), more.end());
    for (const Records::TableIssue& issue : result.findings) out << issue.ToString() << '\n';
    for (const Records::TableIssue& issue : result.warnings) out << "warning: " << issue.ToString() << '\n';
    // Warnings do not matter here: three warnings and no finding still print the OK line and
    // return 0.
    if (!result.findings.empty()) return 1;
    out << "tables OK: " << result.files << " files, " << result.rows << " rows\n";
    return 0;
}

}  // namespace Velkgame::Tables
