// The model of the cat board, with no screen of its own: which cat sits in
// which slot, the player's progress, buying and prices, production and the
// cattery level, the offline award, the two boosters and the wild-cat
// rules. One record per user ("Cat"), kept in memory and written whole by
// SaveData, which every board change calls and which publishes
// CatDataChangeEvent so the screens refresh.
//
// A process-wide singleton; the user id is taken once, at creation.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "CatStoData.h"
#include "CatTableDataItem.h"
#include "CatteryTableDataItem.h"
#include "Ticker.h"
#include "TransTableDataItem.h"
#include "events/CatEvents.h"

namespace Velkgame::Cat {

// A board slot and the cat put (or to be put) into it.
struct CatSlot {
    int CatIndex = 0;
    int CatId = 0;
};

class CatManager {
public:
    using CatStoData = Cat::CatStoData;
    using CatDataChangeEvent = Core::CatDataChangeEvent;
    using Ticker = Cat::Ticker;
    using CatRow = std::shared_ptr<const Records::CatTableDataItem>;
    using CatteryRow = std::shared_ptr<const Records::CatteryTableDataItem>;
    using TransRow = std::shared_ptr<const Records::TransTableDataItem>;

    static constexpr std::string_view TAG = "[CatManager]";

    static CatManager& Instance();
    CatManager(const CatManager&) = delete;
    CatManager& operator=(const CatManager&) = delete;

    // The record. Before LoadData it loads on demand only for a board
    // scene opened without the start-up object (its tables included);
    // otherwise reaching it first is a programming error (std::logic_error).
    CatStoData& Data();

    // --- board state and merging ---

    // Once per process: derives the lookup tables, loads or creates the
    // record (a new player gets cat 1 for free), applies the daily reset,
    // recounts the wild cats, saves.
    // Loads the current user's board; again only when the user id changed.
    void LoadData();
    // Reads the record again for the same user: the board back to the disk
    // after a batch that held it failed.
    void ReloadData();
    bool IsLoaded() const { return _isLoaded; }
    // Resets the boosters' daily counts when the board was last saved before today.
    void CheckDaily();
    // Writes the record, then stamps the save time, then publishes.
    void SaveData();
    void NotifyCatEvent() const;

    int CatSlotNum() const;
    int TopIndex() { return Data().TopIndex; }
    int CatLevel() { return Data().CatLevel; }
    int DisplayCatId() { return Data().DisplayCatId; }
    int CatteryLevel() { return Data().CatteryLevel; }
    int WaitingCatId() { return Data().WaitingCatId; }
    int MergeNum() { return Data().MergeNum; }
    CatRow DisplayCatTd() { return GetCatTableDataItem(DisplayCatId()); }
    CatRow WaitingCatTd() { return GetCatTableDataItem(WaitingCatId()); }
    const Core::IdMap<int>& CatPool() { return Data().CatPool; }
    int CurrentCatInSlot() { return static_cast<int>(Data().CatPool.Items().size()); }
    bool IsPoolFull() { return CurrentCatInSlot() >= CatSlotNum(); }
    int WildCatId() const { return _wildCatId; }
    const std::vector<CatRow>& GalleryCatList() const { return _galleryCatList; }
    const std::vector<CatRow>& SpecialGalleryCatList() const { return _specialGalleryCatList; }
    // The award counter of the gallery's progress packet (no cat has this id).
    static constexpr int NormalProgressAwardKey = 1000;
    bool IsNormalProgressAwardReceived();

    // Puts the cat into the slot TopIndex and saves; answers the slot. The
    // caller checks IsPoolFull first.
    int AddNewCat(int catId);
    // Takes the cat of the slot off the board (if any) and saves either way.
    void RemoveCat(int index);
    // Two slots holding equal cats that can merge (normal cats with a merge
    // result; the smallest such id first), or (-1, -1).
    std::pair<int, int> FindSameCatIndexPair();
    // What merging two cats of catId yields: a weighted draw among the cats
    // of the next level; 0 for no result, -1 for a special cat.
    int GetMergedCatId(int catId);
    // Records a better cat than ever, and its level when that is higher
    // than CatLevel; true for a better cat. The game tasks that copy the
    // level are the caller's to refresh (the board's play rules).
    bool TryLevelup(int newCatId);
    int IncreaseMergeNum();

    bool IsCatUnlock(int catId);
    int GetCatHistoryNum(int catId);
    bool IsSpecialUnlockAwardReceived(int catId);
    void IncreaseAwardReceivedNum(int catId);

    static CatRow GetCatTableDataItem(int id);
    static CatteryRow GetCatteryTableDataItem(int id);
    CatteryRow GetCatteryTableDataItem();
    CatteryRow GetNextLevelCatteryTableDataItem();
    TransRow GetTransTableDataItemByCatId(int catId) const;

    // --- buying and prices ---

    // BuyFisrtPrice x BuyGrowExp ^ min(purchases, PriceGrowMaxCount); the
    // largest double for a cat without a row.
    double GetCatPrice(int catId);
    std::string GetCatPriceText(int catId);
    double WaitingCatPrice() { return GetCatPrice(WaitingCatId()); }
    std::string WaitingCatPriceText() { return GetCatPriceText(WaitingCatId()); }
    int GetCatBuyNum(int catId);
    std::pair<int, int> GetBuyLevelMinMax(int catLevel) const;
    // Picks, stores and answers the next cat the buy button offers.
    int GenNextWaitingCatId();
    // Buys the waiting cat onto the board; payment is the caller's.
    CatSlot AddWaitingCat();
    // A random cat of the current buy range and a freshly reserved slot
    // index; the cat is not put on the board.
    CatSlot GetRandomCatIdInLevelRange();
    // The lucky cat's free cat: a random cat of the current buy range put on
    // the board like any other cat (saved, counted against the slot limit,
    // mergeable). The caller checks IsPoolFull first.
    CatSlot AddLuckyFreeCat();

    // --- production, cattery and offline award ---

    float OutputRate() const { return _multipleOutputTicker.IsOn() ? 2.0f : 1.0f; }
    double GetAutoFishOutputNumPerProduce(const Records::CatTableDataItem& catTd,
                                          const Records::CatteryTableDataItem& catteryTd) const;
    // Whether a cat of the row produces fish on the board (a wild cat does not).
    static bool ProducesOutput(const Records::CatTableDataItem& catTd);
    double AutoFishOutputSumNumPerSec();
    std::string AutoFishOutputSumPerSecText();
    float GetAutoMouseOutputNumPerProduce(const Records::CatteryTableDataItem& catteryTd) const;
    double AutoMouseMaxOutputSumNumPerSec();
    // The board's mice per second with the digits a small figure needs
    // ("0.14/秒", "1.5/秒", "23/秒").
    std::string AutoMouseMaxOutputSumPerSecText();
    // The mice a cat of the row catches at one output: the board's mice of
    // one output round shared among the producing cats by MousePercentage,
    // so the board earns what AutoMouseMaxOutputSumNumPerSec shows and a
    // cat with a higher rate catches more. 0 for a cat that produces nothing.
    double GetMouseCatchPerProduce(const Records::CatTableDataItem& catTd,
                                   const Records::CatteryTableDataItem& catteryTd);
    bool IsMouseLeft();
    // Counted in memory; SaveData keeps writing the count of the last
    // SaveDataWithMice, so the stored count moves only together with the
    // red points the mice paid (written in the same batch by the caller).
    void IncreaseMouseNum() { ++Data().MouseNum; }
    void SaveDataWithMice();
    // Back to the count last written with its red points (their account
    // went without writing them).
    void ForgetUnsavedMice() { Data().MouseNum = _savedMouseNum; }
    // A day that began while the game runs: the mice count starts again
    // (the boosters' counts keep the reset at load).
    void ResetMouseNumForNewDay();
    // One cattery level at most per call, when fishNum reaches the next
    // level's Condition; true when the level rose (the caller refreshes the
    // game tasks that copy it).
    bool CheckCatteryLevelUp(double fishNum);
    // Offline seconds of at least Offline_Time_Min_Sec; a negative offline
    // time (the device clock set back) never qualifies.
    bool IsOfflineAwardAvailable();
    // Fish per second x the offline seconds clamped to the minimum and
    // maximum; 0 when not available.
    double GetOfflineFishAward();
    void ClearOfflineTime();

    // --- boosters and wild cats ---

    Ticker& AutoMergeTicker() { return _autoMergeTicker; }
    Ticker& MultipleOutputTicker() { return _multipleOutputTicker; }
    void StartAutoMerge();
    void StartMultipleOutput();
    bool IsAutoMergeNumLeft();
    int AutoMergeLeftNum();
    bool IsMultipleOutputNumLeft();
    int MultipleOutputLeftNum();
    bool IsWildCatSlotLeft();
    void IncreaseWildCatMergeCounter() { ++Data().WildCatMergeCounter; }
    bool IsWildCatMergeCounterEnough();
    void IncreaseWildCatNum();
    void DecreaseWildCatNum() { --Data().WildCatNum; }
    // The wild-cat rule after a merge: while a wild slot is left the merge
    // counts; once Wild_Interval_Num merges have counted and the board has
    // room, the wild cat comes onto the board (saved). Answers its slot for
    // the board to show, or nothing.
    std::optional<CatSlot> CheckWildCatAfterMerge();

private:
    CatManager();

    void BuildCatTables();
    void BuildTransTable();
    void CreateNewPlayerData();
    void CheckWildCatNum();
    // A stored level above the highest the tables hold comes back to it.
    void ClampLevelsToTables();
    // The row names a level of cats a merge can yield.
    bool HasMergeResult(const Records::CatTableDataItem& row) const;
    void IncreaseCatBuyNum(int catId);
    void IncreaseCatHistoryNum(int catId);
    // A uniform cat id of the current buy range, max excluded.
    int DrawCatIdInLevelRange();

    std::string _userId;
    std::optional<CatStoData> _data;
    bool _isLoaded = false;

    std::map<int, std::pair<int, int>> _buyLevelDict;
    std::unordered_map<int, std::vector<int>> _level2CatIdDict;
    std::vector<CatRow> _galleryCatList;
    std::vector<CatRow> _specialGalleryCatList;
    int _wildCatId = 0;
    std::unordered_map<int, TransRow> _specialTransDict;
    std::vector<std::pair<int, int>> _catPairFinderHelperList;

    Ticker _autoMergeTicker;
    Ticker _multipleOutputTicker;
    // MouseNum as last written with its red points.
    int _savedMouseNum = 0;
};

}  // namespace Velkgame::Cat
