// CatManager: the two boosters' activations and daily counts, and the
// wild-cat counters.
#include "CatManager.h"
#include "GlobalParamManager.h"

namespace Velkgame::Cat {
namespace {

const Tables::GlobalParamManager& Params() { return Tables::GlobalParamManager::Instance(); }

}  // namespace

void CatManager::StartAutoMerge()
{
    // Adding to the time left extends a boost that still runs.
    _autoMergeTicker.Timer += static_cast<float>(Params().Automerge_Time_Sec());
    ++Data().AutoMergeNum;
    SaveData();
}

void CatManager::StartMultipleOutput()
{
    _multipleOutputTicker.Timer += static_cast<float>(Params().Multiple_Time_Sec());
    ++Data().MultipleOutputNum;
    SaveData();
}

bool CatManager::IsAutoMergeNumLeft() { return Data().AutoMergeNum < Params().Automerge_Count_Day(); }

int CatManager::AutoMergeLeftNum() { return Params().Automerge_Count_Day() - Data().AutoMergeNum; }

bool CatManager::IsMultipleOutputNumLeft() { return Data().MultipleOutputNum < Params().Multiple_Count_Day(); }

int CatManager::MultipleOutputLeftNum() { return Params().Multiple_Count_Day() - Data().MultipleOutputNum; }

bool CatManager::IsWildCatSlotLeft() { return Data().WildCatNum < Params().Wild_Num(); }

bool CatManager::IsWildCatMergeCounterEnough() { return Data().WildCatMergeCounter >= Params().Wild_Interval_Num(); }

std::optional<CatSlot> CatManager::CheckWildCatAfterMerge()
{
    if (!IsWildCatSlotLeft()) return std::nullopt;
    IncreaseWildCatMergeCounter();
    // A full board keeps the count; the wild cat waits for the next merge.
    if (IsPoolFull() || !IsWildCatMergeCounterEnough()) return std::nullopt;
    IncreaseWildCatNum();
    return CatSlot{AddNewCat(_wildCatId), _wildCatId};
}

void CatManager::IncreaseWildCatNum()
{
    CatStoData& data = Data();
    ++data.WildCatNum;
    data.WildCatMergeCounter = 0;
}

}  // namespace Velkgame::Cat
