// The host bridge's economy steps carried out on the economy's managers:
// what the composition root installs behind the host layer's IHostEconomy
// seam. A gear's track is the one economy/TlbTrackOf names for its kind.
#pragma once

#include "IHostEconomy.h"

namespace Velkgame::Core {

class HostEconomyOnManagers final : public IHostEconomy {
public:
    bool IsCurrencyLoaded() const override;
    Track TrackOf(ClientWithdrawType withdrawType) const override;

    void AddVideoDepositAndVipExp() override;
    void DrawPointVideoFinished() override;
    void SyncServerDrawPoint(int currentNum, int deltaNum) override;
    void IncreaseRedPointAndSave(float num) override;
    void IncreaseRedPointAndAnnounce(float num) override;
    void AddDailyWithdrawMoney(const WithdrawTableDataItem& td) override;

    void TrackVideoStep(ClientWithdrawType withdrawType) override;
    bool TrackCanWithdraw(const WithdrawTableDataItem& td) const override;
    void TrackWithdrawStep(const WithdrawTableDataItem& td) override;

    void CountVideoTasks() override;
    void ExitClientData() override;
};

}  // namespace Velkgame::Core
