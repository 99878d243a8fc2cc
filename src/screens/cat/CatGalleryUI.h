// The normal cat gallery: every cat kind in a grid, the details of the
// selected cat, and the award for unlocking every normal cat, claimed once
// through the red-packet panel.
#pragma once

#include <string_view>

#include "events/EventBase.h"
#include "ui/UIBase.h"

namespace Engine::UI {
class Image;
class ProgressBar;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class CatGalleryGridView;

class CatGalleryUI : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[CatGalleryUI]";
    enum Arg { Close = 0, CloseOutside = 11, ProgressAward = 12 };

    static void Open();

    CatGalleryGridView* Grid() const { return _grid; }

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;
    void OnUIDestroy() override;

private:
    void OnSelectedCatChange(int catId);
    void OnCatDataChangeEvent(Core::EventBase& e);
    void RefreshProgressAward();

    CatGalleryGridView* _grid = nullptr;
    Engine::UI::Text* _nameTMP = nullptr;
    Engine::UI::Text* _levelTMP = nullptr;
    Engine::UI::Text* _sellPriceTMP = nullptr;
    Engine::UI::Text* _mouseRateTMP = nullptr;
    Engine::UI::Text* _unlockAwardTMP = nullptr;
    Engine::UI::Text* _progressAwardTMP = nullptr;
    Engine::UI::Text* _progressTMP = nullptr;
    Engine::UI::ProgressBar* _progressBar = nullptr;
    Engine::GameObject* _doingBtn = nullptr;
    Engine::GameObject* _waitBtn = nullptr;
    Engine::GameObject* _doneBtn = nullptr;
    Engine::UI::Image* _bigIcon = nullptr;
    bool _isProgressComplete = false;
};

}  // namespace Velkgame::Screens
