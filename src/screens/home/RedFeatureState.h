// The reward features' states that the home buttons and the reward popups
// read and that the economy managers do not answer yet: a bonus track's
// current gear and whether it can be submitted. Each is written from the managers'
// records exactly as the managers define it, in one place.
#pragma once

#include <memory>

#include "economy/ClientDataManager.h"
#include "tables/records/WithdrawTableDataItem.h"

namespace Velkgame::Core {

class RedFeatureState {
public:
    RedFeatureState() = delete;

    // The track's current gear (its withdraw row at Progress - 1), or null.
    template <class TTrack>
    static std::shared_ptr<const WithdrawTableDataItem> WithdrawTd(const TTrack& track)
    {
        const auto& gears = track.WithdrawTableDataList();
        const int index = track.Progress() - 1;
        if (index < 0 || index >= static_cast<int>(gears.size())) return nullptr;
        return gears[static_cast<std::size_t>(index)];
    }

    // The track's points reach its current gear and the gear is not withdrawn.
    template <class TTrack>
    static bool IsTaskCanSubmit(const TTrack& track)
    {
        const auto gear = WithdrawTd(track);
        return gear && track.Num() >= gear->CashOutCoin && !track.IsAwardReceived();
    }

    // Any of the cash task, daily draw, sign and special draw tracks, in that order.
    static bool IsAnyTlbTaskCanSubmit();
};

}  // namespace Velkgame::Core
