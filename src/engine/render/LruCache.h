// A bounded map that forgets the least recently used entry when full; the
// renderers keep their layouts, label textures and rasterised pictures in it.
#pragma once

#include <cstddef>
#include <functional>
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
        return &it->second->second;
    }

    // Stores the entry as the most recently used, evicting the oldest if full.
    Value& Put(const Key& key, Value value)
    {
        if (auto* existing = Get(key)) {
            *existing = std::move(value);
            return *existing;
        }
        if (_order.size() >= _capacity) {
            _index.erase(_order.back().first);
            _order.pop_back();
        }
        _order.emplace_front(key, std::move(value));
        _index.emplace(key, _order.begin());
        return _order.front().second;
    }

    std::size_t Size() const { return _order.size(); }
    void Clear()
    {
        _index.clear();
        _order.clear();
    }

private:
    using Entry = std::pair<Key, Value>;
    std::size_t _capacity;
    std::list<Entry> _order;  // most recent first
    std::unordered_map<Key, typename std::list<Entry>::iterator, Hash> _index;
};

}  // namespace Engine
