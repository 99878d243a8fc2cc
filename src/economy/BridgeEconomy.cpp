#include "BridgeEconomy.h"

#include <string>

#include "BridgeEvents.h"
#include "ClientDataManager.h"
#include "TaskManager.h"
#include "TlbTrackOf.h"
#include "events/EventManager.h"
#include "log/ZLog.h"

namespace Velkgame::Core {
namespace {

// The bonus track that owns the gears of one withdraw kind.
enum class Track { None, NotLoaded, Loaded };

ClientCurrencyManager& Currency() { return ClientDataManager::CurrencyManager(); }

ClientWithdrawType KindOf(const WithdrawTableDataItem& td) { return static_cast<ClientWithdrawType>(td.CashOutType); }

void SkippedWithoutAccount(std::string_view operation)
{
    ZLog::E(BridgeEconomy::TAG, std::string(operation) + "; no account loaded, skipped");
}

// Whether the currency account is loaded; logged when it is not.
bool CurrencyLoaded(std::string_view operation)
{
    if (Currency().IsLoaded()) return true;
    SkippedWithoutAccount(operation);
    return false;
}

Track TrackOf(ClientWithdrawType withdrawType)
{
    Track track = Track::None;
    VisitTlbTrack(withdrawType, [&](auto& owner) { track = owner.IsLoaded() ? Track::Loaded : Track::NotLoaded; });
    return track;
}

// One video's step on the bonus track of that kind, skipped (logged) while
// the track is not loaded.
void TrackVideoStep(ClientWithdrawType withdrawType, std::string_view operation)
{
    if (TrackOf(withdrawType) != Track::Loaded) {
        SkippedWithoutAccount(operation);
        return;
    }
    VisitTlbTrack(withdrawType, [](auto& track) { track.LocalUpdateTaskCondValueCounter(1); });
}

}  // namespace

BridgeEconomy& BridgeEconomy::Instance()
{
    static BridgeEconomy s_instance;
    return s_instance;
}

void BridgeEconomy::Connect()
{
    BridgeEconomy& self = Instance();
    // Released first: the bus refuses the same handler twice.
    self._commonVideoAward.Release();
    self._videoTaskCount.Release();
    self._serverDrawPoint.Release();
    self._logout.Release();
    self._commonVideoAward =
        EventManager::Connect<CommonVideoAwardEvent>(EventHandler::Bind<&BridgeEconomy::OnCommonVideoAward>(&self));
    self._videoTaskCount =
        EventManager::Connect<VideoTaskCountEvent>(EventHandler::Bind<&BridgeEconomy::OnVideoTaskCount>(&self));
    self._serverDrawPoint =
        EventManager::Connect<ServerDrawPointEvent>(EventHandler::Bind<&BridgeEconomy::OnServerDrawPoint>(&self));
    self._logout = EventManager::Connect<LogoutEvent>(EventHandler::Bind<&BridgeEconomy::OnLogout>(&self));
}

void BridgeEconomy::OnCommonVideoAward(EventBase&)
{
    if (!CurrencyLoaded("AddCommonVideoAward")) return;
    Currency().LocalAddDepositNum();
    Currency().LocalAddVipExp();
}

void BridgeEconomy::OnVideoTaskCount(EventBase&)
{
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_VideoNum, 1);
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::L_VideoNum, 1);
}

void BridgeEconomy::OnServerDrawPoint(EventBase& e)
{
    const auto& sync = static_cast<const ServerDrawPointEvent&>(e);
    if (!CurrencyLoaded("OnSyncServerDrawPoint")) return;
    Currency().OnSyncServerDrawPoint(sync.CurrentNum(), sync.DeltaNum());
}

void BridgeEconomy::OnLogout(EventBase&) { ClientDataManager::Exit(); }

void BridgeEconomy::LocalDrawPointVideoFinished()
{
    if (CurrencyLoaded("LocalOnDrawPointVideoFinshed")) Currency().LocalOnDrawPointVideoFinshed();
}

void BridgeEconomy::SignVideoStep() { TrackVideoStep(ClientWithdrawType::Sign, "SignVideoStep"); }

void BridgeEconomy::CashTaskVideoStep() { TrackVideoStep(ClientWithdrawType::CashTask, "CashTaskVideoStep"); }

bool BridgeEconomy::CanTrackWithdraw(const WithdrawTableDataItem& td)
{
    if (!CurrencyLoaded("CanTrackWithdraw")) return false;
    switch (TrackOf(KindOf(td))) {
    case Track::None: return true;
    case Track::NotLoaded: return false;
    case Track::Loaded: break;
    }
    bool can = false;
    VisitTlbTrack(KindOf(td), [&](auto& track) { can = track.CanWithdraw(td); });
    return can;
}

bool BridgeEconomy::TrackWithdrawStep(const WithdrawTableDataItem& td)
{
    switch (TrackOf(KindOf(td))) {
    case Track::None: return false;
    case Track::NotLoaded: SkippedWithoutAccount("LocalOnRequestWithdraw"); return true;
    case Track::Loaded: break;
    }
    VisitTlbTrack(KindOf(td), [&](auto& track) { track.LocalOnRequestWithdraw(td); });
    return true;
}

void BridgeEconomy::AddDailyWithdrawMoney(const WithdrawTableDataItem& td)
{
    if (CurrencyLoaded("LocalIncreaseDailayWithdrawMoney")) Currency().LocalIncreaseDailayWithdrawMoney(td);
}

}  // namespace Velkgame::Core
