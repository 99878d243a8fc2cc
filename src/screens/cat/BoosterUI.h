// The booster panels: the time left and today's activations left, and one
// button that starts (or extends) the boost after a reward video; with no
// activation left today a tip says so. Either way the panel closes.
#pragma once

#include "cat/Boosters.h"
#include "ui/UIBase.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class BoosterUI : public Core::UIBase {
public:
    enum Arg { Close = 0, Start = 1 };

    // The tip shown when no activation is left today.
    static constexpr const char* NoneLeftTip = "$tip.none_left_today";

    void OnButtonClickEvent(int arg) override;

protected:
    explicit BoosterUI(const Booster& booster) : _booster(booster) {}

    void OnUIAwake() override;
    void OnUIDestroy() override;

private:
    void OnMMSSChange(Cat::Ticker& ticker);
    void Refresh();

    const Booster& _booster;
    Engine::UI::Text* _leftTimeTMP = nullptr;
    Engine::UI::Text* _leftNumText = nullptr;
    Engine::GameObject* _doingButton = nullptr;
    Engine::GameObject* _todoButton = nullptr;
};

class AutoMergeUI final : public BoosterUI {
public:
    AutoMergeUI() : BoosterUI(Booster::AutoMerge()) {}
    static void Open();
};

class MultipleOutputUI final : public BoosterUI {
public:
    MultipleOutputUI() : BoosterUI(Booster::MultipleOutput()) {}
    static void Open();
};

}  // namespace Velkgame::Screens
