// The home buttons that act at once instead of opening a screen of their
// own: the lucky red packets held (a count on the button), the draw-point
// video, the gold egg and the host's trial tasks.
#pragma once

#include <string_view>

#include "home/RedHomeButtonBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class RedLuckyRPButton final : public RedHomeButtonBase {
public:
    // The count label, on its badge.
    static constexpr std::string_view NumTextPath = "numBg/numTxt";

    bool IsEnable() const override { return true; }
    void RefreshNum();

protected:
    void OnButtonAwake() override;
    void OnClick() override;

private:
    void OnMissionRP(Core::EventBase&) { RefreshNum(); }

    Engine::UI::Text* _numTxt = nullptr;
};

class RedReceiveDrawPointButton final : public RedHomeButtonBase {
public:
    bool IsEnable() const override { return true; }

protected:
    void OnClick() override;
};

class RedGoldEggButton final : public RedHomeButtonBase {
public:
    static constexpr int FakeRedPoint = 10000;

    bool IsEnable() const override { return false; }

protected:
    void OnClick() override;
};

class RedTrialTaskButton final : public RedHomeButtonBase {
public:
    // Hosts from this Android level on have no trial tasks.
    static constexpr int TrialTaskMaxSdkLevel = 29;

    bool IsEnable() const override;

protected:
    void OnClick() override;
};

}  // namespace Velkgame::Screens
