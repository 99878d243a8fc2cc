// Runs every tween once per frame, after the routines, and keeps the pool
// of tween objects: a finished or killed tween is cleared and reused, so a
// game that keeps animating stops allocating once the pool has grown.
// Tweens made while the manager runs (in a completion callback) start on
// the next frame. Made on first use; tests get a clean one from
// Engine::StaticState::ResetAll.
#pragma once

#include <memory>
#include <vector>

#include "GameLoop.h"
#include "tween/Tween.h"

namespace Engine {

class TweenManager final : public FrameSystem {
public:
    static TweenManager& Instance();

    void Tick(double deltaTime) override;

    // A cleared tween of that kind, running from this frame. Joins the game
    // loop again if a reset of the loop dropped the manager.
    Tween* Create(Tween::Kind kind);
    void Kill(Tween* tween);
    void Complete(Tween* tween);
    // Every running tween that animates the object (a sequence when any of
    // its tweens does); answers how many.
    int KillAll(const GameObject* target);
    int CompleteAll(const GameObject* target);

    // Running tweens (sequences count once), tweens waiting in the pool, and
    // every tween object ever made.
    int ActiveCount() const;
    // Whether a running tween asked for the display's full rate.
    bool FullRateRunning() const;
    int PooledCount() const { return static_cast<int>(_free.size()); }
    int CreatedCount() const { return static_cast<int>(_all.size()); }
    // Makes pool room ahead of time, as the start-up does.
    void Reserve(int tweens);

private:
    TweenManager() = default;
    void Recycle(Tween* tween);
    void Sweep();
    std::vector<Tween*> Matching(const GameObject* target) const;

    std::vector<std::unique_ptr<Tween>> _all;
    std::vector<Tween*> _free;
    std::vector<Tween*> _active;
    std::vector<Tween*> _pending;
    std::vector<Tween*> _dead;  // scratch of Sweep
    bool _ticking = false;
};

}  // namespace Engine
