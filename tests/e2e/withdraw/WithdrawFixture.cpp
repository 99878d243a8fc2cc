/*
 * Drives the real game for the withdrawal tests and reads back what it did. Points come from
 * videos or grants followed by accepted popups, then a withdrawal goes through the track's submit
 * step and the confirmation screen. Track state is read live from the managers, whereas the
 * history is read from the stored record. The counting host works on the shared SdkManager host,
 * so it has to be taken down before the host it wraps.
 */
#include "WithdrawFixture.h"

#include <algorithm>

#include "ClientDataManager.h"
#include "RedPointGrants.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "TlbTrackOf.h"
#include "red/PointGetUIBase.h"
#include "ui/UIManager.h"

namespace WithdrawTest {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

// The current host is kept before this one replaces it; the other way round, calls would be
// forwarded to itself without end.
CountingHost::CountingHost() : _next(SdkManager::Host()) { SdkManager::SetHost(this); }
CountingHost::~CountingHost() { SdkManager::SetHost(_next); }

void CountingHost::CallAndroidStaticMethod(std::string_view methodName, const HostArgs& args)
{
    // Stored as a string of its own, since the view's text may not outlive the call.
    _calls.emplace_back(methodName);
    if (_next) _next->CallAndroidStaticMethod(methodName, args);
}

int CountingHost::Count(std::string_view methodName) const
{
    return static_cast<int>(std::count(_calls.begin(), _calls.end(), methodName));
}

TrackState StateOf(ClientWithdrawType type)
{
    TrackState state;
    VisitTlbTrack(type, [&](const auto& track) {
        state = {track.Progress(), track.Num(), track.IsAwardReceived(), track.WithdrawId()};
    });
    return state;
}

void RequestSubmit(ClientWithdrawType type)
{
    VisitTlbTrack(type, [](auto& track) { track.RequestSubmitTask(); });
}

nlohmann::json Currency(float redPoint, int drawPoint, int vipLevel)
{
    return {{"RedPoint", redPoint}, {"DrawPoint", drawPoint}, {"VipLevel", vipLevel}};
}

void AcceptRewardPopups(Harness::GameHarness& game)
{
    for (UINameCode code : {UINameCode::RedPointGetUI, UINameCode::DrawPointGetUI}) {
        auto* popup = UIManager::GetUI<PointGetUIBase>(code);
        if (!popup) continue;
        // Receive is pressed only after the popup offers it, then the wait ends when the popup is
        // closed. Both waits are bounded and their results ignored, so a stuck popup shows up in
        // the caller's checks.
        game.StepUntil([popup] { return popup->IsAcceptShown(); }, 400);
        popup->OnButtonClickEvent(PointGetUIBase::Receive);
        game.StepUntil([code] { return !UIManager::IsUIOpen(code); }, 400);
    }
    // The coin rain ends and announces the change.
    game.Step(120);
}

void WatchDrawPointVideos(Harness::GameHarness& game, int count)
{
    for (int i = 0; i < count; ++i) SdkManager::PlayDrawPointVideoAd(StatisticUtils::VideoLocation::DPWithdrawInfo);
    game.Step(2);
    AcceptRewardPopups(game);
}

void GrantRedPoints(Harness::GameHarness& game, float num)
{
    RedPointGrants::FakeRequestRedPoint(num);
    game.Step(2);
    AcceptRewardPopups(game);
}

bool WithdrawThroughPrepare(Harness::GameHarness& game, ClientWithdrawType type)
{
    RequestSubmit(type);
    // A refused submit opens nothing, so it costs the full wait and returns false; tests of
    // refusals rely on that.
    if (!game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::WithdrawPrepareUI); }, 60)) return false;
    game.Step(2);
    if (!game.ClickNode("WithdrawPrepareUI/panel/confirmBtn")) return false;
    game.Step(2);
    return true;
}

nlohmann::json HistoryList(const Harness::GameHarness& game)
{
    const auto text = game.ReadRecord("LocalWithdrawHistory");
    if (!text) return nlohmann::json::array();
    // A record without a list gives an empty array too, but text that is not JSON throws.
    return nlohmann::json::parse(*text).value("list", nlohmann::json::array());
}

}  // namespace WithdrawTest
