// The buy button of the home screen. With enough fish it offers the waiting
// cat for its price; without, it shows the board's fish per second, how
// far the fish has come towards the price, the price and what is missing,
// and offers fish for a reward video. The home screen mounts it with Mount; it binds to the nodes of the
// subtree it sits on: "icon" (an Image), "normal" (the buy view, a Button
// with arg 1, with "levelBadge/levelTMP" and "priceTMP"), "video" (the video view, a
// Button with arg 2, with "speedTMP" and the ProgressBar "progressBar", which
// carries "needTMP": the price and the fish still missing).
#pragma once

#include <string_view>

#include "Component.h"
#include "events/EventBase.h"
#include "widgets/IButtonClickHandler.h"

namespace Engine::UI {
class Image;
class ProgressBar;
class Text;
}  // namespace Engine::UI

namespace Engine {
class GameObject;
}  // namespace Engine

namespace Velkgame::Screens {

class BuyCatButtons final : public Engine::Component, public Engine::UI::IButtonClickHandler {
public:
    static constexpr std::string_view TAG = "[BuyCatButtons]";
    static constexpr const char* TemplatePath = "UIs/Cat/BuyCatButtons";
    enum Arg { Buy = 1, Video = 2 };

    static BuyCatButtons* Mount(Engine::GameObject* parent);

    // The cat whose picture the button shows; -1 before the first refresh.
    int WaitingCatId() const { return _waitingCatId; }

    void OnButtonClickEvent(int arg) override;

protected:
    void Awake() override;
    void Start() override;

private:
    // One handler per event: the bus keeps a handler to a single event type.
    void OnFishDataChangeEvent(Core::EventBase& e);
    void OnCatDataChangeEvent(Core::EventBase& e);
    void OnTextsChangedEvent(Core::EventBase& e);
    void Refresh();

    Engine::UI::Image* _icon = nullptr;
    Engine::GameObject* _normalView = nullptr;
    Engine::UI::Text* _levelTMP = nullptr;
    Engine::UI::Text* _priceTMP = nullptr;
    Engine::GameObject* _videoView = nullptr;
    Engine::UI::Text* _speedTMP = nullptr;
    Engine::UI::ProgressBar* _progressBar = nullptr;
    Engine::UI::Text* _needTMP = nullptr;
    int _waitingCatId = -1;
};

}  // namespace Velkgame::Screens
