// The level-up panel, opened when a merge makes a better cat than ever: the
// new cat with its price and mouse rate; a normal cat's button counts its
// unlock award as received, a special cat's opens the special gallery.
#pragma once

#include <string_view>

#include "ui/UIBase.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class CatLevelUpUI : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[CatLevelUpUI]";
    enum Arg { Close = 0, Normal = 1, Special = 2 };

    static void Open(int catId);

    int CatId() const { return _catId; }

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    bool HasRow() const;

    Engine::UI::Text* _nameTMP = nullptr;
    Engine::UI::Text* _priceTMP = nullptr;
    Engine::UI::Text* _mouseRateTMP = nullptr;
    Engine::UI::Image* _icon = nullptr;
    Engine::GameObject* _normalBtn = nullptr;
    Engine::GameObject* _specialBtn = nullptr;
    int _catId = 0;
};

}  // namespace Velkgame::Screens
