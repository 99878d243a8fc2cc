// The cattery panel: the cattery level with its production figures and
// bonuses, and the progress of the fish ever earned towards the next level;
// at the daily mouse cap it says so and when the mice come back.
#pragma once

#include <string_view>

#include "events/EventBase.h"
#include "ui/UIBase.h"

namespace Engine::UI {
class ProgressBar;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class CatteryUI : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[CatteryUI]";
    // The mice row and the description once the day's mice are all caught.
    static constexpr std::string_view DayCaughtSpeedText = "$cattery.day_caught";
    static constexpr std::string_view DayCaughtText = "$cattery.day_caught_desc";

    static void Open();

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIStart() override;

private:
    void OnCatDataChangeEvent(Core::EventBase& e);
    void OnFishDataChangeEvent(Core::EventBase& e);
    void RefreshCatPart();
    void RefreshFishPart();

    Engine::UI::Text* _levelTMP = nullptr;
    Engine::UI::Text* _fishSpeedTMP = nullptr;
    Engine::UI::Text* _mouseSpeedTMP = nullptr;
    Engine::UI::Text* _fishBonusTMP = nullptr;
    Engine::UI::Text* _mouseBonusTMP = nullptr;
    Engine::UI::Text* _desTMP = nullptr;
    Engine::UI::Text* _progressTMP = nullptr;
    Engine::UI::ProgressBar* _progressBar = nullptr;
    Engine::UI::Text* _leftTMP = nullptr;
};

}  // namespace Velkgame::Screens
