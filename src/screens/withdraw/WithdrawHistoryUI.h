// The withdraw-history screen: the player's withdrawal requests in a
// recycling list (amount, date, state), or a hint when there are none. It
// shows the history UserManager holds, asks for a new one on opening, and
// refills when one arrives.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "Component.h"
#include "WithdrawHistoryRecords.h"
#include "events/EventBase.h"
#include "red/RedUIBase.h"

namespace Engine::UI {
class ScrollList;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class WithdrawHistoryScrollViewCell final : public Engine::Component {
public:
    // The state texts by cashOutStatus.
    static constexpr std::array<std::string_view, 9> StatusTexts{"",
                                                                 "$history.reviewing",
                                                                 "$history.approved",
                                                                 "$history.rejected",
                                                                 "$history.paying",
                                                                 "$history.paid",
                                                                 "$history.pay_failed",
                                                                 "$history.after_sale",
                                                                 "$history.after_sale_done"};
    // The text of a state; empty outside 0 to 8.
    static std::string_view StatusText(int cashOutStatus);
    // What every request of the offline edition's own history reads as: it
    // was recorded on the device, nothing was paid.
    static constexpr std::string_view OfflineStatusText = "$history.offline";

    void Show(const Host::CashOutDetail& detail);

protected:
    void Awake() override;

private:
    Engine::UI::Text* _amountTxt = nullptr;
    Engine::UI::Text* _dateTxt = nullptr;
    Engine::UI::Text* _statusTxt = nullptr;
};

class WithdrawHistoryScrollView final : public Engine::Component {
public:
    void UpdateItems(const std::vector<Host::CashOutDetail>& rows);
    int ItemCount() const { return static_cast<int>(_rows.size()); }
    WithdrawHistoryScrollViewCell* CellAt(int index) const;

protected:
    void Awake() override;

private:
    Engine::UI::ScrollList* _list = nullptr;
    std::vector<Host::CashOutDetail> _rows;
};

class WithdrawHistoryUI final : public RedUIBase {
public:
    static constexpr std::string_view TAG = "[WithdrawHistoryUI]";
    enum Arg { Close = 0 };

    WithdrawHistoryScrollView* List() const { return _list; }
    bool IsEmptyHintShown() const;

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    void Fill();
    void OnHistoryResp(Core::EventBase&) { Fill(); }

    WithdrawHistoryScrollView* _list = nullptr;
    Engine::GameObject* _emptyHint = nullptr;
    Engine::GameObject* _offlineTxt = nullptr;
};

}  // namespace Velkgame::Screens
