// The fish bar of the home screen: the player's fish, the fish per second,
// and the floating "+gain" label after a rain of fish icons from where the
// fish came from. The labels refresh on the fish and the board events. One
// bar is registered while it exists.
#pragma once

#include <string_view>

#include "Component.h"
#include "Vector.h"
#include "events/EventBase.h"
#include "ui/BalanceCounter.h"

namespace Engine::UI {
class RectTransform;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Board {

class FishBar : public Engine::Component {
public:
    static constexpr std::string_view CurrentNumPath = "currentNumTMP";
    static constexpr std::string_view SpeedPath = "speedTMP";
    static constexpr std::string_view FloatPath = "floatAnchor/floatTMP";
    static constexpr float FloatStartY = -20;
    static constexpr float FloatEndY = -50;

    static FishBar* Instance();

    FishBar();

    // The rain from a board position (world units) or a screen widget, then
    // the gain label. Only a picture: the caller credited the fish.
    void PlayFishRainAnimation(Engine::Vec2 fromWorldPos, int iconNum, double fishNum);
    void PlayFishRainAnimation(const Engine::UI::RectTransform* fromUI, int iconNum, double fishNum);
    void PlayFloatLabel(double fishNum);
    // Counts the fish label up to the stored fish over `seconds`, the
    // `gain` already stored being what is still flying in.
    void CountUp(double gain, double seconds) { _fish.CountUp(gain, seconds); }

    // Where icons fly to: the bar's centre, design pixels.
    Engine::Vec2 IconPosition() const;

    Engine::UI::Text* CurrentNumLabel() const { return _currentNumTMP; }
    Engine::UI::Text* SpeedLabel() const { return _speedTMP; }
    Engine::UI::Text* FloatLabel() const { return _floatTMP; }

    void OnFishDataChange(Core::EventBase& event);
    void OnCatDataChange(Core::EventBase& event);
    void OnTextsChange(Core::EventBase& event);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void PlayRainFrom(Engine::Vec2 fromScreen, int iconNum, double fishNum);
    void RefreshFish();
    void RefreshSpeed();

    Engine::UI::Text* _currentNumTMP = nullptr;
    Engine::UI::Text* _speedTMP = nullptr;
    Engine::UI::Text* _floatTMP = nullptr;
    Core::BalanceCounter _fish;
};

}  // namespace Velkgame::Board
