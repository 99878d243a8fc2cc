/*
 * Keeps the live layer within reach of Instance and flies pooled cells over it with tweens bound
 * to each cell's game object. Both play methods ask NothingFlies first, then take a cell and start
 * tweens whose completion releases it. Update ends flights by completing those same tweens, so an
 * early end and a normal one share one way back to the pool. The pool is made at awake and dropped
 * at destroy, so the play methods must be called between the two.
 */
#include "red/IconFlyUI.h"

#include <cmath>
#include <numbers>
#include <vector>

#include "GameObject.h"
#include "Random.h"
#include "StaticState.h"
#include "feel/PlayFeel.h"
#include "log/ZLog.h"
#include "tween/Tweens.h"
#include "ui/UIManager.h"
#include "widgets/Template.h"

namespace Velkgame::Screens {
namespace {

// The first use creates the pointer and, once only, hands StaticState a function that sets it back
// to null. The comma expression merely gives the static something to be initialised with.
IconFlyUI*& Live()
{
    static IconFlyUI* live = nullptr;
    [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { live = nullptr; }), true);
    return live;
}

}  // namespace

IconFlyUI* IconFlyUI::Instance() { return Live(); }

void IconFlyUI::Open() { Core::UIManager::OpenUI(Core::UINameCode::IconFlyUI); }

void IconFlyUI::OnUIAwake()
{
    Live() = this;
    const auto* prefabs = gameObject()->GetComponent<Engine::UI::Prefabs>();
    // The lambda captures this rather than the pool, because _pool is not set until MakePool has
    // returned.
    _pool = FlyingIcon::MakePool([this, prefabs]() -> FlyingIcon* {
        Engine::GameObject* made = prefabs ? prefabs->Instantiate(CellPrefab, gameObject()) : nullptr;
        FlyingIcon* cell = made ? made->GetComponent<IconFlyCell>() : nullptr;
        if (!cell) {
            Core::ZLog::E(TAG, "the cell template has no IconFlyCell");
            cell = Engine::GameObject::Create("cell", gameObject())->AddComponent<IconFlyCell>();
        }
        cell->pool = _pool.get();
        return cell;
    });
}

void IconFlyUI::OnUIDestroy()
{
    // Another layer may have taken the place since, and its pointer must not be cleared by this
    // one.
    if (Live() == this) Live() = nullptr;
    _pool.reset();
}

void IconFlyUI::Update()
{
    if (!_fullScreens.Opened()) return;
    // The cells are gathered before any is completed, since completing runs Release, which
    // deactivates or destroys them while the child list would still be walked.
    std::vector<Engine::GameObject*> flying;
    for (int i = 0; i < gameObject()->ChildCount(); ++i) {
        Engine::GameObject* child = gameObject()->GetChild(i);
        if (child->ActiveSelf() && child->GetComponent<IconFlyCell>()) flying.push_back(child);
    }
    // Each flight's end sends its cell back to the pool.
    for (Engine::GameObject* cell : flying) Engine::Tweens::Complete(cell);
}

bool IconFlyUI::NothingFlies() { return Core::PlayFeel::IsReducedMotion() || Core::FullScreenWatch::AnyOpen(); }

int IconFlyUI::FlyingIconCount() const { return _pool ? _pool->CountActive() : 0; }

FlyingIcon& IconFlyUI::TakeCell(IconType iconType, Engine::Vec2 at)
{
    // The cattery opens this layer before the home screen opens on the same
    // layer; flights are drawn in front of the home screen's buttons.
    if (Engine::GameObject* layer = gameObject()->Parent()) {
        // The last sibling is drawn in front; with four children that is index 3. A layer already
        // there is left alone.
        if (gameObject()->SiblingIndex() != layer->ChildCount() - 1)
            gameObject()->SetSiblingIndex(layer->ChildCount() - 1);
    }
    FlyingIcon* cell = _pool->Get();
    cell->SetScreenPos(at);
    // A reused cell keeps what its last flight left behind, so scale, turn and icon are set each
    // time.
    cell->gameObject()->localScale = {1, 1};
    cell->gameObject()->localRotation = 0;
    cell->SetIcon(iconType);
    return *cell;
}

void IconFlyUI::PlaySpinUp(IconType iconType, Engine::Vec2 fromUIPos, float upDistance)
{
    if (NothingFlies()) return;
    FlyingIcon& cell = TakeCell(iconType, fromUIPos);
    Engine::GameObject* go = cell.gameObject();
    // One turn about the vertical axis, drawn flat: the width follows the cosine.
    auto turn = std::make_shared<float>(0.0f);
    Engine::Tweens::To([turn] { return *turn; },
                       [turn, go](float degrees) {
                           *turn = degrees;
                           // The width is 0 at 90 degrees, -1 (mirrored) at 180 and back to 1 at
                           // 360.
                           go->localScale.x = std::cos(degrees * std::numbers::pi_v<float> / 180);
                       },
                       360, FlySeconds, go);
    const float fromY = fromUIPos.y;
    FlyingIcon* icon = &cell;
    // Both tweens last FlySeconds, but only this one releases the cell, which must go back just
    // once. From y = 500 with upDistance 80 it ends at 420. The setter leaves x as it finds it.
    Engine::Tweens::To([icon] { return icon->ScreenPos().y; },
                       [icon](float y) {
                           icon->SetScreenPos({icon->ScreenPos().x, y});
                       },
                       fromY - upDistance, FlySeconds, go)
        .OnComplete([icon] { icon->Release(); });
}

int IconFlyUI::PlayLineFly(IconType iconType, Engine::Vec2 fromUIPos, Engine::Vec2 toUIPos, float upDistance)
{
    // The icons have arrived: none is drawn on the way.
    if (NothingFlies()) return 0;
    // The integer range leaves out its upper end, hence the + 1: the result is 1, 2 or 3.
    const int n = Engine::Random::Range(1, LineFlyMaxIcons + 1);
    for (int i = 0; i < n; ++i) {
        // The line begins upDistance above the given point, not at the point itself.
        FlyingIcon& cell = TakeCell(iconType, fromUIPos - Engine::Vec2{0, upDistance});
        FlyingIcon* icon = &cell;
        const Engine::Vec2 start = icon->ScreenPos();
        auto progress = std::make_shared<float>(0.0f);
        // The icons leave 0.15 s apart: with three, the delays are 0, 0.15 and 0.3 s, and the last
        // lands after 1.3 s. A waiting icon is already visible at the start point, as TakeCell
        // gives it full scale.
        Engine::Tweens::To([progress] { return *progress; },
                           [progress, icon, start, toUIPos](float p) {
                               *progress = p;
                               icon->SetScreenPos(start + (toUIPos - start) * p);
                           },
                           1.0f, FlySeconds, icon->gameObject())
            .SetEase(Engine::Ease::InOutSine)
            .SetDelay(LineFlyStagger * i)
            .OnComplete([icon] { icon->Release(); });
    }
    return n;
}

}  // namespace Velkgame::Screens
