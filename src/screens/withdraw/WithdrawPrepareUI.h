// The withdraw preparation screen: the last look at one gear before the
// request. Its two Open operations check the balances the gear needs and
// tell the player what is short; the screen shows the amount and its
// confirm button sends the request (SdkManager.RequestWithdraw) and closes.
#pragma once

#include <memory>
#include <string_view>

#include "ClientWithdrawType.h"
#include "WithdrawTableDataItem.h"
#include "red/RedUIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class WithdrawPrepareUI final : public RedUIBase {
public:
    static constexpr std::string_view TAG = "[WithdrawPrepareUI]";
    static constexpr std::string_view WithdrawIdKey = "WithdrawId";
    // The confirmation's note in the offline edition, which pays nothing.
    static constexpr std::string_view OfflineHint = "$withdraw.offline_hint";
    // Close is this layout's way back without withdrawing.
    enum Arg { Confirm = 0, Close = 1 };

    // The current gear of the bonus track that owns `withdrawType`.
    static void Open(Records::ClientWithdrawType withdrawType);
    // Opens for `td` when the balances cover it; otherwise the tip of what is short.
    static void Open(const std::shared_ptr<const Records::WithdrawTableDataItem>& td);

    int WithdrawId() const { return _withdrawTableItemId; }
    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    Engine::UI::Text* _amountTxt = nullptr;
    Engine::UI::Text* _hintTxt = nullptr;
    int _withdrawTableItemId = 0;
    // The confirm was pressed; the screen is going at the end of the frame.
    bool _requested = false;
};

}  // namespace Velkgame::Screens
