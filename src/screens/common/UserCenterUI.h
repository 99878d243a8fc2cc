// The user centre: the player's name and id, feedback, the agreement texts
// and the log-out button.
#pragma once

#include "ui/UIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class UserCenterUI : public Core::UIBase {
public:
    enum Arg { Close = 0, Feedback = 2, Privacy = 3, Protocol = 4, LogOut = 5 };

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    Engine::UI::Text* _userNameTMP = nullptr;
    Engine::UI::Text* _userIdTMP = nullptr;
};

}  // namespace Velkgame::Screens
