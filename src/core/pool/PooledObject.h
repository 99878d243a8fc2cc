// A scoped loan from a pool: the object goes back to its pool when the
// handle goes out of scope, on every path out of the scope.
#pragma once

namespace Velkgame::Core {

template <class T>
class ObjectPool;

template <class T>
class [[nodiscard]] PooledObject {
public:
    PooledObject(T value, ObjectPool<T>& pool) : _value(value), _pool(&pool) {}
    // Releasing twice through a handle is a programming error; it ends the
    // program here rather than leaving the pool inconsistent.
    // NOLINTNEXTLINE(bugprone-exception-escape)
    ~PooledObject() { _pool->Release(_value); }

    PooledObject(const PooledObject&) = delete;
    PooledObject& operator=(const PooledObject&) = delete;

private:
    T _value;
    ObjectPool<T>* _pool;
};

}  // namespace Velkgame::Core
