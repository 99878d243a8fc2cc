/*
 * Shows one of two agreement texts on a single shared screen. The static opener stores the text
 * type as an int in the extra parameter, and the opened screen reads it back to pick the title and
 * the resource name, loads the text and fills its two widgets.
 */
#include "login/AgreementUI.h"

#include <string>

#include "Resources.h"
#include "Strings.h"
#include "log/ZLog.h"
#include "ui/UIManager.h"
#include "widgets/ScrollText.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {

void AgreementUI::Open(TextType textType)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    param->PutExtra("type", static_cast<int>(textType));
    Core::UIManager::OpenUI(Core::UINameCode::AgreementUI, std::move(param));
}

void AgreementUI::OnUIAwake()
{
    _titleTMP = ChildComponent<Engine::UI::Text>("panel/titleTMP");
    _contentTMP = ChildComponent<Engine::UI::ScrollText>("panel/contentTMP");
}

void AgreementUI::OnUIOpen()
{
    std::string title, content;
    std::string_view resource;
    // The int is cast back to the enum it was stored from. A value other than 1 or 2 leaves the
    // resource empty, so nothing is loaded and both widgets are set to empty strings.
    switch (static_cast<TextType>(ExtraParam().GetExtra<int>("type"))) {
    case TextType::user:
        title = Engine::Strings::Get("agreement.user_title");
        resource = UserTextResource;
        break;
    case TextType::privacy:
        title = Engine::Strings::Get("agreement.privacy_title");
        resource = PrivacyTextResource;
        break;
    }
    if (!resource.empty()) {
        // English reads its own file beside the source's ("Texts/txt_user.en").
        const std::string path = Engine::Strings::IsEnglish() ? std::string(resource) + ".en" : std::string(resource);
        if (auto text = Engine::Resources::LoadText(path)) {
            content = std::move(*text);
        } else {
            // A failed load only empties the body; the title chosen above is still shown.
            Core::ZLog::E("[AgreementUI]", "cannot find the text " + path);
        }
    }
    if (_titleTMP) _titleTMP->SetText(title);
    if (_contentTMP) _contentTMP->SetText(content);
}

void AgreementUI::OnButtonClickEvent(int arg)
{
    Core::UIBase::OnButtonClickEvent(arg);
    // Argument 0 is the closing button; other arguments get just the base handling.
    if (arg == 0) DestroySelf();
}

}  // namespace Velkgame::Screens
