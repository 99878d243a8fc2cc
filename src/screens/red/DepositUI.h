// The deposit, a piggy bank filled by every reward video and emptied into
// red points once a day: the amount in yuan, what a video adds, and today's
// buttons (before today's exchange only the exchange button; after it, the
// "come back tomorrow" and the save-by-video buttons).
#pragma once

#include "events/EventBase.h"
#include "red/RedUIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class DepositUI final : public RedUIBase {
public:
    enum Arg { Close = 0, SaveByVideo = 1, Exchange = 2, Received = 3 };

    void OnButtonClickEvent(int arg) override;
    void Refresh();

protected:
    void OnUIAwake() override;
    void OnUIOpen() override { Refresh(); }
    void OnUIDestroy() override;

private:
    void OnDepositPointUpdate(Core::EventBase&) { Refresh(); }

    Engine::UI::Text* _numTxt = nullptr;
    Engine::UI::Text* _hintTxt = nullptr;
    Engine::GameObject* _receivedBtn = nullptr;
    Engine::GameObject* _saveBtn = nullptr;
    Engine::GameObject* _toReceiveBtn = nullptr;
};

}  // namespace Velkgame::Screens
