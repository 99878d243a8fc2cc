// The interface every object pool offers, so scoped handles (PooledObject)
// can return an object without knowing which kind of pool lent it.
#pragma once

namespace Velkgame::Core {

template <class T>
class PooledObject;

// T is the handle the pool lends out: a pointer or another cheap,
// equality-comparable value.
template <class T>
class IObjectPool {
public:
    virtual ~IObjectPool() = default;

    virtual int CountInactive() const = 0;
    virtual T Get() = 0;
    // Lends an object into `v` and returns a handle that releases it when it
    // goes out of scope.
    virtual PooledObject<T> Get(T& v) = 0;
    virtual void Release(T element) = 0;
    virtual void Clear() = 0;
};

}  // namespace Velkgame::Core
