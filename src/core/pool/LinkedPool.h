// An object pool keeping its idle objects in a singly linked list. List
// nodes freed by Get are kept on a spare list and reused by Release, so a
// warm pool allocates nothing; `maxSize` bounds how many idle objects are kept.
#pragma once

#include <functional>
#include <stdexcept>
#include <utility>

#include "pool/IObjectPool.h"
#include "pool/PoolErrors.h"
#include "pool/PooledObject.h"

namespace Velkgame::Core {

// Nodes sit on one of two lists: _poolFirst holds the idle objects, _nextAvailableListItem the
// empty spares. Get moves a node from the first to the second and Release takes it back, so the
// last object released is the next one lent: after releasing A, then B, Get returns B.
template <class T>
class LinkedPool final : public IObjectPool<T> {
public:
    using CreateFunc = std::function<T()>;
    using Action = std::function<void(const T&)>;

    explicit LinkedPool(CreateFunc createFunc, Action actionOnGet = {}, Action actionOnRelease = {},
                        Action actionOnDestroy = {}, bool collectionCheck = true, int maxSize = 10000)
        : _createFunc(std::move(createFunc)),
          _actionOnGet(std::move(actionOnGet)),
          _actionOnRelease(std::move(actionOnRelease)),
          _actionOnDestroy(std::move(actionOnDestroy)),
          _limit(maxSize),
          _collectionCheck(collectionCheck)
    {
        // Tests the member, because the parameter has already been moved from.
        if (!_createFunc) throw std::invalid_argument(PoolErrors::kCreateFuncMissing);
        if (maxSize <= 0) throw std::invalid_argument("maxSize");
    }

    ~LinkedPool() override { Clear(); }

    LinkedPool(const LinkedPool&) = delete;
    LinkedPool& operator=(const LinkedPool&) = delete;

    int CountInactive() const override { return _countInactive; }

    T Get() override
    {
        T element;
        if (_poolFirst == nullptr) {
            element = _createFunc();
        } else {
            ListItem* first = _poolFirst;
            element = std::move(first->value);
            // Moving a raw pointer leaves a copy behind, so the node is reset explicitly and keeps
            // nothing of the lent object while it is spare.
            first->value = T{};
            _poolFirst = first->poolNext;
            // The same link serves both lists, so _poolFirst must have taken its value before this
            // line overwrites it.
            first->poolNext = _nextAvailableListItem;
            _nextAvailableListItem = first;
            --_countInactive;
        }
        if (_actionOnGet) _actionOnGet(element);
        return element;
    }

    PooledObject<T> Get(T& v) override
    {
        v = Get();
        return PooledObject<T>(v, *this);
    }

    void Release(T element) override
    {
        if (_collectionCheck) {
            // Walks the idle objects, so the cost grows with their number. A match throws before
            // any callback runs, leaving the pool as it was.
            for (ListItem* item = _poolFirst; item != nullptr; item = item->poolNext) {
                if (item->value == element) throw std::logic_error(PoolErrors::kAlreadyReleased);
            }
        }
        if (_actionOnRelease) _actionOnRelease(element);
        // The release callback has already run, even for an object that is not kept. With maxSize
        // 2 and two objects idle, a third goes to the destroy callback, if there is one, and the
        // count stays 2.
        if (_countInactive < _limit) {
            ListItem* item = _nextAvailableListItem;
            if (item == nullptr) {
                item = new ListItem;
            } else {
                _nextAvailableListItem = item->poolNext;
            }
            item->value = std::move(element);
            item->poolNext = _poolFirst;
            _poolFirst = item;
            ++_countInactive;
        } else if (_actionOnDestroy) {
            _actionOnDestroy(element);
        }
    }

    // Destroys the idle objects and frees every list node, spare ones too.
    void Clear() override
    {
        for (ListItem* item = _poolFirst; item != nullptr;) {
            if (_actionOnDestroy) _actionOnDestroy(item->value);
            item = DeleteAndNext(item);
        }
        // Spare nodes hold only T{}, so no destroy callback is due for them.
        for (ListItem* item = _nextAvailableListItem; item != nullptr;) item = DeleteAndNext(item);
        _poolFirst = nullptr;
        _nextAvailableListItem = nullptr;
        _countInactive = 0;
    }

private:
    struct ListItem {
        ListItem* poolNext = nullptr;
        T value{};
    };

    static ListItem* DeleteAndNext(ListItem* item)
    {
        // Must be read before the delete, which ends the node's life.
        ListItem* next = item->poolNext;
        delete item;
        return next;
    }

    ListItem* _poolFirst = nullptr;
    ListItem* _nextAvailableListItem = nullptr;
    int _countInactive = 0;
    CreateFunc _createFunc;
    Action _actionOnGet;
    Action _actionOnRelease;
    Action _actionOnDestroy;
    int _limit;
    bool _collectionCheck;
};

}  // namespace Velkgame::Core
