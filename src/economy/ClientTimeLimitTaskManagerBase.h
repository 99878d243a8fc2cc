// The common base of the four time-limited bonus tracks: the track's gear
// list (the withdraw rows of its kind, in table order), the record with its
// load/default/save pattern (saves stamp the time) and the Init order
// (gear list, record, daily check, the track's own start). How points are
// earned and gears withdrawn is added per track with the bonus rules.
#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "core/tables/TableManager.h"
#include "economy/ClientDataManagerBase.h"
#include "economy/ClientWithdrawType.h"
#include "economy/TaskEnums.h"
#include "engine/Clock.h"
#include "tables/records/WithdrawTableDataItem.h"

namespace Velkgame::Core {

template <class T>
class ClientTimeLimitTaskManagerBase : public ClientDataManagerBase<T>, public IDailyCheck {
public:
    using GearList = std::vector<std::shared_ptr<const WithdrawTableDataItem>>;

    virtual TaskMainTypeEnum TaskMainType() const = 0;
    virtual ClientWithdrawType WithdrawType() const = 0;
    // The server's coin-type name of the track's points.
    virtual std::string_view VideoPointType() const = 0;

    void Init() override
    {
        RefreshWithdrawList();
        ClientDataManagerBase<T>::Init();
        CustomInit();
    }

    void Exit() override
    {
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
        for (const auto& row : TableManager::GetTableDict<WithdrawTableDataItem>()) {
            if (row->CashOutType == static_cast<int>(WithdrawType())) _withdrawList.push_back(row);
        }
    }

    const GearList& WithdrawTableDataList() const { return _withdrawList; }
    int Num() const { return this->Data().Num; }
    int Progress() const { return this->Data().Progress; }
    bool IsAwardReceived() const { return this->Data().IsAwardReceived; }

protected:
    T CreateDefaultData() const override { return T{}; }
    void OnInitLoaded() override { LocalCheckDailyChange(); }
    virtual void CustomInit() {}
    virtual void CustomExit() {}

    GearList _withdrawList;
};

}  // namespace Velkgame::Core
