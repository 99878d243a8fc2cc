// The live timers of one kind and their per-tick bookkeeping. A timer added
// during a tick waits until the next one; a timer that is destroyed after
// its update goes back to its pool at the end of the tick. Ids only grow, so
// the live list stays sorted by id and lookups are binary searches; once the
// lists and the pool have grown to the working size, nothing allocates.
#pragma once

#include <algorithm>
#include <vector>

#include "pool/GenericPool.h"

namespace Velkgame::Core {

// Obj has `int Id`, `bool IsDestroyed` and `Reset()`.
template <class Obj>
class TimerSet {
public:
    TimerSet() = default;
    TimerSet(const TimerSet&) = delete;
    TimerSet& operator=(const TimerSet&) = delete;
    // Lent objects belong to this set; the pool keeps only released ones.
    ~TimerSet()
    {
        for (Obj* obj : _live) delete obj;
        for (Obj* obj : _toAdd) delete obj;
    }

    static Obj* Take() { return GenericPool<Obj>::Get(); }
    void Add(Obj* obj) { _toAdd.push_back(obj); }

    // The live object with the id, or null (also for one added this tick).
    Obj* Find(int id) const
    {
        auto found = std::lower_bound(_live.begin(), _live.end(), id, [](const Obj* o, int v) { return o->Id < v; });
        return found != _live.end() && (*found)->Id == id ? *found : nullptr;
    }

    template <class Update>
    void Tick(Update&& update)
    {
        _live.insert(_live.end(), _toAdd.begin(), _toAdd.end());
        _toAdd.clear();
        // Indexed: callbacks may add to _toAdd, never to _live.
        for (std::size_t i = 0; i < _live.size(); ++i) {
            Obj* obj = _live[i];
            update(*obj);
            if (obj->IsDestroyed) _removedIds.push_back(obj->Id);
        }
        for (int id : _removedIds) Release(id);
        _removedIds.clear();
    }

private:
    void Release(int id)
    {
        auto found = std::lower_bound(_live.begin(), _live.end(), id, [](const Obj* o, int v) { return o->Id < v; });
        if (found == _live.end() || (*found)->Id != id) return;
        Obj* obj = *found;
        _live.erase(found);
        obj->Reset();
        GenericPool<Obj>::Release(obj);
    }

    std::vector<Obj*> _live;
    std::vector<Obj*> _toAdd;
    std::vector<int> _removedIds;
};

}  // namespace Velkgame::Core
