// The wild-cat panel: a wild cat on the board can be released for fish
// after a reward video; without the video it stays.
#pragma once

#include "ui/UIBase.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class WildCatUI : public Core::UIBase {
public:
    enum Arg { Close = 0, Release = 1 };

    static void Open(int catIndex);
    // Fish for releasing a wild cat now: the next cat's price times
    // Wild_Reward_Rate.
    static double RewardFish();

    int CatIndex() const { return _catIndex; }

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    Engine::UI::Text* _fishTMP = nullptr;
    Engine::UI::Image* _icon = nullptr;
    int _catIndex = 0;
};

}  // namespace Velkgame::Screens
