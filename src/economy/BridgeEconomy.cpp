#include "BridgeEconomy.h"

#include <string>

#include "BridgeEvents.h"
#include "ClientDataManager.h"
#include "HostScreens.h"
#include "SdkManager.h"
#include "Strings.h"
#include "TaskManager.h"
#include "TlbTrackOf.h"
#include "events/EventManager.h"
#include "log/ZLog.h"
#include "storage/StorageManager.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Economy {
namespace {

// The withdrawal's lines keep the bridge's tag: operators read them as the
// bridge's own, in local mode and with a host alike.
constexpr std::string_view WithdrawTag = Host::SdkManager::TAG;

// The bonus track that owns the gears of one withdraw kind.
enum class Track { None, NotLoaded, Loaded };

ClientCurrencyManager& Currency() { return ClientDataManager::CurrencyManager(); }

Records::ClientWithdrawType KindOf(const Records::WithdrawTableDataItem& td)
{
    return static_cast<Records::ClientWithdrawType>(td.CashOutType);
}

void SkippedWithoutAccount(std::string_view operation)
{
    Core::ZLog::E(BridgeEconomy::TAG, std::string(operation) + "; no account loaded, skipped");
}

// Whether the currency account is loaded; logged when it is not.
bool CurrencyLoaded(std::string_view operation)
{
    if (Currency().IsLoaded()) return true;
    SkippedWithoutAccount(operation);
    return false;
}

Track TrackOf(Records::ClientWithdrawType withdrawType)
{
    Track track = Track::None;
    VisitTlbTrack(withdrawType, [&](auto& owner) { track = owner.IsLoaded() ? Track::Loaded : Track::NotLoaded; });
    return track;
}

// One video's step on the bonus track of that kind, skipped (logged) while
// the track is not loaded.
void TrackVideoStep(Records::ClientWithdrawType withdrawType, std::string_view operation)
{
    if (TrackOf(withdrawType) != Track::Loaded) {
        SkippedWithoutAccount(operation);
        return;
    }
    VisitTlbTrack(withdrawType, [](auto& track) { track.LocalUpdateTaskCondValueCounter(1); });
}

// Whether the owning bonus track would pay `td` now (its current gear, not
// yet withdrawn, balances enough); true for a type no track owns, which has
// no track step to refuse. False while no account is loaded.
bool CanTrackWithdraw(const Records::WithdrawTableDataItem& td)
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

// The owning bonus track's withdraw step for a gear of its type; false for
// a type no track owns.
bool TrackWithdrawStep(const Records::WithdrawTableDataItem& td)
{
    switch (TrackOf(KindOf(td))) {
    case Track::None: return false;
    case Track::NotLoaded: SkippedWithoutAccount("LocalOnRequestWithdraw"); return true;
    case Track::Loaded: break;
    }
    VisitTlbTrack(KindOf(td), [&](auto& track) { track.LocalOnRequestWithdraw(td); });
    return true;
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
    self._withdrawAccepted.Release();
    self._logout.Release();
    self._commonVideoAward = Core::EventManager::Connect<Host::CommonVideoAwardEvent>(
        Core::EventHandler::Bind<&BridgeEconomy::OnCommonVideoAward>(&self));
    self._videoTaskCount = Core::EventManager::Connect<Host::VideoTaskCountEvent>(
        Core::EventHandler::Bind<&BridgeEconomy::OnVideoTaskCount>(&self));
    self._serverDrawPoint = Core::EventManager::Connect<Host::ServerDrawPointEvent>(
        Core::EventHandler::Bind<&BridgeEconomy::OnServerDrawPoint>(&self));
    self._withdrawAccepted = Core::EventManager::Connect<Host::WithdrawAcceptedEvent>(
        Core::EventHandler::Bind<&BridgeEconomy::OnWithdrawAccepted>(&self));
    self._logout =
        Core::EventManager::Connect<Host::LogoutEvent>(Core::EventHandler::Bind<&BridgeEconomy::OnLogout>(&self));
}

void BridgeEconomy::OnCommonVideoAward(Core::EventBase&)
{
    if (!CurrencyLoaded("AddCommonVideoAward")) return;
    // The deposit and the VIP experience of one video are one write.
    Core::StorageManager::WriteBatch batch;
    Currency().LocalAddDepositNum();
    Currency().LocalAddVipExp();
}

void BridgeEconomy::OnVideoTaskCount(Core::EventBase&)
{
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::D_VideoNum, 1);
    TaskManager::Instance().UpdateTaskCounterAccumulative(TaskCondTypeEnum::L_VideoNum, 1);
}

void BridgeEconomy::OnServerDrawPoint(Core::EventBase& e)
{
    const auto& sync = static_cast<const Host::ServerDrawPointEvent&>(e);
    if (!CurrencyLoaded("OnSyncServerDrawPoint")) return;
    Currency().OnSyncServerDrawPoint(sync.CurrentNum(), sync.DeltaNum());
}

void BridgeEconomy::OnLogout(Core::EventBase&) { ClientDataManager::Exit(); }

void BridgeEconomy::LocalDrawPointVideoFinished()
{
    if (CurrencyLoaded("LocalOnDrawPointVideoFinshed")) Currency().LocalOnDrawPointVideoFinshed();
}

void BridgeEconomy::PlayDrawPointVideo(std::string_view location)
{
    if (Currency().IsLoaded() && !Currency().IsDrawPointVideoLeft()) {
        Host::HostScreens::TipMessage(Engine::Strings::Get(ClientCurrencyManager::DrawPointLimitTip));
        return;
    }
    Host::SdkManager::PlayDrawPointVideoAd(location);
}

void BridgeEconomy::SignVideoStep() { TrackVideoStep(Records::ClientWithdrawType::Sign, "SignVideoStep"); }

void BridgeEconomy::CashTaskVideoStep() { TrackVideoStep(Records::ClientWithdrawType::CashTask, "CashTaskVideoStep"); }

bool BridgeEconomy::SpendWithdrawal(const Records::WithdrawTableDataItem& td)
{
    if (!CanTrackWithdraw(td)) {
        Core::ZLog::W(
            WithdrawTag,
            "[RequestWithdraw] not withdrawable now (withdrawn, not the current gear, or balance short); id=" +
                std::to_string(td.Id));
        return false;
    }
    // Currency and track of one withdrawal reach the disk together, so a
    // kill leaves all of them or none.
    Core::StorageManager::WriteBatch batch;
    if (!TrackWithdrawStep(td)) {
        Core::ZLog::E(WithdrawTag, "[RequestWithdraw] 不可提现的类型; withdrawType=" + std::to_string(td.CashOutType));
    }
    Currency().LocalIncreaseDailayWithdrawMoney(td);
    return true;
}

void BridgeEconomy::OnWithdrawAccepted(Core::EventBase& e)
{
    const int withdrawId = static_cast<const Host::WithdrawAcceptedEvent&>(e).WithdrawId();
    const auto td = Core::TableManager::GetTableItem<Records::WithdrawTableDataItem>(withdrawId);
    if (!td) {
        Core::ZLog::E(WithdrawTag,
                      "OnApplyCashOut; no withdraw gear " + std::to_string(withdrawId) + ", nothing spent");
        return;
    }
    SpendWithdrawal(*td);
}

}  // namespace Velkgame::Economy
