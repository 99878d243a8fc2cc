// The coin rain: coins burst from a rectangle and fall along curved paths to
// a point (the money bar, the fish bar). The completion callback runs 1.5 s
// after the coins are launched; coins still flying then finish on their own.
// The layer stays open and reuses its pooled coins.
#pragma once

#include <memory>
#include <string_view>

#include "Callback.h"
#include "Routine.h"
#include "Vector.h"
#include "red/FlyingIcon.h"
#include "ui/FullScreenWatch.h"
#include "ui/UIBase.h"

namespace Engine::UI {
class RectTransform;
}

namespace Velkgame::Screens {

// A coin of the rain. A grounded coin has landed early (a full screen
// opened over it): hidden and still, it goes back to the pool when its
// flight's time is over.
class BezierRainCoin final : public FlyingIcon {
public:
    bool grounded = false;
};

class BezierRainUI final : public Core::UIBase {
public:
    static constexpr std::string_view TAG = "[BezierRainUI]";
    using CoinType = FlyingIconType;
    static constexpr float QuaterPiAngle = 0.7853982f;
    static constexpr int PathSamples = 10;
    static constexpr double CallbackDelay = 1.5;
    static constexpr std::string_view CoinPrefab = "coin";

    // Runs after the rain while its owner lives.
    using Callback = Engine::Callback;

    // From a rectangle of the screen (its centre and half size) to a point in
    // design pixels of the screen.
    static void Open(CoinType coinType, int num, const Engine::UI::RectTransform* fromRegion, Engine::Vec2 toPoint,
                     Callback onComplete);
    static void Play(CoinType coinType, int coinNum, Engine::Vec2 fromPos, float fromHalfWitdh, float fromHalfHeight,
                     Engine::Vec2 toPos, Callback onComplete);

    // Coins in flight now.
    int FlyingCoinCount() const;

protected:
    void OnUIOpen() override;
    void OnUIDestroy() override;
    // A full screen that opened since the last frame grounds the coins in flight.
    void Update() override;

private:
    struct Rain {
        CoinType coinType = CoinType::rp;
        int num = 0;
        Engine::Vec2 from, to;
        float halfWidth = 0, halfHeight = 0;
        Callback onComplete;
    };
    Engine::Routine RainRoutine(Rain rain);
    void Launch(const Rain& rain);
    FlyingIcon::Pool& Pool();

    std::unique_ptr<FlyingIcon::Pool> _pool;
    Core::FullScreenWatch _fullScreens;
};

}  // namespace Velkgame::Screens
