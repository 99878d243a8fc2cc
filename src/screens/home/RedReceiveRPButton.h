// The daily receive red packet: ten taps fill the button's bar and the
// eleventh claims a packet. The taps are not stored; a new button starts
// empty. The red dot shows while packets are left today.
#pragma once

#include <string_view>

#include "home/RedHomeButtonBase.h"

namespace Engine::UI {
class ProgressBar;
}

namespace Velkgame::Screens {

class RedReceiveRPButton final : public RedHomeButtonBase {
public:
    static constexpr std::string_view ProgressPath = "progress";
    static constexpr std::string_view FullTextPath = "fullTxt";

    int _totalNum = 10;

    bool IsEnable() const override { return true; }
    bool IsRedPointDisplay() const override;
    int CurrentNum() const { return _currentNum; }

protected:
    void OnButtonAwake() override { RefreshProgress(); }
    void OnClick() override;

private:
    void RefreshProgress();

    int _currentNum = 0;
    Engine::UI::ProgressBar* _progress = nullptr;
    Engine::GameObject* _fullTxtGo = nullptr;
};

}  // namespace Velkgame::Screens
