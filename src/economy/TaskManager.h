// The daily and achievement game tasks: one progress entry per task row,
// counted from game events, moved from doing to waiting-for-submit at the
// target, reset daily by day of the year, chained through PreId, listed for
// the task screen and linked to the place where each can be progressed.
// Rewards are paid by the screens that submit.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "TaskEnums.h"
#include "TaskStoData.h"
#include "TaskTableDataItem.h"

namespace Velkgame::Economy {

// Where a task's go-to action leads.
enum class TaskJumpTarget {
    None,
    AutoMergePanel,
    MultipleOutputPanel,
    LuckyWheelUI,
    CashLotteryUI,
    NormalVideo,  // a reward video; the task screen stays open
};

class TaskManager {
public:
    static constexpr std::string_view TAG = "[TaskManager]";

    static TaskManager& Instance();

    // Loads the current user's record (or a new one), adds entries for new
    // task rows, rebuilds the condition map, runs the daily check and the
    // reference refreshes, which save.
    void LoadData();
    bool IsLoaded() const { return _data.has_value(); }
    void SaveData();
    // Starts the day's daily tasks anew when their day has passed; true when
    // any was started anew.
    bool DailyCheck();
    // Starts an entry afresh on the given day (day of the year and whole date).
    static void ResetTaskItem(TaskItemStoData& item, int dayOfYear, std::int32_t date);
    void AcceptTask(int taskId);
    void AcceptTask(const Records::TaskTableDataItem& td, TaskItemStoData& stoItem);

    void UpdateTaskCounterAccumulative(TaskCondTypeEnum condType, int val);
    void UpdateTaskCounterReference(TaskCondTypeEnum condType);
    // Both reference refreshes, the cat level first.
    void CheckReferenceTaskCounter();
    // The live value of a reference condition: the board's cat level or
    // cattery level, 0 while the board is not loaded.
    int GetTaskCounterReference(TaskCondTypeEnum condType) const;
    int GetTaskCounterNum(const Records::TaskTableDataItem& task) const;

    // Todo for an id without an entry.
    TaskStateEnum GetTaskState(int taskId) const;
    std::shared_ptr<const Records::TaskTableDataItem> GetTaskTableDataItem(int taskId) const;
    // Started tasks of that type: waiting first, then doing, then done;
    // ids ascending within each group.
    std::vector<int> GetTaskIdList(TaskMainTypeEnum taskType) const;
    bool HasTaskWaitForSubmit() const;
    bool HasTaskWaitForSubmit(int mainType) const;

    void SubmitTask(int taskId);
    // Accepts the first row, in table order, whose PreId is this task.
    void TryStartPostTask(const Records::TaskTableDataItem* currentTd);

    static TaskJumpTarget JumpTargetOf(TaskCondTypeEnum condType);
    void JumpDoing(int taskId);

    // The task ids of a condition, in table order (empty when none).
    const std::vector<int>& TaskIdsOf(TaskCondTypeEnum condType) const;

private:
    TaskManager() = default;

    TaskItemStoData* Entry(int taskId);
    const TaskItemStoData* Entry(int taskId) const;
    TaskStoData& Data();
    const TaskStoData& Data() const;
    void NotifyAndSave();

    std::optional<TaskStoData> _data;
    // Condition type -> its task ids in table order; in memory only.
    std::unordered_map<int, std::vector<int>> _condType2TaskIdDict;
};

}  // namespace Velkgame::Economy
