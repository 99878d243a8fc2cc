/*
 * Shows the stored fish, the fish per second and a floating gain, and starts the rain of icons
 * towards the bar. Awake binds the labels and subscribes to three events, whose handlers run the
 * same refreshes as Start. Both kinds of rain turn their start into a screen point and meet in
 * PlayRainFrom, which starts the count and leaves the gain label to the end of the rain. The bar
 * keeps no balance of its own: the fish counter reads it from FishManager.
 */
#include "FishBar.h"

#include <memory>
#include <string>

#include "BoardScreens.h"
#include "CatManager.h"
#include "FishManager.h"
#include "GameObject.h"
#include "GoldUtils.h"
#include "SceneInstance.h"
#include "events/CoreEvents.h"
#include "events/EventManager.h"
#include "log/ZLog.h"
#include "render/Camera.h"
#include "seam/Seam.h"
#include "tween/Tweens.h"
#include "widgets/RectTransform.h"
#include "widgets/TemplateLookup.h"
#include "widgets/Text.h"

namespace Velkgame::Board {
namespace {

using Core::EventHandler;
using Core::EventManager;

Engine::UI::Text* Label(Engine::GameObject* bar, std::string_view path)
{
    return Engine::UI::BindWidget<Engine::UI::Text>(*bar, path, "FishBar");
}

}  // namespace

FishBar* FishBar::Instance() { return Engine::SceneInstance<FishBar>::Get(); }

// The counter gets two functions, one that reads the stored fish and one that shortens a number
// for the label.
FishBar::FishBar()
    : _fish([] { return Cat::FishManager::Instance().FishNum(); },
            [](double fish) { return Cat::GoldUtils::ConvertNumAbbreviation(fish); })
{
}

void FishBar::Awake()
{
    Engine::SceneInstance<FishBar>::Set(this);
    _currentNumTMP = Label(gameObject(), CurrentNumPath);
    _fish.SetLabel(_currentNumTMP);
    _speedTMP = Label(gameObject(), SpeedPath);
    _floatTMP = Label(gameObject(), FloatPath);
    // The label stays transparent until PlayFloatLabel fades it in.
    if (_floatTMP) _floatTMP->color.a = 0;
    EventManager::Subscribe<Core::FishDataChangeEvent>(this, EventHandler::Bind<&FishBar::OnFishDataChange>(this));
    EventManager::Subscribe<Core::CatDataChangeEvent>(this, EventHandler::Bind<&FishBar::OnCatDataChange>(this));
    EventManager::Subscribe<Core::TextsChangedEvent>(this, EventHandler::Bind<&FishBar::OnTextsChange>(this));
}

void FishBar::Start()
{
    RefreshFish();
    RefreshSpeed();
}

void FishBar::OnDestroy() { Engine::SceneInstance<FishBar>::Clear(this); }

void FishBar::OnFishDataChange(Core::EventBase&) { RefreshFish(); }

void FishBar::OnCatDataChange(Core::EventBase&) { RefreshSpeed(); }

// The shortened number and the speed are both finished strings, so a change of texts has to build
// both again.
void FishBar::OnTextsChange(Core::EventBase&)
{
    RefreshFish();
    RefreshSpeed();
}

void FishBar::RefreshFish() { _fish.Refresh(); }

void FishBar::RefreshSpeed()
{
    if (_speedTMP) _speedTMP->SetText(Cat::CatManager::Instance().AutoFishOutputSumPerSecText());
}

Engine::Vec2 FishBar::IconPosition() const
{
    // Without a rectangle the icons fly to the point 0, 0. Otherwise a bar at x 100 with width 40
    // gives x 120.
    const auto* rect = gameObject()->GetComponent<Engine::UI::RectTransform>();
    if (!rect) return {};
    const Engine::Rect r = rect->ScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
}

void FishBar::PlayFishRainAnimation(Engine::Vec2 fromWorldPos, int iconNum, double fishNum)
{
    PlayRainFrom(Engine::Camera::Main().WorldToScreen(fromWorldPos), iconNum, fishNum);
}

void FishBar::PlayFishRainAnimation(const Engine::UI::RectTransform* fromUI, int iconNum, double fishNum)
{
    if (!fromUI) return;
    const Engine::Rect r = fromUI->ScreenRect();
    PlayRainFrom({r.x + r.w / 2, r.y + r.h / 2}, iconNum, fishNum);
}

void FishBar::PlayRainFrom(Engine::Vec2 fromScreen, int iconNum, double fishNum)
{
    // Without the screens there is neither a count nor a gain label.
    BoardScreens* screens = Core::Seam<BoardScreens>::Use("FishBar::PlayRainFrom");
    if (!screens) return;
    // The fish was credited already; the label counts up while it rains in.
    CountUp(fishNum, screens->FishRainSeconds());
    // The bar may close before the rain lands; then there is no label to show.
    screens->RainFish(iconNum, fromScreen, IconPosition(), {this, [this, fishNum] { PlayFloatLabel(fishNum); }});
}

void FishBar::PlayFloatLabel(double fishNum)
{
    if (!_floatTMP) return;
    Engine::GameObject* label = _floatTMP->gameObject();
    auto* rect = label->GetComponent<Engine::UI::RectTransform>();
    if (!rect) return;
    // Finishes the move of an earlier gain that is still running. This has to come before the
    // position is reset, because finishing it puts the label at its end height.
    Engine::Tweens::Complete(label);
    // Appended rather than "+" + text, which g++ 12 warns about wrongly.
    std::string gain(1, '+');
    gain += Cat::GoldUtils::ConvertNumAbbreviation(fishNum);
    _floatTMP->SetText(std::move(gain));
    rect->SetAnchoredPosition({rect->anchoredPosition().x, FloatStartY});
    _floatTMP->color.a = 0;
    // Only y is driven, from -20 to -50 in one second; x is read again at each step, so the label
    // keeps its column.
    Engine::Tweens::To([rect] { return rect->anchoredPosition().y; },
                       [rect](float y) {
                           rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
                       },
                       FloatEndY, 1, label);
    Engine::Tweens::Fade(Engine::AlphaOf(*_floatTMP), 1, 1);
    // The label fades in during the first second, stays full until second 2 and is gone at second
    // 3.
    Engine::Tweens::Fade(Engine::AlphaOf(*_floatTMP), 0, 1).SetDelay(2);
}

}  // namespace Velkgame::Board
