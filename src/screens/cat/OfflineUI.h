// The offline award panel: how long the player was away and the fish the
// board made meanwhile, taken once or twice over after a reward video.
// The award is computed again when it is taken, and the offline time is
// then cleared.
#pragma once

#include <string_view>

#include "ui/UIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class OfflineUI : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "OfflineUI";
    enum Arg { Receive = 0, VideoReceive = 1 };

    static void Open();

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    // Pays the award times `rate` and closes the panel.
    static void ReceiveAt(int rate, Engine::Vec2 from);

    Engine::UI::Text* _timeTMP = nullptr;
    Engine::UI::Text* _numTMP = nullptr;
};

}  // namespace Velkgame::Screens
