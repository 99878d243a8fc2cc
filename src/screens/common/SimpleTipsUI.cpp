#include "common/SimpleTipsUI.h"

#include <algorithm>
#include <vector>

#include "FrameTime.h"
#include "common/PrefabPool.h"
#include "ui/UIManager.h"
#include "widgets/Button.h"
#include "widgets/CanvasGroup.h"
#include "widgets/RectTransform.h"
#include "widgets/TemplateLookup.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

constexpr float TextPaddingX = 48;
constexpr float MinItemWidth = 240;

bool Overlap(const Engine::Rect& a, const Engine::Rect& b)
{
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// Taller than any button a player reads: a backdrop that closes its popup.
constexpr float BackdropHeight = 300;

// A button of a template: a Button, or a node named as one (a countdown
// shown in a button's place before the button itself).
bool IsButton(const Engine::GameObject& node)
{
    return node.GetComponent<Engine::UI::Button>() || node.Name().ends_with("Btn");
}

// The screen rectangles of the shown buttons below `node`.
void CollectButtons(const Engine::GameObject& node, std::vector<Engine::Rect>& out)
{
    if (!node.ActiveSelf() || node.IsDestroyed()) return;
    if (IsButton(node)) {
        const auto* rect = node.GetComponent<Engine::UI::RectTransform>();
        if (rect && rect->ScreenRect().h < BackdropHeight) out.push_back(rect->ScreenRect());
    }
    for (const auto& child : node.Children()) CollectButtons(*child, out);
}

}  // namespace

void SimpleTipsUI::TipMessage(std::string text)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    param->PutExtra("text", std::move(text));
    Core::UIManager::OpenUI(Core::UINameCode::SimpleTipsUI, std::move(param));
}

Core::ObjectPool<SimpleTipsItem*>& SimpleTipsUI::Pool()
{
    if (!_pool) _pool = MakePrefabPool<SimpleTipsItem>(gameObject(), "TipItem", 5, 10);
    return *_pool;
}

void SimpleTipsUI::OnUIOpen()
{
    const auto text = ExtraParam().GetExtra<std::string>("text");
    ClearExtraParam();
    if (text.empty()) return;
    Pool().Get()->Play(text);
}

void SimpleTipsUI::OnUIDestroy()
{
    if (_pool) _pool->Clear();
}

void SimpleTipsItem::Awake()
{
    _rect = gameObject()->GetComponent<Engine::UI::RectTransform>();
    _fadeGroup = gameObject()->GetComponent<Engine::UI::CanvasGroup>();
    // Added when the template has none, because Play and the fade routines use the group without a
    // null check.
    if (!_fadeGroup) _fadeGroup = gameObject()->AddComponent<Engine::UI::CanvasGroup>();
    _contentTMP = Engine::UI::BindWidget<Engine::UI::Text>(*gameObject(), "content", "SimpleTipsItem");
}

const std::string& SimpleTipsItem::Text() const
{
    static const std::string none;
    return _contentTMP ? _contentTMP->text() : none;
}

void SimpleTipsItem::Play(const std::string& text)
{
    if (_contentTMP) {
        _contentTMP->SetText(text);
        // Laid out at once, so the pill fits the text from the first frame.
        const float width = _contentTMP->Layout()->size.x;
        if (_rect) _rect->layout.sizeDelta.x = std::max(MinItemWidth, width + TextPaddingX);
    }
    if (_rect) _rect->SetAnchoredPosition({0, 0});
    KeepClearOfPopupButtons();
    if (_fade) gameObject()->StopRoutine(_fade);
    _fadeGroup->alpha = 0;
    _fade = gameObject()->StartRoutine(Fade());
}

void SimpleTipsItem::KeepClearOfPopupButtons()
{
    Engine::GameObject* root = Core::UIManager::UIRoot();
    if (!_rect || !root) return;
    std::vector<Engine::Rect> buttons;
    for (int layer = FirstPopupLayer; layer <= LastPopupLayer && layer < root->ChildCount(); ++layer) {
        CollectButtons(*root->GetChild(layer), buttons);
    }
    // Which way the anchored y moves the tip on the screen (y grows downwards there).
    const Engine::Vec2 at = _rect->layout.anchoredPosition;
    const float top = _rect->ScreenRect().y;
    _rect->SetAnchoredPosition({at.x, at.y + 1});
    const float perUnit = _rect->ScreenRect().y - top;
    _rect->SetAnchoredPosition(at);
    if (perUnit == 0) return;
    // Each move goes up, so the walk ends once no button is covered.
    for (std::size_t moves = 0; moves <= buttons.size(); ++moves) {
        const Engine::Rect tip = _rect->ScreenRect();
        const auto covered =
            std::find_if(buttons.begin(), buttons.end(), [&tip](const Engine::Rect& b) { return Overlap(tip, b); });
        if (covered == buttons.end()) return;
        const float up = tip.y + tip.h - (covered->y - ButtonGap);
        const Engine::Vec2 now = _rect->layout.anchoredPosition;
        _rect->SetAnchoredPosition({now.x, now.y - up / perUnit});
    }
}

Engine::Routine SimpleTipsItem::FadeAlpha(float from, float to, float seconds)
{
    for (float t = 0; t < seconds;) {
        co_await Engine::NextFrame();
        // A popup that opened after the tip is kept clear too.
        KeepClearOfPopupButtons();
        t += static_cast<float>(Engine::Time::deltaTime);
        _fadeGroup->alpha = from + (to - from) * std::min(t / seconds, 1.0f);
    }
}

Engine::Routine SimpleTipsItem::Fade()
{
    co_await FadeAlpha(0, 1, FadeInSeconds);
    co_await Engine::WaitSeconds(HoldSeconds);
    co_await FadeAlpha(1, 0, FadeOutSeconds);
    _fadeGroup->alpha = 1;
    // The handle is cleared before the release, since nothing after the release can be relied on
    // to run.
    _fade = {};
    // Going back to the pool deactivates the item, which ends this routine.
    if (Pool) Pool->Release(this);
}

}  // namespace Velkgame::Screens
