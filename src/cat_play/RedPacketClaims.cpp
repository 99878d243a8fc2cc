/*
 * Receive checks IsClaimable, marks the packet as taken in the store its type belongs to, then
 * grants the claim's red points, all inside one storage batch whose Commit decides the answer. The
 * mark is the lucky store's count, the task's state or a cat's award counter. DrawAwardNum and
 * TaskAwardNum only work out amounts; Receive pays the number the claim carries, so the caller
 * settles it first.
 */
#include "RedPacketClaims.h"

#include <cmath>
#include <string>

#include "AwardUtils.h"
#include "CatManager.h"
#include "ClientDataManager.h"
#include "Random.h"
#include "RedPointGrants.h"
#include "StatisticUtils.h"
#include "TaskManager.h"
#include "log/ZLog.h"
#include "storage/StorageManager.h"

namespace Velkgame::CatPlay {
namespace {

constexpr std::string_view TAG = "[RpAwardUI]";

// The types whose mark is a cat's award counter. Receive's switch lists the same three, so the two
// must change together.
bool CountsByCat(RedPacketClaims::Type type)
{
    using T = RedPacketClaims::Type;
    return type == T::LevelUp || type == T::NormalGallery || type == T::SpecialCat;
}

}  // namespace

bool RedPacketClaims::IsClaimable(Type type, int catId, int taskId)
{
    if (type == Type::Lucky) return Economy::ClientDataManager::LuckyRpManager().HasNum(1);
    if (type == Type::TaskSubmit)
        return Economy::TaskManager::Instance().GetTaskState(taskId) == Economy::TaskStateEnum::Wait;
    if (CountsByCat(type)) return !Cat::CatManager::Instance().IsSpecialUnlockAwardReceived(catId);
    return true;
}

int RedPacketClaims::DrawAwardNum(int awardId)
{
    const auto award = Tables::AwardUtils::GetAwardTableDataItem(awardId);
    if (!award) {
        Core::ZLog::E(TAG, "awardTd == null; id=" + std::to_string(awardId));
        return 0;
    }
    // Any fraction of the draw is cut off, not rounded: 7.9 becomes 7.
    return static_cast<int>(std::trunc(Engine::Random::Range(award->AwardMin, award->AwardMax)));
}

int RedPacketClaims::TaskAwardNum(int taskId)
{
    const auto task = Economy::TaskManager::Instance().GetTaskTableDataItem(taskId);
    return task ? static_cast<int>(task->AwardNum) : 0;
}

bool RedPacketClaims::Receive(const Claim& claim)
{
    // Checked before the batch opens, so a refused claim writes nothing.
    if (!IsClaimable(claim.type, claim.catId, claim.taskId)) {
        Core::ZLog::W(TAG, "Receive; already received; type=" + std::to_string(static_cast<int>(claim.type)));
        return false;
    }
    // What marks the packet taken and the red points it pays are written together.
    Core::StorageManager::WriteBatch batch;
    switch (claim.type) {
    case Type::Lucky:
        Economy::ClientDataManager::LuckyRpManager().DecreaseNum(1);
        Economy::TaskManager::Instance().UpdateTaskCounterAccumulative(Economy::TaskCondTypeEnum::D_LuckyRP, 1);
        break;
    case Type::TaskSubmit:
        Economy::TaskManager::Instance().SubmitTask(claim.taskId);
        // A task without a table row is still submitted and paid; only the report is skipped.
        if (const auto task = Economy::TaskManager::Instance().GetTaskTableDataItem(claim.taskId)) {
            Host::StatisticUtils::ReportGameTask(task->TaskType, task->Id);
        }
        break;
    case Type::LevelUp:
    case Type::NormalGallery:
    case Type::SpecialCat:
        Cat::CatManager::Instance().IncreaseAwardReceivedNum(claim.catId);
        // Written now: a counter kept only in memory until some later board
        // change would let the packet be taken again after a restart.
        Cat::CatManager::Instance().SaveData();
        break;
    case Type::None: break;
    }
    Economy::RedPointGrants::FakeRequestRedPoint(static_cast<float>(claim.awardNum));
    // A claim whose records did not reach the disk is undone: not paid.
    return batch.Commit();
}

}  // namespace Velkgame::CatPlay
