// The newcomer red packet: offered while the player is new, claimed once.
// When the popup goes, the time-limited bonus screen follows it.
#pragma once

#include <string_view>

#include "ui/UIBase.h"

namespace Velkgame::Screens {

class NewbeeRPUI final : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[NewbeeRPUI]";
    // The offer's text in the offline edition, which pays nothing out.
    static constexpr std::string_view OfflineDesc = "$newbee.offline_desc";
    enum Arg { Receive = 0 };

    // Opens the popup if the player is still new; answers whether it opened.
    static bool TryOpen();

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIOpen() override;
    void OnUIDestroy() override;
};

}  // namespace Velkgame::Screens
