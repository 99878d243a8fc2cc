#include "TaskManager.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

#include "CatManager.h"
#include "ClientRecordStore.h"
#include "Clock.h"
#include "EconomyScreens.h"
#include "SdkManager.h"
#include "StaticState.h"
#include "StatisticUtils.h"
#include "events/CoreEvents.h"
#include "log/ZLog.h"
#include "storage/CurrentUser.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"
#include "tablestore/TableManager.h"
#include "timer/TimerStorageData.h"

namespace Velkgame::Economy {
namespace {

std::string Key(int taskId) { return std::to_string(taskId); }

// The whole key must be a number that fits an int: "12" gives 12, while "12a", an empty key or an
// overflowing one gives nullopt.
std::optional<int> ParseId(const std::string& key)
{
    int id = 0;
    const char* end = key.data() + key.size();
    auto [ptr, ec] = std::from_chars(key.data(), end, id);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return id;
}

const Core::TableDict<Records::TaskTableDataItem>& TaskRows()
{
    return Core::TableManager::GetTableDict<Records::TaskTableDataItem>();
}

}  // namespace

TaskManager& TaskManager::Instance()
{
    static std::unique_ptr<TaskManager> s_instance;
    if (!s_instance) {
        s_instance.reset(new TaskManager());
        // Registered once, although the instance may be dropped and rebuilt many times. A rebuilt
        // manager has no record until LoadData runs again.
        [[maybe_unused]] static const bool registered =
            (Engine::StaticState::Register([] { s_instance.reset(); }), true);
    }
    return *s_instance;
}

// Entry, SaveData and the list queries come through here, so using them before LoadData throws
// instead of working on an empty record.
TaskStoData& TaskManager::Data()
{
    if (!_data) throw std::logic_error("TaskManager used before LoadData()");
    return *_data;
}

const TaskStoData& TaskManager::Data() const { return const_cast<TaskManager*>(this)->Data(); }

// The result points into the stored record, so writing through it changes what the next save
// stores. Null means that the task has no entry.
TaskItemStoData* TaskManager::Entry(int taskId)
{
    auto found = Data().Dict.find(Key(taskId));
    return found == Data().Dict.end() ? nullptr : &found->second;
}

const TaskItemStoData* TaskManager::Entry(int taskId) const { return const_cast<TaskManager*>(this)->Entry(taskId); }

namespace {

// The game's last stored frame (the timer record's), or now without one.
Engine::Ticks LastStoredFrame()
{
    const auto timer =
        Core::StorageManager::LoadLocalDefault<Core::TimerStorageData>(Core::CurrentUser::Id(),
                                                                       Core::LocalStorageKeys::TimerPrefKey);
    return timer && timer->LastTicks > 0 ? timer->LastTicks : Engine::Clock::Now();
}

// The whole date (days since 0001-01-01) of an entry written before dates
// were kept, which has only its day of the year: the latest date with that
// day on or before `latest`, the last stored frame. From it the entry
// resets at the next change of date, also exactly a year later.
std::int32_t DateOfOldEntry(int dayOfYear, Engine::Ticks latest)
{
    const int year = Engine::FromTicks(latest).year;
    // Day 366 exists only in leap years, at most eight years apart.
    for (int y = year; y > year - 9 && y >= 1; --y) {
        const Engine::Ticks date = Engine::ToTicks({y, 1, 1}) + (dayOfYear - 1) * Engine::TicksPerDay;
        // The day-of-year test rejects day 366 of a common year, which lands on 1 January of the
        // next. With a last frame in March 2023, day 366 fails for 2023, 2022 and 2021 and matches
        // 31 December 2020.
        if (date <= latest && Engine::DayOfYearOf(date) == dayOfYear)
            return static_cast<std::int32_t>(date / Engine::TicksPerDay);
    }
    // With 0 the entry stays undated, and DailyCheck compares its day of the year alone.
    return 0;
}

}  // namespace

void TaskManager::LoadData()
{
    _data = ClientRecordStore::Load<TaskStoData>(Core::LocalStorageKeys::TaskStoKey);
    if (!_data) _data = TaskStoData{};
    std::optional<Engine::Ticks> latest;
    for (auto& [key, entry] : _data->Dict) {
        // Skips entries that already have a date and those never started, whose day of the year is
        // 0.
        if (entry.Day != 0 || entry.DayOfYear <= 0) continue;
        // The timer record is read at most once per load, and only if an old entry needs it.
        if (!latest) latest = LastStoredFrame();
        entry.Day = DateOfOldEntry(entry.DayOfYear, *latest);
    }
    // Built afresh at every load: the manager outlives a log-out, and a map
    // kept from the previous load would list every task twice and count
    // every event twice.
    _condType2TaskIdDict.clear();
    for (const auto& row : TaskRows()) {
        // Keeps an existing entry untouched and adds a default one for a row new to the table.
        _data->Dict.try_emplace(Key(row->Id));
        _condType2TaskIdDict[row->CondType].push_back(row->Id);
    }
    // Has to precede the reference updates: they move only Doing entries to Wait, so a task
    // started here with its target already met is recognised in the same load. Their saves also
    // store what this check changed.
    DailyCheck();
    UpdateTaskCounterReference(TaskCondTypeEnum::L_T_CatLevel);
    UpdateTaskCounterReference(TaskCondTypeEnum::L_T_CatteryLevel);
}

void TaskManager::SaveData() { ClientRecordStore::Save(Core::LocalStorageKeys::TaskStoKey, Data()); }

void TaskManager::NotifyAndSave()
{
    Core::GameTaskUpdateEvent::NotifyEvent();
    SaveData();
}

// Changes entries without saving or announcing them; LoadData and InPlayDayChange::Check run the
// reference counters afterwards, which do both. The result is true only when a daily task was
// reset, not when an achievement was merely started.
bool TaskManager::DailyCheck()
{
    const Engine::Ticks now = Engine::Clock::Now();
    const int today = Engine::DayOfYearOf(now);
    const auto todayDate = static_cast<std::int32_t>(now / Engine::TicksPerDay);
    bool newDay = false;
    for (const auto& row : TaskRows()) {
        TaskItemStoData* entry = Entry(row->Id);
        if (!entry) continue;
        // A daily entry is due on another date, also one exactly a year on.
        const bool otherDate = entry->DayOfYear != today || (entry->Day != 0 && entry->Day != todayDate);
        // An achievement is due only while its day of the year is 0. The reset stamps that day, so
        // its progress survives later day changes.
        const bool due =
            row->TaskType == static_cast<int>(TaskMainTypeEnum::Game_Daily)
                ? otherDate
                : row->TaskType == static_cast<int>(TaskMainTypeEnum::Game_Achievement) && entry->DayOfYear == 0;
        if (!due) continue;
        newDay = newDay || row->TaskType == static_cast<int>(TaskMainTypeEnum::Game_Daily);
        ResetTaskItem(*entry, today, todayDate);
        AcceptTask(*row, *entry);
    }
    return newDay;
}

void TaskManager::ResetTaskItem(TaskItemStoData& item, int dayOfYear, std::int32_t date)
{
    item.DayOfYear = dayOfYear;
    item.Day = date;
    item.Num = 0;
    item.State = static_cast<int>(TaskStateEnum::Todo);
}

void TaskManager::AcceptTask(int taskId)
{
    std::shared_ptr<const Records::TaskTableDataItem> td = GetTaskTableDataItem(taskId);
    TaskItemStoData* entry = td ? Entry(taskId) : nullptr;
    if (!td || !entry) {
        Core::ZLog::E(TAG, "AcceptTask; td==null; taskId == " + std::to_string(taskId));
        return;
    }
    AcceptTask(*td, *entry);
}

// Starts a task if its conditions allow. Daily conditions start from zero whatever their PreId,
// and a task without a pre-task starts with the count it has. Others keep their present state
// until the pre-task is Done, then inherit its count.
void TaskManager::AcceptTask(const Records::TaskTableDataItem& td, TaskItemStoData& stoItem)
{
    if (IsTaskCondTypeDaily(td.CondType)) {
        stoItem.Num = 0;
        stoItem.State = static_cast<int>(TaskStateEnum::Doing);
        return;
    }
    if (td.PreId <= 0) {
        stoItem.State = static_cast<int>(TaskStateEnum::Doing);
        return;
    }
    if (IsTaskCondTypeReference(td.CondType)) {
        stoItem.Num = GetTaskCounterReference(static_cast<TaskCondTypeEnum>(td.CondType));
    }
    const TaskItemStoData* preEntry = Entry(td.PreId);
    // TryStartPostTask calls again once the pre-task has been submitted, so returning here only
    // postpones the start.
    if (!preEntry || preEntry->State != static_cast<int>(TaskStateEnum::Done)) return;
    std::shared_ptr<const Records::TaskTableDataItem> preTd = GetTaskTableDataItem(td.PreId);
    // A count can be carried over only between tasks that measure the same thing; on a mismatch
    // the task is not started.
    if (!preTd || preTd->CondType != td.CondType) {
        Core::ZLog::E(TAG, "出现任务线前后类型不一致的情况");
        return;
    }
    // The chain carries the pre-task's count over.
    stoItem.Num = preEntry->Num;
    // A carried count may already meet the target. With 12 carried over, a target of 10 goes
    // straight to Wait, while a target of 20 continues in Doing from 12.
    stoItem.State = static_cast<int>(stoItem.Num < td.CondValue ? TaskStateEnum::Doing : TaskStateEnum::Wait);
}

const std::vector<int>& TaskManager::TaskIdsOf(TaskCondTypeEnum condType) const
{
    // Lets the function return a reference even for a condition type that no task uses.
    static const std::vector<int> none;
    auto found = _condType2TaskIdDict.find(static_cast<int>(condType));
    return found == _condType2TaskIdDict.end() ? none : found->second;
}

void TaskManager::UpdateTaskCounterAccumulative(TaskCondTypeEnum condType, int val)
{
    // Reference counts mirror a live value, so adding a reported amount to them would corrupt
    // them.
    if (IsTaskCondTypeReference(static_cast<int>(condType))) return;
    const std::vector<int>& ids = TaskIdsOf(condType);
    if (ids.empty()) return;
    for (int id : ids) {
        TaskItemStoData* entry = Entry(id);
        if (!entry) continue;
        // Entries count on in every state, so a chained task waiting for
        // its pre-task keeps its own count.
        entry->Num += val;
        std::shared_ptr<const Records::TaskTableDataItem> td = GetTaskTableDataItem(id);
        if (!td) {
            Core::ZLog::E(TAG, "UpdateTaskCounterAccumulative; 空表; taskId=" + std::to_string(id));
            continue;
        }
        if (entry->Num >= td->CondValue && entry->State == static_cast<int>(TaskStateEnum::Doing)) {
            entry->State = static_cast<int>(TaskStateEnum::Wait);
        }
    }
    // Runs once after the loop, so listeners see all tasks of this condition updated and the
    // record is written a single time.
    NotifyAndSave();
}

void TaskManager::UpdateTaskCounterReference(TaskCondTypeEnum condType)
{
    if (!IsTaskCondTypeReference(static_cast<int>(condType))) return;
    const int value = GetTaskCounterReference(condType);
    for (int id : TaskIdsOf(condType)) {
        TaskItemStoData* entry = Entry(id);
        if (!entry) continue;
        // Overwrites instead of adding, so the count can also fall. A task already in Wait stays
        // there, since the state is only ever moved forward here.
        entry->Num = value;
        std::shared_ptr<const Records::TaskTableDataItem> td = GetTaskTableDataItem(id);
        if (!td) {
            Core::ZLog::E(TAG, "UpdateTaskCounterReference; 空表; taskId=" + std::to_string(id));
            continue;
        }
        if (entry->State == static_cast<int>(TaskStateEnum::Doing) && entry->Num >= td->CondValue) {
            entry->State = static_cast<int>(TaskStateEnum::Wait);
        }
    }
    NotifyAndSave();
}

void TaskManager::CheckReferenceTaskCounter()
{
    UpdateTaskCounterReference(TaskCondTypeEnum::L_T_CatLevel);
    UpdateTaskCounterReference(TaskCondTypeEnum::L_T_CatteryLevel);
}

int TaskManager::GetTaskCounterReference(TaskCondTypeEnum condType) const
{
    // Only these two conditions have a live source; any other value yields 0.
    if (condType != TaskCondTypeEnum::L_T_CatLevel && condType != TaskCondTypeEnum::L_T_CatteryLevel) return 0;
    Cat::CatManager& cats = Cat::CatManager::Instance();
    // While the cats are not loaded the level reads as 0, so a call made later, such as
    // CheckReferenceTaskCounter, is what copies the real one.
    if (!cats.IsLoaded()) return 0;
    return condType == TaskCondTypeEnum::L_T_CatLevel ? cats.CatLevel() : cats.CatteryLevel();
}

// Reference tasks answer with the live value, which may be ahead of the count stored at the last
// update.
int TaskManager::GetTaskCounterNum(const Records::TaskTableDataItem& task) const
{
    if (IsTaskCondTypeReference(task.CondType)) {
        return GetTaskCounterReference(static_cast<TaskCondTypeEnum>(task.CondType));
    }
    const TaskItemStoData* entry = Entry(task.Id);
    return entry ? entry->Num : 0;
}

TaskStateEnum TaskManager::GetTaskState(int taskId) const
{
    const TaskItemStoData* entry = Entry(taskId);
    return entry ? static_cast<TaskStateEnum>(entry->State) : TaskStateEnum::Todo;
}

std::shared_ptr<const Records::TaskTableDataItem> TaskManager::GetTaskTableDataItem(int taskId) const
{
    return Core::TableManager::GetTableItem<Records::TaskTableDataItem>(taskId);
}

std::vector<int> TaskManager::GetTaskIdList(TaskMainTypeEnum taskType) const
{
    std::vector<int> ids;
    for (const auto& [key, entry] : Data().Dict) {
        std::optional<int> id = ParseId(key);
        std::shared_ptr<const Records::TaskTableDataItem> td = id ? GetTaskTableDataItem(*id) : nullptr;
        if (!td) {
            Core::ZLog::E(TAG, "Data中存在空表; taskId=" + key);
            continue;
        }
        if (td->TaskType == static_cast<int>(taskType) && entry.State != static_cast<int>(TaskStateEnum::Todo)) {
            ids.push_back(*id);
        }
    }
    // State mod 3 ranks Wait (2) before Doing (1) before Done (3 -> 0).
    std::sort(ids.begin(), ids.end(), [this](int a, int b) {
        const int rankA = static_cast<int>(GetTaskState(a)) % 3;
        const int rankB = static_cast<int>(GetTaskState(b)) % 3;
        if (rankA != rankB) return rankA > rankB;
        // Equal ranks compare ids as numbers, so 2 comes before 10, which the text keys would
        // order the other way round.
        return a < b;
    });
    return ids;
}

bool TaskManager::HasTaskWaitForSubmit() const
{
    // Looks at states alone, so an entry whose table row is gone still counts here, unlike in the
    // overload that takes a kind.
    return std::any_of(Data().Dict.begin(), Data().Dict.end(),
                       [](const auto& pair) { return pair.second.State == static_cast<int>(TaskStateEnum::Wait); });
}

bool TaskManager::HasTaskWaitForSubmit(int mainType) const
{
    for (const auto& [key, entry] : Data().Dict) {
        // The cheap state test comes first, so keys are parsed and rows looked up only for waiting
        // entries.
        if (entry.State != static_cast<int>(TaskStateEnum::Wait)) continue;
        std::optional<int> id = ParseId(key);
        std::shared_ptr<const Records::TaskTableDataItem> td = id ? GetTaskTableDataItem(*id) : nullptr;
        if (td && td->TaskType == mainType) return true;
    }
    return false;
}

void TaskManager::SubmitTask(int taskId)
{
    // Only Wait can be submitted, so a second submit of the same task is refused and cannot start
    // the follow-up twice.
    TaskItemStoData* entry = Entry(taskId);
    if (!entry || entry->State != static_cast<int>(TaskStateEnum::Wait)) {
        Core::ZLog::E(TAG, "任务没有完成,无法提交. taskId=" + std::to_string(taskId));
        return;
    }
    // Must be set before the follow-up is started, because AcceptTask checks that the pre-task is
    // Done and would otherwise leave the next task waiting.
    entry->State = static_cast<int>(TaskStateEnum::Done);
    TryStartPostTask(GetTaskTableDataItem(taskId).get());
    NotifyAndSave();
}

// Finds the row that names the submitted task as its pre-task. The search ends at the first match,
// so a chain continues with one task and does not branch.
void TaskManager::TryStartPostTask(const Records::TaskTableDataItem* currentTd)
{
    if (!currentTd) {
        Core::ZLog::E(TAG, "TryStartPostTask; currentTd==null");
        return;
    }
    for (const auto& row : TaskRows()) {
        if (row->PreId != currentTd->Id) continue;
        if (TaskItemStoData* entry = Entry(row->Id)) AcceptTask(*row, *entry);
        return;
    }
}

// The D_ and L_ conditions of one activity share a target. Conditions without a screen of their
// own, such as D_Login or D_BuyCat, fall to None.
TaskJumpTarget TaskManager::JumpTargetOf(TaskCondTypeEnum condType)
{
    switch (condType) {
    case TaskCondTypeEnum::D_AutoMerge:
    case TaskCondTypeEnum::L_AutoMerge: return TaskJumpTarget::AutoMergePanel;
    case TaskCondTypeEnum::D_MultiplyOutput:
    case TaskCondTypeEnum::L_MultipleOutput: return TaskJumpTarget::MultipleOutputPanel;
    case TaskCondTypeEnum::D_LuckyWheel:
    case TaskCondTypeEnum::L_LuckyWheel: return TaskJumpTarget::LuckyWheelUI;
    case TaskCondTypeEnum::D_CashLottery:
    case TaskCondTypeEnum::L_CashLottery: return TaskJumpTarget::CashLotteryUI;
    case TaskCondTypeEnum::D_VideoNum:
    case TaskCondTypeEnum::L_VideoNum: return TaskJumpTarget::NormalVideo;
    default: return TaskJumpTarget::None;
    }
}

void TaskManager::JumpDoing(int taskId)
{
    std::shared_ptr<const Records::TaskTableDataItem> td = GetTaskTableDataItem(taskId);
    if (!td) return;
    switch (JumpTargetOf(static_cast<TaskCondTypeEnum>(td->CondType))) {
    case TaskJumpTarget::AutoMergePanel: EconomyScreens::OpenAutoMergePanel(); break;
    case TaskJumpTarget::MultipleOutputPanel: EconomyScreens::OpenMultipleOutputPanel(); break;
    case TaskJumpTarget::LuckyWheelUI: EconomyScreens::OpenLuckyWheelUI(); break;
    case TaskJumpTarget::CashLotteryUI: EconomyScreens::OpenCashLotteryUI(); break;
    case TaskJumpTarget::NormalVideo:
        // The video is watched over the task screen, which stays open.
        Host::SdkManager::PlayNormalVideoAd(Host::StatisticUtils::VideoLocation::NormalTaskUI);
        // Returns instead of breaking, which skips the close call after the switch.
        return;
    case TaskJumpTarget::None: Core::ZLog::D(TAG, "JumpDoing; 余下的都是无需跳转的"); break;
    }
    // Also reached for None, so a task with no jump target still closes the task screen.
    EconomyScreens::CloseGameTaskUI();
}

}  // namespace Velkgame::Economy
