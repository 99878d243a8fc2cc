// The economy steps the host bridge performs, as the economy layer above it
// carries them out. The composition root installs it (Seam<IHostEconomy>);
// the bridge calls it through HostEconomy, which first refuses a step whose
// record is not loaded, so each step here may take its record as there.
#pragma once

#include "ClientWithdrawType.h"
#include "WithdrawTableDataItem.h"

namespace Velkgame::Core {

class IHostEconomy {
public:
    // The bonus track that owns the gears of one withdraw kind.
    enum class Track { None, NotLoaded, Loaded };

    virtual ~IHostEconomy() = default;

    // Whether the currency account (balances, VIP, daily amounts) is loaded.
    virtual bool IsCurrencyLoaded() const = 0;
    virtual Track TrackOf(ClientWithdrawType withdrawType) const = 0;

    // Steps on the currency account.
    virtual void AddVideoDepositAndVipExp() = 0;
    virtual void DrawPointVideoFinished() = 0;
    virtual void SyncServerDrawPoint(int currentNum, int deltaNum) = 0;
    virtual void IncreaseRedPointAndSave(float num) = 0;
    virtual void IncreaseRedPointAndAnnounce(float num) = 0;
    virtual void AddDailyWithdrawMoney(const WithdrawTableDataItem& td) = 0;

    // Steps on the loaded track of a kind (of td's CashOutType).
    virtual void TrackVideoStep(ClientWithdrawType withdrawType) = 0;
    virtual bool TrackCanWithdraw(const WithdrawTableDataItem& td) const = 0;
    virtual void TrackWithdrawStep(const WithdrawTableDataItem& td) = 0;

    // D_VideoNum and L_VideoNum of the game tasks, one each.
    virtual void CountVideoTasks() = 0;
    // The economy's in-memory records dropped (a logout).
    virtual void ExitClientData() = 0;
};

}  // namespace Velkgame::Core
