// A bounded map that forgets the least recently used entries when full; the
// renderers keep their layouts, label textures and rasterised pictures in it.
// Each entry has a cost (1 unless given, bytes for textures) and the
// capacity bounds their sum; the newest entry stays even when it alone
// costs more.
#pragma once

#include <cstddef>
#include <functional>
#include <iterator>
#include <list>
#include <unordered_map>
#include <utility>

namespace Engine {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    explicit LruCache(std::size_t capacity) : _capacity(capacity < 1 ? 1 : capacity) {}

    // The entry, now the most recently used; null when absent.
    Value* Get(const Key& key)
    {
        auto it = _index.find(key);
        if (it == _index.end()) return nullptr;
        _order.splice(_order.begin(), _order, it->second);
        return &it->second->value;
    }

    // Stores the entry as the most recently used, evicting the oldest ones
    // until the costs fit the capacity.
    Value& Put(const Key& key, Value value, std::size_t cost = 1)
    {
        if (auto it = _index.find(key); it != _index.end()) Erase(it->second);
        while (!_order.empty() && _cost + cost > _capacity) Erase(std::prev(_order.end()));
        _order.push_front({key, std::move(value), cost});
        _index.emplace(key, _order.begin());
        _cost += cost;
        return _order.front().value;
    }

    // Forgets every entry whose value satisfies `drop`; how many.
    template <typename Predicate>
    std::size_t EraseIf(Predicate drop)
    {
        std::size_t erased = 0;
        for (auto it = _order.begin(); it != _order.end();) {
            auto next = std::next(it);
            if (drop(std::as_const(it->value))) {
                Erase(it);
                ++erased;
            }
            it = next;
        }
        return erased;
    }

    // A new bound; a smaller one evicts the oldest entries until the costs
    // fit (the newest stays, as in Put).
    void SetCapacity(std::size_t capacity)
    {
        _capacity = capacity < 1 ? 1 : capacity;
        while (_order.size() > 1 && _cost > _capacity) Erase(std::prev(_order.end()));
    }

    std::size_t Size() const { return _order.size(); }
    std::size_t Cost() const { return _cost; }
    void Clear()
    {
        _index.clear();
        _order.clear();
        _cost = 0;
    }

private:
    struct Entry {
        Key key;
        Value value;
        std::size_t cost;
    };
    void Erase(typename std::list<Entry>::iterator it)
    {
        _cost -= it->cost;
        _index.erase(it->key);
        _order.erase(it);
    }

    std::size_t _capacity;
    std::size_t _cost = 0;
    std::list<Entry> _order;  // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> _index;
};

}  // namespace Engine
