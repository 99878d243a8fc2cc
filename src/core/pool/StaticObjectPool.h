// The one process-wide pool per object type behind GenericPool,
// UnsafeGenericPool and the collection pools: objects are made with their
// parameterless constructor, start capacity 10, at most 10000 kept idle.
// The pool owns the idle objects and deletes them when it drops or clears
// them; an object lent out belongs to the borrower until it is released.
// Engine::StaticState::ResetAll clears it, so tests start from an empty pool.
#pragma once

#include <type_traits>

#include "StaticState.h"
#include "pool/ObjectPool.h"
#include "pool/PooledObject.h"

namespace Velkgame::Core {

// OnRelease: nullptr, or a function taking T* called on every release.
template <class T, bool CollectionCheck, auto OnRelease = nullptr>
class StaticObjectPool {
public:
    static T* Get() { return Pool().Get(); }
    static PooledObject<T*> Get(T*& value) { return Pool().Get(value); }
    static void Release(T* toRelease) { Pool().Release(toRelease); }

private:
    static ObjectPool<T*>& Pool()
    {
        static ObjectPool<T*> pool([] { return new T(); }, {}, ReleaseAction(),
                                   [](T* const& element) { delete element; }, CollectionCheck, 10, 10000);
        [[maybe_unused]] static const bool registered = (Engine::StaticState::Register([] { Pool().Clear(); }), true);
        return pool;
    }

    static typename ObjectPool<T*>::Action ReleaseAction()
    {
        if constexpr (!std::is_null_pointer_v<decltype(OnRelease)>) {
            return [](T* const& element) { OnRelease(element); };
        } else {
            return {};
        }
    }
};

}  // namespace Velkgame::Core
