// CatManager: the singleton, the record's load and save, and the board
// itself (adding, removing, pairing and merging cats, the best cat).
#include "CatManager.h"

#include <algorithm>
#include <stdexcept>

#include "Clock.h"
#include "GlobalParamManager.h"
#include "StaticState.h"
#include "log/ZLog.h"
#include "pool/Extensions.h"
#include "startup/Startup.h"
#include "storage/CurrentUser.h"
#include "storage/LocalStorageKeys.h"
#include "storage/StorageManager.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Cat {

using Core::TableManager;
using Core::ZLog;
using Records::CatTableDataItem;
using Records::CatteryTableDataItem;
using Records::TransTableDataItem;

namespace {

constexpr int NormalCatType = 1;
constexpr int SpecialCatType = 2;
constexpr int WildCatType = 3;

std::unique_ptr<CatManager>& InstanceSlot()
{
    static std::unique_ptr<CatManager> instance;
    return instance;
}

bool ByIdAscending(const CatManager::CatRow& a, const CatManager::CatRow& b) { return a->Id < b->Id; }

}  // namespace

// The instance is made on first use and dropped by the registered reset. The static flag keeps the
// registration to one, even when the instance is made again after a reset. References from before
// a reset must not be kept.
CatManager& CatManager::Instance()
{
    std::unique_ptr<CatManager>& instance = InstanceSlot();
    if (!instance) {
        static const bool registered = [] {
            Engine::StaticState::Register([] { InstanceSlot().reset(); });
            return true;
        }();
        (void)registered;
        instance.reset(new CatManager());
    }
    return *instance;
}

CatManager::CatManager() : _userId(Core::CurrentUser::Id()) {}

// Gives the record, loading the tables and the record on demand when no startup is running. During
// startup an early use throws, so a wrong loading order shows at once.
CatManager::CatStoData& CatManager::Data()
{
    if (!_data) {
        if (Core::Startup::IsRunning()) {
            throw std::logic_error("CatManager: the cat record was used before LoadData()");
        }
        // A board scene opened on its own: nothing has loaded the tables.
        TableManager::LoadTableSync<CatTableDataItem>();
        TableManager::LoadTableSync<CatteryTableDataItem>();
        TableManager::LoadTableSync<TransTableDataItem>();
        LoadData();
    }
    return *_data;
}

void CatManager::LoadData()
{
    // Another user's board is never kept (nor written) under this user's id.
    if (_isLoaded && _userId == Core::CurrentUser::Id()) return;
    _userId = Core::CurrentUser::Id();
    // The lookups come before the record: the level clamp reads _level2CatIdDict and the wild cat
    // count compares with _wildCatId.
    BuildCatTables();
    BuildTransTable();
    _isLoaded = true;

    _data = Core::StorageManager::LoadLocalDefault<CatStoData>(_userId, Core::LocalStorageKeys::CatStoKey);
    if (!_data) CreateNewPlayerData();
    ClampLevelsToTables();
    // This must precede SaveData, which renews the LastUpdateTicks stamp that the daily check
    // compares.
    CheckDaily();
    // Without this, the SaveData below would write the mouse count left over from before the load.
    _savedMouseNum = Data().MouseNum;
    CheckWildCatNum();
    SaveData();
}

void CatManager::ReloadData()
{
    // Clearing the flag gets past the early return in LoadData, which would otherwise keep the
    // record in memory for the same user.
    _isLoaded = false;
    LoadData();
}

void CatManager::BuildCatTables()
{
    _buyLevelDict.clear();
    _level2CatIdDict.clear();
    _galleryCatList.clear();
    _specialGalleryCatList.clear();
    _wildCatId = 0;
    for (const CatRow& row : TableManager::GetTableDict<CatTableDataItem>()) {
        // Rows that share a level overwrite each other here, so the last one read sets the buy
        // range.
        _buyLevelDict[row->Lv] = {row->BuyLevelMin, row->BuyLevelMax};
        if (row->CatType == SpecialCatType) _specialGalleryCatList.push_back(row);
        if (row->CatType == WildCatType) _wildCatId = row->Id;
        _galleryCatList.push_back(row);
        // One level can hold several cats; GetMergedCatId draws among them.
        _level2CatIdDict[row->Lv].push_back(row->Id);
    }
    std::stable_sort(_galleryCatList.begin(), _galleryCatList.end(), ByIdAscending);
    std::stable_sort(_specialGalleryCatList.begin(), _specialGalleryCatList.end(), ByIdAscending);
}

void CatManager::BuildTransTable()
{
    _specialTransDict.clear();
    // GetTransTableDataItemByCatId searches this map by cat id, so a row's Index has to be a cat
    // id.
    for (const TransRow& row : TableManager::GetTableDict<TransTableDataItem>()) _specialTransDict[row->Index] = row;
}

void CatManager::CreateNewPlayerData()
{
    // The first cat is bought for free, which also picks the next offer.
    _data = CatStoData{};
    // The empty record is in place before this call because Data() needs one; a nested LoadData
    // would return at once, as _isLoaded is already set.
    AddWaitingCat();
}

void CatManager::ClampLevelsToTables()
{
    CatStoData& data = Data();
    // Only lowers a level: 60 becomes 50 when the table ends at 50. A highest level of 0 means no
    // rows were found, and the stored level is then left alone.
    const auto clamp = [](int& level, int highest, std::string_view field) {
        if (highest <= 0 || level <= highest) return;
        ZLog::E(TAG, "LoadData; " + std::string(field) + " " + std::to_string(level) + " is above the table's " +
                         std::to_string(highest) + "; clamped");
        level = highest;
    };
    int highestCat = 0;
    for (const auto& [level, ids] : _level2CatIdDict) highestCat = std::max(highestCat, level);
    clamp(data.CatLevel, highestCat, "CatLevel");
    if (TableManager::HasTable<CatteryTableDataItem>()) {
        int highest = 0;
        for (const auto& row : TableManager::GetTableDict<CatteryTableDataItem>())
            highest = std::max(highest, row->Level);
        clamp(data.CatteryLevel, highest, "CatteryLevel");
    }
}

void CatManager::CheckDaily()
{
    CatStoData& data = Data();
    // A stamp of 23:50 yesterday is below today's midnight and clears the daily counters; one of
    // 00:10 today is not.
    if (data.LastUpdateTicks < Engine::Clock::TodayMidnight()) {
        // A new day's count: yesterday's mice are paid and no longer counted.
        data.MouseNum = 0;
        _savedMouseNum = 0;
        data.AutoMergeNum = 0;
        data.MultipleOutputNum = 0;
    }
}

void CatManager::SaveDataWithMice()
{
    // With both counts equal, the swaps in SaveData change nothing and the live count is written.
    _savedMouseNum = Data().MouseNum;
    SaveData();
}

// Clears both counts, since SaveData would otherwise store the old saved one. Nothing is written
// here; the zeros reach storage with the next save.
void CatManager::ResetMouseNumForNewDay()
{
    Data().MouseNum = 0;
    _savedMouseNum = 0;
}

// Special cats count as producers too; the wild type alone is left out.
bool CatManager::ProducesOutput(const Records::CatTableDataItem& catTd) { return catTd.CatType != WildCatType; }

// The pool is the authority: when the stored counter disagrees with the wild cats found in it, the
// counter is replaced.
void CatManager::CheckWildCatNum()
{
    CatStoData& data = Data();
    const auto& pool = data.CatPool.Items();
    const int counted = static_cast<int>(
        std::count_if(pool.begin(), pool.end(), [this](const auto& entry) { return entry.second == _wildCatId; }));
    if (counted != data.WildCatNum) {
        ZLog::E(TAG,
                "CheckWildCatNum; fail; false=" + std::to_string(data.WildCatNum) + ",true=" + std::to_string(counted));
        data.WildCatNum = counted;
    }
}

void CatManager::SaveData()
{
    // The stamp follows the write, so the stored LastUpdateTicks is the
    // previous save's time; the daily check at load relies on that value.
    CatStoData& data = Data();
    // Mice counted since the last SaveDataWithMice wait for their red points.
    std::swap(data.MouseNum, _savedMouseNum);
    // With 5 live mice and 3 saved, the first swap puts 3 in the record for this write and the
    // second brings back 5. The write has to stay between the two.
    Core::StorageManager::SaveLocalDefault(_userId, Core::LocalStorageKeys::CatStoKey, data);
    std::swap(data.MouseNum, _savedMouseNum);
    data.LastUpdateTicks = Engine::Clock::Now();
    // Sent after the second swap, so a listener reading the record finds the live mouse count.
    Core::CatDataChangeEvent::NotifyEvent();
}

void CatManager::NotifyCatEvent() const { Core::CatDataChangeEvent::NotifyEvent(); }

int CatManager::CatSlotNum() const { return Tables::GlobalParamManager::Instance().Cattery_Slot_Num(); }

// AwardDict is shared with the unlock awards, which are keyed by cat id, so this key must not
// equal a cat id.
bool CatManager::IsNormalProgressAwardReceived() { return Data().AwardDict.Get(NormalProgressAwardKey) > 0; }

// Puts the cat in the slot at TopIndex and returns that slot. With TopIndex 7 the cat gets slot 7
// and the next one slot 8, even if slot 3 has been emptied.
int CatManager::AddNewCat(int catId)
{
    CatStoData& data = Data();
    const int slot = data.TopIndex;
    if (data.CatPool.Contains(slot)) {
        // Slot indices only grow, so only a damaged record gets here.
        throw std::logic_error("CatManager::AddNewCat: slot " + std::to_string(slot) + " is already taken");
    }
    data.CatPool[slot] = catId;
    IncreaseCatHistoryNum(catId);
    ++data.TopIndex;
    SaveData();
    return slot;
}

void CatManager::RemoveCat(int index)
{
    CatStoData& data = Data();
    if (data.CatPool.Contains(index)) {
        // The id is read before the removal because the wild cat counter depends on it. An index
        // not in the pool changes no cat, yet the record is still saved and listeners are told.
        const int catId = data.CatPool.Get(index);
        data.CatPool.Remove(index);
        if (catId == _wildCatId) --data.WildCatNum;
    }
    SaveData();
}

std::pair<int, int> CatManager::FindSameCatIndexPair()
{
    // Only cats that can merge are offered: normal cats (the drag rule, so
    // neither special cats nor the wild cat) with a merge result. A pair
    // that cannot merge would be tried again at every attempt and keep the
    // mergeable pairs of larger ids waiting.
    _catPairFinderHelperList.clear();
    for (const auto& [slot, catId] : Data().CatPool.Items()) {
        const CatRow row = GetCatTableDataItem(catId);
        if (row && row->CatType == NormalCatType && HasMergeResult(*row)) {
            _catPairFinderHelperList.emplace_back(slot, catId);
        }
    }
    // Sorting by id brings equal cats together, so comparing neighbours is enough and the lowest
    // id with a pair wins. Cats 2, 1, 2, 1 in slots 4 to 7, listed in that order, give the pair 5
    // and 7.
    std::stable_sort(_catPairFinderHelperList.begin(), _catPairFinderHelperList.end(),
                     [](const auto& a, const auto& b) { return a.second < b.second; });
    for (std::size_t i = 1; i < _catPairFinderHelperList.size(); ++i) {
        const auto& [previousSlot, previousId] = _catPairFinderHelperList[i - 1];
        const auto& [slot, catId] = _catPairFinderHelperList[i];
        if (catId == previousId) return {previousSlot, slot};
    }
    // Slots of -1 tell the caller that no two cats can merge.
    return {-1, -1};
}

// Returns the id of the resulting cat, 0 for an unknown cat or one without a result, and -1 for a
// special cat. Callers must check for a positive id before placing it on the board.
int CatManager::GetMergedCatId(int catId)
{
    const CatRow row = GetCatTableDataItem(catId);
    if (!row) return 0;
    if (row->CatType == SpecialCatType) return -1;
    if (!HasMergeResult(*row)) return 0;

    // MergeId names a level, not a cat. HasMergeResult has already found that level in the map, so
    // at() cannot throw here. A candidate without a Trans row weighs 1.
    const int merged = Core::Extensions::RandomItemByWeight(_level2CatIdDict.at(row->MergeId), [this](int id) {
        const TransRow trans = GetTransTableDataItemByCatId(id);
        return trans ? trans->Weight : 1;
    });
    ZLog::D(TAG, "MergedId=" + std::to_string(merged));
    return merged;
}

bool CatManager::HasMergeResult(const CatTableDataItem& row) const
{
    return row.MergeId != 0 && _level2CatIdDict.contains(row.MergeId);
}

bool CatManager::TryLevelup(int newCatId)
{
    const CatRow row = GetCatTableDataItem(newCatId);
    if (!row) {
        ZLog::E(TAG, "TryLevelup; td==null; id=" + std::to_string(newCatId));
        return false;
    }
    CatStoData& data = Data();
    // Progress is judged by cat id, not level: with DisplayCatId at 12, another cat 12 or a lower
    // one returns false and saves nothing.
    if (data.DisplayCatId >= newCatId) return false;
    data.DisplayCatId = newCatId;
    // CatLevel only rises, so a higher id on the same or a lower level changes just the displayed
    // cat.
    if (data.CatLevel < row->Lv) data.CatLevel = row->Lv;
    SaveData();
    return true;
}

// Changes the record in memory only; the caller has to see that a save follows.
int CatManager::IncreaseMergeNum() { return ++Data().MergeNum; }

// Based on the history count, which RemoveCat leaves alone, so a cat stays unlocked after it has
// left the board.
bool CatManager::IsCatUnlock(int catId) { return GetCatHistoryNum(catId) > 0; }

int CatManager::GetCatHistoryNum(int catId) { return Data().CatHistoryNumDict.Get(catId); }

bool CatManager::IsSpecialUnlockAwardReceived(int catId) { return Data().AwardDict.Get(catId) > 0; }

void CatManager::IncreaseAwardReceivedNum(int catId) { ++Data().AwardDict[catId]; }

CatManager::CatRow CatManager::GetCatTableDataItem(int id) { return TableManager::GetTableItem<CatTableDataItem>(id); }

CatManager::CatteryRow CatManager::GetCatteryTableDataItem(int id)
{
    return TableManager::GetTableItem<CatteryTableDataItem>(id);
}

// The level itself serves as the row id, so the cattery table must be keyed by level.
CatManager::CatteryRow CatManager::GetCatteryTableDataItem() { return GetCatteryTableDataItem(CatteryLevel()); }

CatManager::CatteryRow CatManager::GetNextLevelCatteryTableDataItem()
{
    return GetCatteryTableDataItem(CatteryLevel() + 1);
}

// Null is a normal answer for a cat without a row, and GetMergedCatId relies on it for its default
// weight.
CatManager::TransRow CatManager::GetTransTableDataItemByCatId(int catId) const
{
    auto found = _specialTransDict.find(catId);
    return found == _specialTransDict.end() ? nullptr : found->second;
}

}  // namespace Velkgame::Cat
