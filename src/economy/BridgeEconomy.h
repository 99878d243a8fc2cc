// The economy's side of the host bridge. The balance changes a host's
// answers bring arrive as the bridge's events (BridgeEvents.h), to which
// this object subscribes with connections it owns: a watched video's
// deposit points and VIP experience and its game-task counts, the server's
// draw points, a host's accepted withdrawal, and the logout's exit. Local mode's host (flow's LocalHost)
// calls the local steps below. Host messages can arrive before login or
// after logout, when the account record is not loaded; such a step is
// refused here with an error line ("...; no account loaded, skipped")
// instead of reaching a manager that has no record.
#pragma once

#include <string_view>

#include "ClientWithdrawType.h"
#include "Connection.h"
#include "WithdrawTableDataItem.h"
#include "events/EventBase.h"

namespace Velkgame::Economy {

class BridgeEconomy {
public:
    static constexpr std::string_view TAG = "[BridgeEconomy]";

    // Subscribes the economy to the bridge's events, again each time (the
    // old connections go first), so a bus emptied since is subscribed anew.
    // The composition root calls it when it wires the game.
    static void Connect();

    // Local mode's steps. One draw point and one more daily draw-point
    // video, saved, with the popup.
    static void LocalDrawPointVideoFinished();
    // Plays a draw-point video from `location` while today's limit allows
    // one; otherwise tells the player, so no video is watched for nothing.
    static void PlayDrawPointVideo(std::string_view location);
    // The sign-in and cash-task bonus tracks' local counter step with value 1.
    static void SignVideoStep();
    static void CashTaskVideoStep();
    // The spending of one paid withdrawal, the same for local mode's
    // simulated one and a host's accepted one: the owning track's step (its
    // red points, draw points or coins, and its progress) and the day's
    // withdrawn amount, in one write batch (a caller's enclosing batch adds
    // its own records to it). False, logged and nothing changed, when the
    // track would not pay the gear now (withdrawn already, not its current
    // gear, balances short, no account loaded).
    static bool SpendWithdrawal(const Records::WithdrawTableDataItem& td);

private:
    BridgeEconomy() = default;
    static BridgeEconomy& Instance();

    // CommonVideoAwardEvent: the deposit points, then the VIP experience.
    void OnCommonVideoAward(Core::EventBase& e);
    // VideoTaskCountEvent: D_VideoNum and L_VideoNum of the game tasks, one each.
    void OnVideoTaskCount(Core::EventBase& e);
    // ServerDrawPointEvent: the balance set to the host's number, saved, with the popup.
    void OnServerDrawPoint(Core::EventBase& e);
    // WithdrawAcceptedEvent: SpendWithdrawal of the accepted gear.
    void OnWithdrawAccepted(Core::EventBase& e);
    // LogoutEvent: ClientDataManager.Exit, the economy's in-memory records dropped.
    void OnLogout(Core::EventBase& e);

    Engine::Connection _commonVideoAward;
    Engine::Connection _videoTaskCount;
    Engine::Connection _serverDrawPoint;
    Engine::Connection _withdrawAccepted;
    Engine::Connection _logout;
};

}  // namespace Velkgame::Economy
