#include "ui/BackKey.h"

#include <array>

#include "GameObject.h"
#include "Input.h"
#include "log/ZLog.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"

namespace Velkgame::Core {
namespace {

// Shown in front without taking the player's attention: the key goes past them.
bool IsPassThrough(UINameCode code)
{
    constexpr std::array Codes{UINameCode::GlobalClickEffectUI, UINameCode::SimpleTipsUI, UINameCode::BezierRainUI,
                               UINameCode::IconFlyUI};
    for (const UINameCode c : Codes) {
        if (c == code) return true;
    }
    return false;
}

// The screen in front: the last shown child of the highest layer that has
// one, passing over the pass-through screens.
UIBase* FrontScreen(Engine::GameObject& root)
{
    for (int layer = root.ChildCount() - 1; layer >= 0; --layer) {
        Engine::GameObject* parent = root.GetChild(layer);
        if (!parent->ActiveSelf()) continue;
        for (int i = parent->ChildCount() - 1; i >= 0; --i) {
            Engine::GameObject* child = parent->GetChild(i);
            if (!child->ActiveSelf() || child->IsDestroyed()) continue;
            auto* ui = child->GetComponent<UIBase>();
            if (ui && !IsPassThrough(ui->UICode())) return ui;
        }
    }
    return nullptr;
}

// The screen's close button when a tap on it would work now.
Engine::UI::Button* UsableCloseButton(UIBase& screen)
{
    for (const std::string_view name : {std::string_view("closeBtn"), std::string_view("cancelBtn")}) {
        Engine::GameObject* node = screen.gameObject()->FindDeep(name);
        auto* button = node ? node->GetComponent<Engine::UI::Button>() : nullptr;
        if (button && button->interactable && button->IsActiveAndEnabled()) return button;
    }
    return nullptr;
}

}  // namespace

void BackKey::Update()
{
    if (Engine::Input::GetKeyDown(Engine::Key::Back)) Press(*gameObject());
}

void BackKey::Press(Engine::GameObject& root)
{
    UIBase* front = FrontScreen(root);
    if (!front) return;
    if (front->UICode() == UINameCode::HomeUI) {
        ZLog::D(TAG, "Press; asking whether to quit");
        UIManager::OpenUI(UINameCode::QuitConfirmUI);
        return;
    }
    if (Engine::UI::Button* close = UsableCloseButton(*front)) {
        ZLog::D(TAG, "Press; closing " + std::string(UINameCodeName(front->UICode())));
        close->Click();
    }
}

}  // namespace Velkgame::Core
