// Asked when the Back key reaches the home screen: "退出游戏？" with cancel
// (closes the question) and confirm (quits as closing the window does: the
// runner writes the records on the way out).
#pragma once

#include "ui/UIBase.h"

namespace Velkgame::Screens {

class QuitConfirmUI : public Core::UIBase {
public:
    enum Arg { Cancel = 0, Confirm = 1 };

    void OnButtonClickEvent(int arg) override;
};

}  // namespace Velkgame::Screens
