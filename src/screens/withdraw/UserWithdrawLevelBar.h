// The VIP bar of the withdraw screen: the VIP level and the progress inside
// it, refreshed on every VIP change; its button plays a reward video, and
// every video raises the VIP experience.
#pragma once

#include <string_view>

#include "Component.h"
#include "events/EventBase.h"
#include "widgets/IButtonClickHandler.h"

namespace Engine::UI {
class ProgressBar;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class UserWithdrawLevelBar final : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    static constexpr std::string_view TAG = "[UserWithdrawLevelBar]";
    enum Arg { VipVideo = 0 };

    void OnButtonClickEvent(int arg) override;
    void Refresh();

protected:
    void Awake() override;

private:
    void OnVipUpdate(Core::EventBase&) { Refresh(); }

    Engine::UI::ProgressBar* _progress = nullptr;
    Engine::UI::Text* _levelTxt = nullptr;
};

}  // namespace Velkgame::Screens
