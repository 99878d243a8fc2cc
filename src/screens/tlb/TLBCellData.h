// The adapters between a bonus track and its task cell on the bonus screen:
// the task's name, description, reward, counter and state, the submit and
// the "go and do it" jump. Each adapter sits on its cell's object, listens
// to its track's refresh event (and to the day change) and then refills
// the cell.
#pragma once

#include <string>
#include <string_view>

#include "Component.h"
#include "Strings.h"
#include "TaskEnums.h"
#include "cat/PanelSupport.h"
#include "events/DayChangeEvent.h"
#include "events/EventManager.h"
#include "format/MoneyText.h"

namespace Velkgame::Screens {

class TLBCell;

class TLBCellData : public Engine::Component {
public:
    TLBCell* Cell = nullptr;

    virtual std::string TaskName() const { return ""; }
    virtual std::string TaskDes() const { return ""; }
    virtual std::string TaskAwardDes() const { return ""; }
    virtual int CondValue() const { return 0; }
    virtual int GetCurrentTaskCounter() const = 0;
    virtual Economy::TaskStateEnum GetCurrentTaskState() const = 0;
    virtual void RequestSubmitWaitedTask() = 0;
    virtual void JumpDoing() = 0;

protected:
    // The cell shows the adapter's values again.
    void RefreshCell();
};

// What the four adapters share, for a track of type TTrack refreshed by TEvent.
template <class TTrack, class TEvent>
class TLBTrackCellData : public TLBCellData {
public:
    std::string TaskAwardDes() const override
    {
        const auto gear = Track().WithdrawTd();
        const float money = gear ? gear->CashOutMoneyDouble : 0.0f;
        return Core::MoneyText::Yuan(money, Screens::Panels::PlainNumber(money));
    }
    int CondValue() const override { return Track().TaskCondValueMax(); }
    int GetCurrentTaskCounter() const override { return Track().TaskCondValueCurrent(); }
    Economy::TaskStateEnum GetCurrentTaskState() const override
    {
        if (Track().IsAwardReceived()) return Economy::TaskStateEnum::Done;
        return Track().IsTaskCanSubmit() ? Economy::TaskStateEnum::Wait : Economy::TaskStateEnum::Doing;
    }
    void RequestSubmitWaitedTask() override { Track().RequestSubmitTask(); }

protected:
    virtual TTrack& Track() const = 0;
    // "{0}" of a description is the points the current gear asks for.
    // The task's line: the key's text with the condition's count.
    std::string Describe(std::string_view key) const
    {
        return Engine::Strings::Format(key, {std::to_string(CondValue())});
    }

    // The adapter listens from creation until its cell is destroyed.
    void Awake() override
    {
        Core::EventManager::Subscribe<TEvent>(this, Core::EventHandler::Bind<&TLBTrackCellData::OnRefresh>(this));
        Core::EventManager::Subscribe<Core::DayChangeEvent>(this,
                                                            Core::EventHandler::Bind<&TLBTrackCellData::OnDayChange>(
                                                                this));
    }

private:
    // The bus takes one event class per handler.
    void OnRefresh(Core::EventBase&) { RefreshCell(); }
    void OnDayChange(Core::EventBase&) { RefreshCell(); }
};

}  // namespace Velkgame::Screens
