#include "validate/TableValidator.h"

#include "validate/Checks.h"

namespace Velkgame::Tables {

std::vector<Records::TableIssue> TableValidator::Validate(const std::filesystem::path& dir)
{
    std::vector<Records::TableIssue> issues;
    TableCheck::TableSet set = TableCheck::LoadTableSet(dir, issues);
    TableCheck::CheckCats(set, issues);
    TableCheck::CheckCattery(set, issues);
    TableCheck::CheckRewards(set, issues);
    TableCheck::CheckTasks(set, issues);
    TableCheck::CheckAccounts(set, issues);
    TableCheck::CheckTexts(set, issues);
    return issues;
}

int RunTableCheck(const std::filesystem::path& dir, std::ostream& out)
{
    std::vector<Records::TableIssue> issues = TableValidator::Validate(dir);
    for (const Records::TableIssue& issue : issues) out << issue.ToString() << '\n';
    return issues.empty() ? 0 : 1;
}

}  // namespace Velkgame::Tables
