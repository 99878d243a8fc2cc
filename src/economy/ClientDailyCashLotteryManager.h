// The cash lottery's lifetime counts: Num draws used, Limit draws earned.
// No daily reset. Limit follows the board's lifetime merge count; that
// recount (UpdateSpecialCount, run by Init) and the draws come with the
// lottery's rules.
#pragma once

#include <string_view>

#include "economy/ClientAccumulationData.h"
#include "core/storage/LocalStorageKeys.h"
#include "economy/ClientDataManagerBase.h"

namespace Velkgame::Core {

class ClientDailyCashLotteryManager final : public ClientDataManagerBase<ClientAccumulationData> {
public:
    static constexpr std::string_view TAG = "[ClientDailyCashLotteryManager]";

    std::string_view StoKey() const override { return LocalStorageKeys::ClientDailyCashLotteryStoKey; }

    int Num() const { return Data().Num; }
    int Limit() const { return Data().Limit; }

protected:
    ClientAccumulationData CreateDefaultData() const override { return ClientAccumulationData::Create(0); }
};

}  // namespace Velkgame::Core
