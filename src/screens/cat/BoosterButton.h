// The booster buttons of the home screen: each shows its boost's countdown
// while the boost runs, drives its ticker every frame and over the time
// spent in the background (nothing else counts a boost down) and opens its
// panel. The home screen mounts one per booster
// with Mount; the button binds to the nodes of the subtree it sits on:
// "timeBg" (the countdown's view, shown while the boost runs) with the
// label "timeBg/timeTMP", and a Button with arg 0.
#pragma once

#include "Component.h"
#include "cat/Boosters.h"
#include "events/EventBase.h"
#include "ui/UINameCode.h"
#include "widgets/IButtonClickHandler.h"

namespace Engine::UI {
class Text;
}

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Velkgame::Screens {

class BoosterButton : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    void OnButtonClickEvent(int arg) override;

protected:
    explicit BoosterButton(const Booster& booster) : _booster(booster) {}

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnMMSSChange(Cat::Ticker& ticker);
    void OnTimeAway(Core::EventBase& e);
    void Refresh();

    const Booster& _booster;
    Engine::GameObject* _timeBg = nullptr;
    Engine::UI::Text* _timeTMP = nullptr;
};

class AutoMergeCatButton final : public BoosterButton {
public:
    static constexpr const char* TemplatePath = "UIs/Cat/AutoMergeCatButton";
    AutoMergeCatButton() : BoosterButton(Booster::AutoMerge()) {}
    // Instantiates the button's template as the last child of `parent`.
    static AutoMergeCatButton* Mount(Engine::GameObject* parent);
};

class MultipleOutputCatButton final : public BoosterButton {
public:
    static constexpr const char* TemplatePath = "UIs/Cat/MultipleOutputCatButton";
    MultipleOutputCatButton() : BoosterButton(Booster::MultipleOutput()) {}
    static MultipleOutputCatButton* Mount(Engine::GameObject* parent);
};

}  // namespace Velkgame::Screens
