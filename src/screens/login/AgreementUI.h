// The agreement text screen: the user agreement or the privacy terms,
// written for this game and shipped as text resources.
#pragma once

#include <string_view>

#include "ui/UIBase.h"

namespace Engine::UI {
class ScrollText;
class Text;
}  // namespace Engine::UI

namespace Velkgame::Screens {

class AgreementUI : public Core::UIBase {
public:
    enum class TextType { user = 1, privacy = 2 };

    static constexpr std::string_view UserTextResource = "Texts/txt_user";
    static constexpr std::string_view PrivacyTextResource = "Texts/txt_privacy";

    static void Open(TextType textType);

    void OnButtonClickEvent(int arg) override;

protected:
    void OnUIAwake() override;
    void OnUIOpen() override;

private:
    Engine::UI::Text* _titleTMP = nullptr;
    Engine::UI::ScrollText* _contentTMP = nullptr;
};

}  // namespace Velkgame::Screens
