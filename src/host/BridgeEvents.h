// The balance changes and the logout step that reach the bridge from a host
// and belong to the economy above it. The bridge publishes them; the
// economy (BridgeEconomy) subscribes, takes each step on its managers, and
// refuses one whose record is not loaded (a message before login or after
// logout). So the bridge never calls up into the economy.
//
//   CommonVideoAwardEvent   a watched video's deposit points, then VIP experience
//   VideoTaskCountEvent     a watched video for the game tasks (D_VideoNum, L_VideoNum)
//   ServerDrawPointEvent    the server's draw-point balance (GetDrawPoint), with its popup
//   WithdrawAcceptedEvent   the host paid a requested gear: its local spending
//   LogoutEvent             the economy exits (the first step of a logout)
#pragma once

#include "events/SharedEvent.h"

namespace Velkgame::Host {

// AddCommonVideoAward: the per-video deposit points, then the VIP experience.
class CommonVideoAwardEvent final : public Core::SharedEvent<CommonVideoAwardEvent> {
    friend class SharedEvent<CommonVideoAwardEvent>;
    CommonVideoAwardEvent() = default;
};

// A reward video completed with success, after its caller's callback: one
// more for the game tasks that count videos.
class VideoTaskCountEvent final : public Core::SharedEvent<VideoTaskCountEvent> {
    friend class SharedEvent<VideoTaskCountEvent>;
    VideoTaskCountEvent() = default;
};

// The host set the draw-point balance to CurrentNum; DeltaNum is what the
// popup announces. Read the payload during delivery only.
class ServerDrawPointEvent final : public Core::SharedEvent<ServerDrawPointEvent> {
public:
    int CurrentNum() const { return _currentNum; }
    int DeltaNum() const { return _deltaNum; }

    static void NotifyEvent(int currentNum, int deltaNum)
    {
        ServerDrawPointEvent& e = Instance();
        e._currentNum = currentNum;
        e._deltaNum = deltaNum;
        SharedEvent::NotifyEvent();
    }

private:
    friend class SharedEvent<ServerDrawPointEvent>;
    ServerDrawPointEvent() = default;
    int _currentNum = 0;
    int _deltaNum = 0;
};

// The host accepted the withdrawal of gear WithdrawId ("applyCashOut"
// answered 200), once per request. The red points are the game's own
// balance, which no server answer refreshes, so the economy spends the gear
// as a local withdrawal does. Read the payload during delivery only.
class WithdrawAcceptedEvent final : public Core::SharedEvent<WithdrawAcceptedEvent> {
public:
    int WithdrawId() const { return _withdrawId; }

    static void NotifyEvent(int withdrawId)
    {
        WithdrawAcceptedEvent& e = Instance();
        e._withdrawId = withdrawId;
        SharedEvent::NotifyEvent();
    }

private:
    friend class SharedEvent<WithdrawAcceptedEvent>;
    WithdrawAcceptedEvent() = default;
    int _withdrawId = 0;
};

// A logout (the host's LogOut or the user centre's): the economy's in-memory
// records go before the screens and the account data.
class LogoutEvent final : public Core::SharedEvent<LogoutEvent> {
    friend class SharedEvent<LogoutEvent>;
    LogoutEvent() = default;
};

}  // namespace Velkgame::Host
