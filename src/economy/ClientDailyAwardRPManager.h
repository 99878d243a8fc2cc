// The daily red packets paid from an award row: a count of packets paid
// today against the row's limit, rebuilt at the first load of each local
// day. The receive and sky red packets differ only in key and award row.
#pragma once

#include <string_view>

#include "AwardTableDataItem.h"
#include "ClientAccumulationData.h"
#include "ClientDataManagerBase.h"
#include "storage/LocalStorageKeys.h"

namespace Velkgame::Economy {

class ClientDailyAwardRPManager : public ClientDataManagerBase<ClientAccumulationData>, public IDailyCheck {
public:
    int Num() const { return Data().Num; }
    int Limit() const { return Data().Limit; }
    bool HasLeftNum() const { return Data().Num < Data().Limit; }
    // The award draw on the manager's row.
    int GetAwardRandomValue() const;
    // Pays one packet and counts it. The buttons test HasLeftNum() first;
    // this does not.
    void RequestAward();
    void LocalCheckDailyChange() override;

protected:
    virtual const Records::AwardTableDataItem& AwardRow() const = 0;
    ClientAccumulationData CreateDefaultData() const override;
    void OnInitLoaded() override { LocalCheckDailyChange(); }
};

class ClientDailyReceiveRPManager final : public ClientDailyAwardRPManager {
public:
    std::string_view StoKey() const override { return Core::LocalStorageKeys::ClientDailyReceiveRPStoKey; }

protected:
    const Records::AwardTableDataItem& AwardRow() const override;
};

class ClientDailySkyRPManager final : public ClientDailyAwardRPManager {
public:
    std::string_view StoKey() const override { return Core::LocalStorageKeys::ClientDailySkyRPStoKey; }

protected:
    const Records::AwardTableDataItem& AwardRow() const override;
};

}  // namespace Velkgame::Economy
