/*
 * Owns the tween objects and moves them through a cycle: taken from the free list, advanced in the
 * active list, killed, then swept back to the free list. A tween made during a tick waits in a
 * second list until the tick ends, so the list being walked does not grow. Killing only marks a
 * tween dead and bumps its version, which makes old handles inactive at once; the object itself is
 * cleared later, by the sweep or a reset. That is why a completion callback can still be run from
 * a tween that is already dead.
 */
#include "tween/TweenManager.h"

#include "StaticState.h"

namespace Engine {
TweenManager& TweenManager::Instance()
{
    static TweenManager manager;
    [[maybe_unused]] static const bool registered = (StaticState::Register([] {
                                                         // Tween objects are kept, not freed: a handle left over from before the
                                                         // reset must still read its (bumped) version safely.
                                                         TweenManager& m = manager;
                                                         // Create adds the manager to the loop again, so the
                                                         // next tween after a reset brings it back.
                                                         GameLoop::Instance().RemoveSystem(&m);
                                                         for (auto& tween : m._all) {
                                                             m.Kill(tween.get());
                                                             tween->Clear();
                                                         }
                                                         m._active.clear();
                                                         m._pending.clear();
                                                         m._dead.clear();
                                                         m._free.clear();
                                                         // With the other lists emptied first, each object
                                                         // stands in the free list exactly once, even one
                                                         // that was free before the reset.
                                                         for (auto& tween : m._all) m._free.push_back(tween.get());
                                                     }),
                                                     true);
    return manager;
}

Tween* TweenManager::Create(Tween::Kind kind)
{
    GameLoop::Instance().AddSystem(this);
    Tween* tween;
    if (_free.empty()) {
        _all.push_back(std::make_unique<Tween>());
        tween = _all.back().get();
    } else {
        tween = _free.back();
        _free.pop_back();
    }
    tween->_kind = kind;
    tween->_alive = true;
    (_ticking ? _pending : _active).push_back(tween);
    return tween;
}

void TweenManager::Reserve(int tweens)
{
    // The bound counts the objects made, not the free ones: with 40 made, Reserve(100) adds 60,
    // however many are in use.
    while (CreatedCount() < tweens) {
        _all.push_back(std::make_unique<Tween>());
        _free.push_back(_all.back().get());
    }
    _active.reserve(static_cast<std::size_t>(tweens));
    _pending.reserve(static_cast<std::size_t>(tweens));
    _dead.reserve(static_cast<std::size_t>(tweens));
}

void TweenManager::Kill(Tween* tween)
{
    if (!tween->_alive) return;
    tween->_alive = false;
    // A handle compares this number with its own copy, so it stays inactive when the object is
    // reused for another tween.
    ++tween->_version;
    for (Tween* child : tween->_children) Kill(child);
}

void TweenManager::Complete(Tween* tween)
{
    if (!tween->_alive || tween->_done) return;
    const Tween::Result result = tween->Finish();
    if (!tween->_alive) return;  // a callback on the way ended it
    tween->_done = true;
    Kill(tween);
    if (result == Tween::Result::Finished) tween->FireComplete();
}

void TweenManager::Tick(double deltaTime)
{
    _ticking = true;
    for (std::size_t i = 0; i < _active.size(); ++i) {
        Tween* tween = _active[i];
        // A child is advanced by its sequence; running it here too would move it twice in a frame.
        if (!tween->_alive || tween->_isChild) continue;
        double leftover = 0;
        const Tween::Result result = tween->Advance(deltaTime, leftover);
        if (!tween->_alive || result == Tween::Result::Running) continue;
        tween->_done = true;
        // Dead before the callback, so the callback cannot complete it twice.
        Kill(tween);
        if (result == Tween::Result::Finished) tween->FireComplete();
    }
    _ticking = false;
    Sweep();
    // A tween killed while waiting is moved too; the next tick skips it and its sweep recycles it.
    _active.insert(_active.end(), _pending.begin(), _pending.end());
    _pending.clear();
}

void TweenManager::Sweep()
{
    // Children leave the list first (their sequence owns them), so recycling
    // a sequence can never meet one of its children in the list again.
    std::size_t kept = 0;
    for (Tween* tween : _active) {
        if (tween->_isChild) continue;
        if (tween->_alive) {
            // Survivors slide down in order, and the write position never passes the read
            // position: live A, dead B, live D becomes A, D.
            _active[kept++] = tween;
        } else {
            _dead.push_back(tween);
        }
    }
    _active.resize(kept);
    for (Tween* tween : _dead) Recycle(tween);
    _dead.clear();
}

void TweenManager::Recycle(Tween* tween)
{
    // The children are found through the parent's list, so they go back before the parent is
    // cleared.
    for (Tween* child : tween->_children) Recycle(child);
    tween->Clear();
    _free.push_back(tween);
}

std::vector<Tween*> TweenManager::Matching(const GameObject* target) const
{
    std::vector<Tween*> found;
    for (const auto* list : {&_active, &_pending}) {
        for (Tween* tween : *list) {
            if (tween->_alive && !tween->_isChild && tween->Targets(target)) found.push_back(tween);
        }
    }
    return found;
}

int TweenManager::KillAll(const GameObject* target)
{
    const auto found = Matching(target);
    for (Tween* tween : found) Kill(tween);
    return static_cast<int>(found.size());
}

int TweenManager::CompleteAll(const GameObject* target)
{
    // Works on a copied list, since callbacks may create tweens and grow the real ones. A tween
    // killed by an earlier callback is skipped by Complete but still counted.
    const auto found = Matching(target);
    for (Tween* tween : found) Complete(tween);
    return static_cast<int>(found.size());
}

bool TweenManager::FullRateRunning() const
{
    for (const auto* list : {&_active, &_pending}) {
        for (const Tween* tween : *list) {
            if (tween->_alive && tween->_fullRate) return true;
        }
    }
    return false;
}

int TweenManager::ActiveCount() const
{
    int count = 0;
    for (const auto* list : {&_active, &_pending}) {
        for (const Tween* tween : *list) count += tween->_alive && !tween->_isChild;
    }
    return count;
}

}  // namespace Engine
