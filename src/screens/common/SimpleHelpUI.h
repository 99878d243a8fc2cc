// A help popup: a title and a text from the help table.
#pragma once

#include "ui/UIBase.h"

namespace Engine::UI {
class ScrollText;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class SimpleHelpUI : public Core::UIBase {
public:
    // The values are the Ids of the help records.
    enum class HelpIdEnum { None = 0, PowerGet = 1, Rank = 2, WithdrawLevel = 3, WithdrawSpeical = 4 };

    static void OpenHelpPanel(HelpIdEnum pos);

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    Engine::UI::Text* _titleTMP = nullptr;
    Engine::UI::ScrollText* _contentTMP = nullptr;
};

}  // namespace Velkgame::Screens
