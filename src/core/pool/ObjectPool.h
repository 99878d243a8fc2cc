// A stack-based object pool: the last released object is the next one lent.
// Once the stack has grown to its working size, Get and Release allocate
// nothing; `maxSize` bounds how many idle objects are kept.
#pragma once

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "pool/PooledObject.h"

namespace Velkgame::Core {

template <class T>
class ObjectPool final {
public:
    using CreateFunc = std::function<T()>;
    using Action = std::function<void(const T&)>;

    explicit ObjectPool(CreateFunc createFunc, Action actionOnGet = {}, Action actionOnRelease = {},
                        Action actionOnDestroy = {}, bool collectionCheck = true, int defaultCapacity = 10,
                        int maxSize = 10000)
        : _createFunc(std::move(createFunc)),
          _actionOnGet(std::move(actionOnGet)),
          _actionOnRelease(std::move(actionOnRelease)),
          _actionOnDestroy(std::move(actionOnDestroy)),
          _maxSize(maxSize),
          _collectionCheck(collectionCheck)
    {
        if (!_createFunc) throw std::invalid_argument("createFunc");
        if (maxSize <= 0) throw std::invalid_argument("Max Size must be greater than 0");
        _stack.reserve(static_cast<std::size_t>(std::max(defaultCapacity, 0)));
    }

    // Disposal: idle objects get their destroy callback.
    ~ObjectPool() { Clear(); }

    ObjectPool(const ObjectPool&) = delete;
    ObjectPool& operator=(const ObjectPool&) = delete;

    int CountAll() const { return _countAll; }
    int CountActive() const { return _countAll - CountInactive(); }
    int CountInactive() const { return static_cast<int>(_stack.size()); }

    T Get()
    {
        T element;
        if (_stack.empty()) {
            element = _createFunc();
            ++_countAll;
        } else {
            element = std::move(_stack.back());
            _stack.pop_back();
        }
        if (_actionOnGet) _actionOnGet(element);
        return element;
    }

    PooledObject<T> Get(T& v)
    {
        v = Get();
        return PooledObject<T>(v, *this);
    }

    // The double-release test scans the idle objects; it is meant for
    // catching mistakes and can be turned off per pool.
    void Release(T element)
    {
        if (_collectionCheck && std::find(_stack.begin(), _stack.end(), element) != _stack.end()) {
            throw std::logic_error("Trying to release an object that has already been released to the pool.");
        }
        if (_actionOnRelease) _actionOnRelease(element);
        if (CountInactive() < _maxSize) {
            _stack.push_back(std::move(element));
        } else if (_actionOnDestroy) {
            _actionOnDestroy(element);
        }
    }

    void Clear()
    {
        // Top of the stack first, the order the objects would be lent in.
        if (_actionOnDestroy) {
            for (auto element = _stack.rbegin(); element != _stack.rend(); ++element) _actionOnDestroy(*element);
        }
        _stack.clear();
        _countAll = 0;
    }

private:
    std::vector<T> _stack;
    CreateFunc _createFunc;
    Action _actionOnGet;
    Action _actionOnRelease;
    Action _actionOnDestroy;
    int _maxSize;
    bool _collectionCheck;
    int _countAll = 0;
};

}  // namespace Velkgame::Core
