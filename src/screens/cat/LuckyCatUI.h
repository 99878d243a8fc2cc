// The lucky-cat panel, opened by tapping the walking lucky cat: after a
// reward video it grants one of three rewards (fish, red points or a free
// cat; no free cat while the board is full) and sends the lucky cat back
// to its start.
#pragma once

#include <string>

#include "CatTableDataItem.h"
#include "PanelRewards.h"
#include "Vector.h"
#include "ui/UIBase.h"

namespace Velkgame::Screens {

class LuckyCatUI : public Core::UIBase {
public:
    enum Arg { Close = 0, Video = 1 };
    using Outcome = CatPlay::PanelRewards::LuckyCatOutcome;

    static void Open();
    // Draws and grants one reward, counts the lucky-cat tasks and sends the
    // lucky cat home; a fish reward rains from `from`. Answers the reward.
    // A free cat flies from the lucky cat to its place and a tip names it.
    static Outcome GrantReward(Engine::Vec2 from);
    // The tip that names a free cat.
    static std::string GiftTip(const Records::CatTableDataItem& cat);

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIOpen() override;
};

}  // namespace Velkgame::Screens
