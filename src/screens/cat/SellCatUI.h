// The sell panel, opened when a cat is dropped on the shop: the cat with
// its current buy price, sold at once or for twice its sell price after a
// reward video. Either way the panel closes.
#pragma once

#include <string_view>

#include "ui/UIBase.h"

namespace Engine::UI {
class Image;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class SellCatUI : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[SellCatUI]";
    enum Arg { Close = 0, Sell = 1, VideoSell = 2 };

    static void Open(int catIndex, int catId);

    int CatIndex() const { return _catIndex; }
    int CatId() const { return _catId; }

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    Engine::UI::Text* _nameTMP = nullptr;
    Engine::UI::Text* _priceTMP = nullptr;
    Engine::UI::Image* _icon = nullptr;
    int _catIndex = -1;
    int _catId = -1;
};

}  // namespace Velkgame::Screens
