// Game tasks: known types and conditions, daily tasks on daily counters,
// rewards, and PreId chains that exist, keep their condition, start only
// one follow-up and never loop.
#include <set>
#include <string>
#include <unordered_map>

#include "validate/Checks.h"

namespace Velkgame::Tables::TableCheck {
namespace {

constexpr int DailyTask = 1;
constexpr int AchievementTask = 2;

// Ranges include both ends, so 1012 is known while 1013 and 2000 are not. A new condition has to
// be added here, or its tasks are reported.
bool IsKnownCondition(int cond)
{
    return (cond >= 1001 && cond <= 1012) || (cond >= 2001 && cond <= 2010) || cond == 3001 || cond == 3002;
}
// Covers the whole block 1000-1999, wider than the known 1001-1012. CheckRow asks after
// IsKnownCondition has passed, but CheckChains asks directly, so there an unknown 1013 still
// counts as daily.
bool IsDailyCondition(int cond) { return cond >= 1000 && cond < 2000; }

void CheckRow(const TableSet& set, const Records::TaskTableDataItem& task, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.tasks.file;
    if (task.TaskType != DailyTask && task.TaskType != AchievementTask) {
        Report(issues, file, task.Id, "TaskType", "game tasks are daily (1) or achievements (2)");
    }
    if (!IsKnownCondition(task.CondType)) {
        Report(issues, file, task.Id, "CondType", "unknown condition " + std::to_string(task.CondType));
    } else if ((task.TaskType == DailyTask) != IsDailyCondition(task.CondType)) {
        // Reached when just one of task type and condition is daily: type 1 with 2003, or type 2
        // with 1005. Type 3 with 2003 passes here, as its TaskType finding is already made.
        Report(issues, file, task.Id, "CondType",
               task.TaskType == DailyTask
                   ? "a daily task needs a daily counter (1001-1012)"
                   : "a daily counter (1001-1012) restarts every day; achievements need 2xxx or 3xxx");
    }
    if (task.CondValue < 1) Report(issues, file, task.Id, "CondValue", "must be at least 1");
    if (task.AwardType != 1 && task.AwardType != 2) Report(issues, file, task.Id, "AwardType", "must be 1 or 2");
    if (task.AwardNum <= 0) Report(issues, file, task.Id, "AwardNum", "must be above 0");
    if (task.Des.empty()) Report(issues, file, task.Id, "Des", "empty");
}

void CheckChains(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    const std::string& file = set.tasks.file;
    std::unordered_map<int, int> firstFollowUp;  // pre-task id -> the follow-up that starts
    for (const auto& task : set.tasks.rows) {
        if (task.PreId <= 0) continue;
        // Daily rows leave here, so they never take a place in firstFollowUp.
        if (IsDailyCondition(task.CondType)) {
            Report(issues, file, task.Id, "PreId", "a daily task starts every day whatever its PreId");
            continue;
        }
        const Records::TaskTableDataItem* pre = set.tasks.Find(task.PreId);
        if (!pre) {
            Report(issues, file, task.Id, "PreId", "no task " + std::to_string(task.PreId));
            continue;
        }
        // Thresholds are compared only within one condition. After a pre-task with CondValue 10 a
        // follow-up needs 11 or more; 10 is reported.
        if (pre->CondType != task.CondType) {
            Report(issues, file, task.Id, "PreId", "task " + std::to_string(pre->Id) + " counts another condition");
        } else if (task.CondValue <= pre->CondValue) {
            Report(issues, file, task.Id, "CondValue", "not above task " + std::to_string(pre->Id) + " before it");
        }
        // emplace keeps an existing entry, so the earlier row holds the place: if tasks 5 and 7
        // both have PreId 3, in that order, 7 is reported and the message names 5.
        auto [first, inserted] = firstFollowUp.emplace(task.PreId, task.Id);
        if (!inserted) {
            Report(issues, file, task.Id, "PreId",
                   "task " + std::to_string(first->second) + " already follows task " + std::to_string(task.PreId) +
                       "; this one never starts");
        }
    }
    // Walks back from every row, daily ones too, with a fresh set. If 1 names 2, 2 names 3 and 3
    // names 2, the walk from 1 meets 2 again, so task 1 is reported though it lies outside the
    // loop.
    for (const auto& task : set.tasks.rows) {
        std::set<int> seen{task.Id};
        for (const Records::TaskTableDataItem* at = &task; at->PreId > 0;) {
            at = set.tasks.Find(at->PreId);
            // A missing pre-task ends the walk quietly; the first pass has already reported the
            // row that names it.
            if (!at) break;
            if (!seen.insert(at->Id).second) {
                Report(issues, file, task.Id, "PreId", "the chain of pre-tasks loops, so it never starts");
                break;
            }
        }
    }
}

}  // namespace

void CheckTasks(const TableSet& set, std::vector<Records::TableIssue>& issues)
{
    if (!set.tasks.present) return;
    for (const auto& task : set.tasks.rows) CheckRow(set, task, issues);
    CheckChains(set, issues);
}

}  // namespace Velkgame::Tables::TableCheck
