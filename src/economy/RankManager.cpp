/*
 * Holds one record with two boards filled from the same name-table rows. LoadData reads the record
 * and hands over to the daily check, which regenerates and saves only when the stamp lies before
 * today's midnight. Later reads see the same boards until that check fires again.
 */
#include "RankManager.h"

#include <algorithm>
#include <cstddef>

#include "ClientRecordStore.h"
#include "Clock.h"
#include "DayChange.h"
#include "FakeRankNameTableDataItem.h"
#include "Random.h"
#include "StaticState.h"
#include "log/ZLog.h"
#include "storage/LocalStorageKeys.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Economy {

const FakeRankStoData RankManager::s_empty{};

RankManager& RankManager::Instance()
{
    static std::unique_ptr<RankManager> s_instance;
    if (!s_instance) {
        s_instance.reset(new RankManager());
        // The registration is a static of its own, so it happens once even when the instance is
        // reset and built again. References taken before a reset are dangling after it.
        [[maybe_unused]] static const bool registered =
            (Engine::StaticState::Register([] { s_instance.reset(); }), true);
    }
    return *s_instance;
}

void RankManager::LoadData()
{
    _data = ClientRecordStore::Load<FakeRankStoData>(Core::LocalStorageKeys::FakeRankStoKey);
    if (!_data) {
        Core::ZLog::D(TAG, "FakeStoData==null");
        // The empty record has stamp 0, which is before any midnight, so the check below fills the
        // boards at once.
        _data = FakeRankStoData{};
    }
    DailyCheckFakeRankList();
}

void RankManager::SaveData()
{
    if (_data) ClientRecordStore::Save(Core::LocalStorageKeys::FakeRankStoKey, *_data);
}

void RankManager::DailyCheckFakeRankList()
{
    if (!_data || !DayChange::IsNewDay(_data->LastUpdateTicks)) return;
    // Stamped before SaveData so the stored record carries it and further checks on the same day
    // return early.
    _data->LastUpdateTicks = Engine::Clock::Now();
    RegenerateFakeRankList();
    SaveData();
}

void RankManager::RegenerateFakeRankList()
{
    if (!_data) return;
    auto& levels = _data->FakeLevelList;
    auto& money = _data->FakeMoneyList;
    levels.clear();
    money.clear();
    if (!Core::TableManager::HasTable<Records::FakeRankNameTableDataItem>()) {
        Core::ZLog::E(TAG, "RegenerateFakeRankList; no name table");
        return;
    }
    for (const auto& row : Core::TableManager::GetTableDict<Records::FakeRankNameTableDataItem>()) {
        // Counts accepted rows, so a skipped row is replaced by a later one.
        if (static_cast<int>(levels.size()) >= MaxRankCount) break;
        // The table check guarantees two bounds; a row without them is skipped, not read past its end.
        if (row->Level.size() < 2 || row->Money.size() < 2) {
            Core::ZLog::E(TAG, "RegenerateFakeRankList; row without two bounds; Id=" + std::to_string(row->Id));
            continue;
        }
        levels.push_back({0, row->Name, Engine::Random::Range(row->Level[0], row->Level[1])});
        money.push_back({0, row->Name, Engine::Random::Range(row->Money[0], row->Money[1])});
    }
    // Highest first, with ties left in table order. Levels 7, 9, 7 become 9, 7, 7 and get the
    // places 1, 2, 3, so equal values never share a rank.
    std::stable_sort(levels.begin(), levels.end(), [](const auto& a, const auto& b) { return a.Level > b.Level; });
    std::stable_sort(money.begin(), money.end(), [](const auto& a, const auto& b) { return a.Money > b.Money; });
    for (std::size_t i = 0; i < levels.size(); ++i) levels[i].Rank = static_cast<int>(i) + 1;
    for (std::size_t i = 0; i < money.size(); ++i) money[i].Rank = static_cast<int>(i) + 1;
}

}  // namespace Velkgame::Economy
