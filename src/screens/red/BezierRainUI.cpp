/*
 * Packs the settings of a rain into the screen's extra parameters, opens the screen, and unpacks
 * them there into a Rain that its own routine carries. Launch gives each coin a random start, a
 * sampled curve and a tween sequence that returns the coin to the pool at its end. The pool and
 * the full-screen watch are shared by all rains on the layer, while count, target and callback
 * travel with each routine. A full screen only grounds the coins, so the sequence stays the one
 * place that releases them.
 */
#include "red/BezierRainUI.h"

#include <array>
#include <cmath>

#include "GameObject.h"
#include "Random.h"
#include "feel/PlayFeel.h"
#include "log/ZLog.h"
#include "tween/Tweens.h"
#include "ui/UIManager.h"
#include "widgets/RectTransform.h"
#include "widgets/Template.h"

namespace Velkgame::Screens {
namespace {

// The four weights add up to 1, so t = 0 gives p0 and t = 1 gives p3. At t = 0.5 they are 1/8,
// 3/8, 3/8 and 1/8.
Engine::Vec2 CubicBezier(Engine::Vec2 p0, Engine::Vec2 p1, Engine::Vec2 p2, Engine::Vec2 p3, float t)
{
    const float u = 1 - t;
    return p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t);
}

}  // namespace

void BezierRainUI::Open(CoinType coinType, int num, const Engine::UI::RectTransform* fromRegion, Engine::Vec2 toPoint,
                        Callback onComplete)
{
    // Without a region both keep the default value of Vec2. A region at x = 100 with width 40
    // gives a centre of 120 and a half width of 20.
    Engine::Vec2 from, half;
    if (fromRegion) {
        const Engine::Rect r = fromRegion->ScreenRect();
        from = {r.x + r.w / 2, r.y + r.h / 2};
        half = {r.w / 2, r.h / 2};
    }
    Play(coinType, num, from, half.x, half.y, toPoint, std::move(onComplete));
}

void BezierRainUI::Play(CoinType coinType, int coinNum, Engine::Vec2 fromPos, float fromHalfWitdh, float fromHalfHeight,
                        Engine::Vec2 toPos, Callback onComplete)
{
    Core::UIExtraParamPtr param = Core::UIExtraParam::GetInstance();
    // Keys and value types have to match what OnUIOpen reads, down to the spelling of
    // fromHalfWitdh. The coin type travels as an int and is cast back there.
    param->PutExtra("coinType", static_cast<int>(coinType));
    param->PutExtra("num", coinNum);
    param->PutExtra("fromPointX", fromPos.x);
    param->PutExtra("fromPointY", fromPos.y);
    param->PutExtra("fromHalfWitdh", fromHalfWitdh);
    param->PutExtra("fromHalfHeight", fromHalfHeight);
    param->PutExtra("toPointX", toPos.x);
    param->PutExtra("toPointY", toPos.y);
    param->PutExtra("callback", std::move(onComplete));
    Core::UIManager::OpenUI(Core::UINameCode::BezierRainUI, std::move(param));
}

void BezierRainUI::OnUIOpen()
{
    const Core::UIExtraParam& p = ExtraParam();
    Rain rain;
    rain.coinType = static_cast<CoinType>(p.GetExtra<int>("coinType"));
    rain.num = p.GetExtra<int>("num");
    rain.from = {p.GetExtra<float>("fromPointX"), p.GetExtra<float>("fromPointY")};
    rain.halfWidth = p.GetExtra<float>("fromHalfWitdh");
    rain.halfHeight = p.GetExtra<float>("fromHalfHeight");
    rain.to = {p.GetExtra<float>("toPointX"), p.GetExtra<float>("toPointY")};
    rain.onComplete = p.GetExtra<Callback>("callback");
    // A rain that starts on a full screen flies over it.
    _fullScreens.Reset();
    // An earlier rain still running keeps its own routine and callback.
    gameObject()->StartRoutine(RainRoutine(std::move(rain)));
}

void BezierRainUI::OnUIDestroy() { _pool.reset(); }

void BezierRainUI::Update()
{
    if (!_fullScreens.Opened()) return;
    // Landed at once: no coin keeps flying over the screen the player went to.
    for (int i = 0; i < gameObject()->ChildCount(); ++i) {
        auto* coin = gameObject()->GetChild(i)->GetComponent<BezierRainCoin>();
        if (!coin || !coin->gameObject()->ActiveSelf()) continue;
        // The flag keeps the running tween from moving the coin, and keeps the end of its delay
        // from scaling it up again. The coin stays active and out of the pool until its sequence
        // ends.
        coin->grounded = true;
        coin->gameObject()->localScale = {0, 0};
    }
}

FlyingIcon::Pool& BezierRainUI::Pool()
{
    if (!_pool) {
        const auto* prefabs = gameObject()->GetComponent<Engine::UI::Prefabs>();
        _pool = FlyingIcon::MakePool([this, prefabs]() -> FlyingIcon* {
            Engine::GameObject* made = prefabs ? prefabs->Instantiate(CoinPrefab, gameObject()) : nullptr;
            FlyingIcon* coin = made ? made->GetComponent<BezierRainCoin>() : nullptr;
            // The plain coin gives Launch something to work on when the template fails. It is a
            // BezierRainCoin as well, because Launch casts whatever the pool hands out to that
            // type.
            if (!coin) {
                Core::ZLog::E(TAG, "the coin template has no BezierRainCoin");
                coin = Engine::GameObject::Create("coin", gameObject())->AddComponent<BezierRainCoin>();
            }
            // Read when a coin is made, not when the lambda is, so _pool must be assigned by then.
            // A coin with a null pool would be destroyed in Release instead of reused.
            coin->pool = _pool.get();
            return coin;
        });
    }
    return *_pool;
}

int BezierRainUI::FlyingCoinCount() const { return _pool ? _pool->CountActive() : 0; }

Engine::Routine BezierRainUI::RainRoutine(Rain rain)
{
    // Reduced motion: nothing flies, the rain has landed at once.
    if (Core::PlayFeel::IsReducedMotion()) {
        rain.onComplete();
        co_return;
    }
    // All coins are launched in one go, and their random delays spread them out. The callback does
    // not wait for the last one: a coin can take up to 0.5 + 1.5 = 2 s, while the callback comes
    // after 1.5 s. A count of 0 launches nothing but still calls back.
    for (int i = 0; i < rain.num; ++i) Launch(rain);
    co_await Engine::WaitSeconds(CallbackDelay);
    rain.onComplete();
}

void BezierRainUI::Launch(const Rain& rain)
{
    const Engine::Vec2 start = rain.from + Engine::Vec2{Engine::Random::Range(-rain.halfWidth, rain.halfWidth),
                                                        Engine::Random::Range(-rain.halfHeight, rain.halfHeight)};
    // The first bend points downwards: angles of -3/4 pi to -1/4 pi in a
    // y-up frame, so the screen's y (down) takes the sine's opposite.
    const float angle = Engine::Random::Range(-3 * QuaterPiAngle, -QuaterPiAngle);
    const Engine::Vec2 toTarget = rain.to - start;
    const float d = std::sqrt(toTarget.x * toTarget.x + toTarget.y * toTarget.y);
    // The control point lies as far from the start as the target does, so the bend grows with the
    // trip. At an angle of -1/2 pi and d = 300 it is 300 pixels straight below the start.
    const Engine::Vec2 control = start + Engine::Vec2{std::cos(angle), -std::sin(angle)} * d;
    std::array<Engine::Vec2, PathSamples> points;
    for (int s = 0; s < PathSamples; ++s) {
        // The target serves as both last control points, which leaves a single bend. Dividing by
        // PathSamples - 1 makes the last sample, s = 9, fall on t = 1 and so on the target itself.
        points[static_cast<std::size_t>(s)] =
            CubicBezier(start, control, rain.to, rain.to, static_cast<float>(s) / (PathSamples - 1));
    }

    auto* coin = static_cast<BezierRainCoin*>(Pool().Get());
    // A reused coin still carries the state of its last flight, perhaps grounded, so all of it is
    // set anew. Scale 0 hides the coin until its delay is over.
    coin->grounded = false;
    Engine::GameObject* go = coin->gameObject();
    coin->SetScreenPos(start);
    go->localScale = {0, 0};
    go->localRotation = 0;
    coin->SetIcon(rain.coinType);

    const double duration = Engine::Random::Range(1.0f, 1.5f);
    const double delay = Engine::Random::Range(0.0f, 0.5f);
    // Samples at equal steps of t are not equally far apart. The polyline goes by length instead,
    // so the easing alone decides the coin's speed.
    auto path = std::make_shared<PolylinePath>(points);
    // Shared by the tween's getter and setter, which go on running after Launch has returned.
    auto progress = std::make_shared<float>(0.0f);
    Engine::TweenHandle move = Engine::Tweens::To([progress] { return *progress; },
                                                  [progress, path, coin](float p) {
                                                      *progress = p;
                                                      if (!coin->grounded) coin->SetScreenPos(path->PointAt(p));
                                                  },
                                                  1.0f, duration, go)
                                   .SetEase(Engine::Ease::InCubic);
    // The sequence runs to its end for a grounded coin too, so each launch is matched by one
    // Release.
    Engine::Tweens::Sequence()
        .AppendInterval(delay)
        .AppendCallback([coin] {
            if (!coin->grounded) coin->gameObject()->localScale = {1, 1};
        })
        .Append(move)
        .SetFullRate()
        .OnComplete([coin] { coin->Release(); });
}

}  // namespace Velkgame::Screens
