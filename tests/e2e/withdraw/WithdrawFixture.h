// Helpers for the withdrawal tests on the real game: a player's balances and
// track records laid down before a boot, points earned the way a player
// earns them (reward videos, the reward popups accepted), a withdrawal
// through the submit step and the confirmation screen, and the state of a
// bonus track read by its withdraw kind.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "ClientWithdrawType.h"
#include "IHost.h"
#include "harness/GameHarness.h"

namespace WithdrawTest {

// Records the names of the bridge's host calls while attached, in front of
// the host attached before it (the local host), which still answers them
// (make it after the boot, which starts the bridge afresh).
class CountingHost final : public Velkgame::Host::IHost {
public:
    CountingHost();
    ~CountingHost() override;
    CountingHost(const CountingHost&) = delete;
    CountingHost& operator=(const CountingHost&) = delete;
    void CallAndroidStaticMethod(std::string_view methodName, const Velkgame::Host::HostArgs& args) override;
    int Count(std::string_view methodName) const;

private:
    std::vector<std::string> _calls;
    Velkgame::Host::IHost* _next;
};

struct TrackState {
    int progress = 0;
    int num = 0;
    bool awardReceived = false;
    int withdrawId = 0;
};

TrackState StateOf(Velkgame::Records::ClientWithdrawType type);
// The submit step of the track of that kind (tip or the confirmation screen).
void RequestSubmit(Velkgame::Records::ClientWithdrawType type);

// A currency record with these balances, written before the boot.
nlohmann::json Currency(float redPoint, int drawPoint, int vipLevel = 1);

// `count` draw-point videos, then the draw-point popup accepted, so the
// draw tracks see the new balance.
void WatchDrawPointVideos(Harness::GameHarness& game, int count);
// Red points granted locally, the red-point popup accepted.
void GrantRedPoints(Harness::GameHarness& game, float num);
// Accepts the red-point or draw-point popup that is open, if any.
void AcceptRewardPopups(Harness::GameHarness& game);

// The submit step, then the confirm button of the confirmation screen;
// false when the confirmation screen never opened.
bool WithdrawThroughPrepare(Harness::GameHarness& game, Velkgame::Records::ClientWithdrawType type);

// The stored local history's list (newest first), empty when none.
nlohmann::json HistoryList(const Harness::GameHarness& game);

}  // namespace WithdrawTest
