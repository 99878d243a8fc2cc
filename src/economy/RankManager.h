// The fake leaderboard: once a local day, competitors are drawn from the
// first rows of the name table (a level and an amount of money inside each
// row's ranges), both boards are sorted and numbered, and the result is
// stored per user so the boards stay the same for the rest of the day.
#pragma once

#include <memory>
#include <optional>
#include <string_view>

#include "FakeRankStoData.h"

namespace Velkgame::Economy {

class RankManager {
public:
    static constexpr std::string_view TAG = "[RankManager]";
    // Competitors per board: the first rows of the name table.
    static constexpr int MaxRankCount = 50;

    static RankManager& Instance();

    // Loads the current user's record (or an empty one) and runs the daily check.
    void LoadData();
    void SaveData();
    bool IsLoaded() const { return _data.has_value(); }
    // Regenerates and saves the boards on the first load of a local day.
    void DailyCheckFakeRankList();
    void RegenerateFakeRankList();

    // The record; empty boards before LoadData().
    const FakeRankStoData& FakeStoData() const { return _data ? *_data : s_empty; }

private:
    RankManager() = default;

    static const FakeRankStoData s_empty;
    std::optional<FakeRankStoData> _data;
};

}  // namespace Velkgame::Economy
