// The cat level button of the home screen: the player's cat level with the
// best cat's head and name; a tap opens the cat gallery. The home screen
// mounts it with Mount; it binds to the nodes of the subtree it sits on:
// "levelTMP", "nameTMP", "icon" (an Image) and a Button with arg 0.
#pragma once

#include "Component.h"
#include "events/EventBase.h"
#include "widgets/IButtonClickHandler.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Velkgame::Screens {

class CatLevelButton final : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    static constexpr const char* TemplatePath = "UIs/Cat/CatLevelButton";
    static CatLevelButton* Mount(Engine::GameObject* parent);

    void OnButtonClickEvent(int arg) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void OnCatDataChangeEvent(Core::EventBase& e);
    void OnTextsChangedEvent(Core::EventBase& e);
    void Refresh();

    Engine::UI::Text* _levelTMP = nullptr;
    Engine::UI::Text* _nameTMP = nullptr;
    Engine::UI::Image* _icon = nullptr;
};

}  // namespace Velkgame::Screens
