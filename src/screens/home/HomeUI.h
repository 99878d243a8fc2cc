// The home screen over the board: the fish bar and the red-point money bar,
// the cat widgets (buy button, cat level, boosters) mounted into their
// slots, the column of entry buttons into the reward economy, the sky red
// packet, and the settings, special gallery and help buttons. On entry, and
// when the game comes back from the background, it opens the offline award
// when one is due; on entry it also tells the player once when progress
// could not be saved.
#pragma once

#include <string_view>

#include "events/EventBase.h"
#include "ui/UIBase.h"

namespace Velkgame::Screens {

class HomeUI : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[HomeUI]";
    enum Arg { Settings = 2, SpecialGallery = 3, CatHelp = 4 };

    void OnButtonClickEvent(int arg) override;
    // Tells the player, once, when a save has failed.
    void Update() override;

protected:
    void OnUIAwake() override;

private:
    void MountCatWidgets();
    void OpenEntryPopups();
    void OfferOfflineAward();
    void OnTimeAway(Core::EventBase& e);
};

}  // namespace Velkgame::Screens
