// The economy operations the bridge performs: the per-video rewards, the
// local grants, the bonus-task video steps, the video task counters, the
// local withdrawal steps and the economy's exit at logout. Host messages can
// arrive before login or after logout, when the account record is not
// loaded; such a grant is refused here with an error line instead of
// reaching a manager that has no record. The managers themselves are
// reached through the IHostEconomy seam, which the composition root installs.
#pragma once

#include <string_view>

#include "WithdrawTableDataItem.h"

namespace Velkgame::Core {

class HostEconomy {
public:
    static constexpr std::string_view TAG = "[HostEconomy]";

    HostEconomy() = delete;

    // The currency account's per-video deposit points, then VIP experience.
    static void AddVideoDepositAndVipExp();
    // One draw point and one more daily draw-point video, saved, with the popup.
    static void LocalDrawPointVideoFinished();
    // The draw-point balance set to the host's number, saved, with the popup for deltaNum.
    static void SyncServerDrawPoint(int currentNum, int deltaNum);
    // Red points added and saved (no event), or added and announced (no save).
    static void IncreaseRedPointAndSave(float num);
    static void IncreaseRedPointAndAnnounce(float num);
    // The sign-in and cash-task bonus tracks' local counter step with value 1.
    static void SignVideoStep();
    static void CashTaskVideoStep();
    // D_VideoNum and L_VideoNum of the game tasks, one each.
    static void CountVideoTasks();
    // Whether the owning bonus track would pay `td` now (its current gear,
    // not yet withdrawn, balances enough); true for a type no track owns,
    // which has no track step to refuse. False while no account is loaded.
    static bool CanTrackWithdraw(const WithdrawTableDataItem& td);
    // The owning bonus track's withdraw step for a gear of its type; false
    // for a type no track owns.
    static bool TrackWithdrawStep(const WithdrawTableDataItem& td);
    // The day's withdrawn amount grows by the gear's amount, saved.
    static void AddDailyWithdrawMoney(const WithdrawTableDataItem& td);
    // ClientDataManager.Exit: the economy's in-memory records dropped.
    static void ExitClientData();
};

}  // namespace Velkgame::Core
