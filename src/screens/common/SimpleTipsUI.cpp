#include "common/SimpleTipsUI.h"

#include <algorithm>

#include "FrameTime.h"
#include "common/PrefabPool.h"
#include "ui/UIManager.h"
#include "widgets/CanvasGroup.h"
#include "widgets/TemplateLookup.h"
#include "widgets/Text.h"

namespace Velkgame::Screens {
namespace {

constexpr float TextPaddingX = 48;
constexpr float MinItemWidth = 240;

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
    if (_fade) gameObject()->StopRoutine(_fade);
    _fadeGroup->alpha = 0;
    _fade = gameObject()->StartRoutine(Fade());
}

Engine::Routine SimpleTipsItem::FadeAlpha(float from, float to, float seconds)
{
    for (float t = 0; t < seconds;) {
        co_await Engine::NextFrame();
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
    _fade = {};
    // Going back to the pool deactivates the item, which ends this routine.
    if (Pool) Pool->Release(this);
}

}  // namespace Velkgame::Screens
