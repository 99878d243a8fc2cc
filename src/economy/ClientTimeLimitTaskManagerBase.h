// The common base of the four time-limited bonus tracks. A track walks an
// ordered gear list (the withdraw rows of its kind, in table order): the
// player collects the points the current gear asks for (`Num`), submits,
// the withdrawal is made and the track's withdraw step moves it on. Here:
// the read-only values every screen reads, the submit step, the point
// counter, the Init/Exit order with the server-mode subscriptions, and the
// progress alignment with the server's gear states.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ClientDataManagerBase.h"
#include "ClientWithdrawType.h"
#include "Clock.h"
#include "EconomyScreens.h"
#include "HostScreens.h"
#include "SdkManager.h"
#include "Strings.h"
#include "TaskEnums.h"
#include "WithdrawTableDataItem.h"
#include "events/EventManager.h"
#include "events/UserEvents.h"
#include "log/ZLog.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Economy {

template <class T>
class ClientTimeLimitTaskManagerBase : public ClientDataManagerBase<T>, public IDailyCheck {
public:
    using GearList = std::vector<std::shared_ptr<const Records::WithdrawTableDataItem>>;

    virtual TaskMainTypeEnum TaskMainType() const = 0;
    virtual Records::ClientWithdrawType WithdrawType() const = 0;
    // The server's coin-type name of the track's points.
    virtual std::string_view VideoPointType() const = 0;
    virtual std::string_view Tag() const = 0;

    void Init() override
    {
        RefreshWithdrawList();
        ClientDataManagerBase<T>::Init();
        if (!Host::SdkManager::IsLocalDebug) {
            // A second Init without Exit (a second login) keeps one subscription.
            DisconnectServer();
            _serverVideoCoin = Core::EventManager::Connect<Core::ServerVideoCoinRespEvent>(
                Core::EventHandler::Bind<&ClientTimeLimitTaskManagerBase::OnServerRespVideoPoint>(this));
            _serverWithdrawConfig = Core::EventManager::Connect<Core::ServerWithdrawConfigRespEvent>(
                Core::EventHandler::Bind<&ClientTimeLimitTaskManagerBase::OnServerRespWithdrawConfig>(this));
            ForceSyncVideoPointWithServer();
            ForceSyncProgressWithServer();
        }
        CustomInit();
    }

    void Exit() override
    {
        DisconnectServer();
        CustomExit();
        ClientDataManagerBase<T>::Exit();
    }

    void SaveLocally() override
    {
        this->Data().LastUpdateTicks = Engine::Clock::Now();
        ClientDataManagerBase<T>::SaveLocally();
    }

    // Tracks without a daily reset keep their progress for the account's life.
    void LocalCheckDailyChange() override {}

    void RefreshWithdrawList()
    {
        _withdrawList.clear();
        for (const auto& row : Core::TableManager::GetTableDict<Records::WithdrawTableDataItem>()) {
            if (row->CashOutType == static_cast<int>(WithdrawType())) _withdrawList.push_back(row);
        }
    }

    const GearList& WithdrawTableDataList() const { return _withdrawList; }
    int Num() const { return this->Data().Num; }
    int Progress() const { return this->Data().Progress; }
    bool IsAwardReceived() const { return this->Data().IsAwardReceived; }

    int TaskCondValueCurrent() const { return Num(); }
    // The current gear's price; 0 when Progress names no gear.
    int TaskCondValueMax() const
    {
        const auto gear = WithdrawTd();
        return gear ? gear->CashOutCoin : 0;
    }
    int TaskCondValueMin() const { return 0; }

    // The current gear (the list entry at Progress - 1); null when Progress
    // lies outside the list (a server gear list that shrank).
    std::shared_ptr<const Records::WithdrawTableDataItem> WithdrawTd() const
    {
        const int index = Progress() - 1;
        if (index < 0 || index >= static_cast<int>(_withdrawList.size())) return nullptr;
        return _withdrawList[static_cast<std::size_t>(index)];
    }
    int WithdrawId() const
    {
        const auto gear = WithdrawTd();
        return gear ? gear->Id : 0;
    }
    bool IsTaskCanSubmit() const
    {
        return WithdrawTd() && Num() >= TaskCondValueMax() - TaskCondValueMin() && !IsAwardReceived();
    }
    // The current gear is the last one.
    bool IsAllFinished() const { return Progress() >= static_cast<int>(_withdrawList.size()); }
    // `td` is a gear the track has passed, or its current gear already
    // withdrawn (what stays of the last gear once the track is done).
    bool IsGearWithdrawn(const Records::WithdrawTableDataItem& td) const
    {
        const auto current = WithdrawTd();
        if (!current || td.CashOutType != current->CashOutType) return false;
        return td.CashOutTypeNode < current->CashOutTypeNode || (td.Id == current->Id && IsAwardReceived());
    }

    // Too few points: the tip; otherwise the withdraw preparation screen for
    // the track's kind, which checks the balances again.
    void RequestSubmitTask()
    {
        const auto gear = WithdrawTd();
        if (!gear || Num() < gear->CashOutCoin) {
            Host::HostScreens::TipMessage(Engine::Strings::Get("tip.draw_points_short"));
            return;
        }
        EconomyScreens::OpenWithdrawPrepareUI(WithdrawType());
    }

    virtual void LocalUpdateTaskCondValueCounter(int value)
    {
        this->Data().Num += value;
        SaveLocally();
    }

    // Whether `td` may be withdrawn now: it is the current gear, not yet
    // withdrawn, and the track's points (and, for the draw tracks, the
    // balances) cover it. The local withdrawal asks this first, so a repeated
    // request for the same gear is refused instead of paid twice.
    virtual bool CanWithdraw(const Records::WithdrawTableDataItem& td) const
    {
        return IsOpenCurrentGear(td) && Num() >= td.CashOutCoin;
    }

    // The track's withdraw step for the withdrawn row `td`.
    virtual void LocalOnRequestWithdraw(const Records::WithdrawTableDataItem& td) = 0;

    // Server account mode: Num becomes the server's amount of the track's coin.
    virtual void ForceSyncVideoPointWithServer() = 0;

    // Server account mode: the track stands at its first gear the server
    // still offers (Status Todo), or withdrawn at its last when none is left.
    virtual void ForceSyncProgressWithServer()
    {
        int passed = 0;
        for (const auto& row : _withdrawList) {
            if (row->Status == static_cast<int>(Records::ServerWithdrawStatus::Todo)) break;
            ++passed;
        }
        T& data = this->Data();
        if (passed == static_cast<int>(_withdrawList.size())) {
            data.IsAwardReceived = true;
            data.Progress = passed;
        } else {
            data.IsAwardReceived = false;
            data.Progress = passed + 1;
        }
        SaveLocally();
    }

protected:
    T CreateDefaultData() const override { return T{}; }
    bool IsOpenCurrentGear(const Records::WithdrawTableDataItem& td) const
    {
        return td.Id == WithdrawId() && !IsAwardReceived();
    }
    void OnInitLoaded() override { LocalCheckDailyChange(); }
    virtual void CustomInit() {}
    virtual void CustomExit() {}

    // At the last gear the withdrawn flag stays set and the track is done;
    // before it the track moves to the next gear at once.
    void AdvanceAfterWithdraw(std::string_view allFinishedLog)
    {
        T& data = this->Data();
        data.IsAwardReceived = true;
        if (IsAllFinished()) {
            Core::ZLog::E(Tag(), std::string(allFinishedLog));
            return;
        }
        data.Progress += 1;
        data.IsAwardReceived = false;
    }

    GearList _withdrawList;

private:
    void DisconnectServer()
    {
        _serverVideoCoin.Release();
        _serverWithdrawConfig.Release();
    }

    void OnServerRespVideoPoint(Core::EventBase& e)
    {
        auto* coin = dynamic_cast<Core::ServerVideoCoinRespEvent*>(&e);
        if (coin && coin->ServerVideoCoinType() == VideoPointType()) ForceSyncVideoPointWithServer();
    }

    void OnServerRespWithdrawConfig(Core::EventBase& e)
    {
        if (!dynamic_cast<Core::ServerWithdrawConfigRespEvent*>(&e)) return;
        RefreshWithdrawList();
        ForceSyncProgressWithServer();
    }

    // Server account mode only: from Init to Exit.
    Engine::Connection _serverVideoCoin;
    Engine::Connection _serverWithdrawConfig;
};

}  // namespace Velkgame::Economy
