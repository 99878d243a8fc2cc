// The home screen over the board, as far as playing needs: the fish bar and
// the buy button, which shows the waiting cat and its price and buys it.
// The other entries of the home screen join it later.
#pragma once

#include <string_view>

#include "core/events/EventBase.h"
#include "core/ui/UIBase.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Core {

class HomeUI : public UIBase {
public:
    static constexpr std::string_view TAG = "[HomeUI]";
    enum Arg { Buy = 1 };

    // The template names this screen and the fish bar: register both with
    // the template loader before the screen opens.
    static void RegisterClasses();

    void OnButtonClickEvent(int arg) override;
    void OnCatDataChange(EventBase& event);
    void OnFishDataChange(EventBase& event);

protected:
    void OnUIAwake() override;
    void OnUIDestroy() override;

private:
    void RefreshBuyButton();

    Engine::UI::Image* _catIcon = nullptr;
    Engine::UI::Text* _priceTMP = nullptr;
};

}  // namespace Velkgame::Core
