// A stored map keyed by table id, for per-id counters and flags. In JSON it
// is an object whose keys are the ids in decimal ({"1001":3}), the form the
// records have always had; an id that is absent reads as the value type's
// zero.
#pragma once

#include <charconv>
#include <map>
#include <stdexcept>
#include <string>
#include <system_error>

#include <nlohmann/json.hpp>

namespace Velkgame::Core {

template <class V>
class IdMap {
public:
    V Get(int id) const
    {
        auto found = _items.find(id);
        return found == _items.end() ? V{} : found->second;
    }
    // The entry of `id`, created with the zero value if absent.
    V& operator[](int id) { return _items[id]; }
    bool Contains(int id) const { return _items.contains(id); }
    void Remove(int id) { _items.erase(id); }
    void Clear() { _items.clear(); }
    bool Empty() const { return _items.empty(); }
    const std::map<int, V>& Items() const { return _items; }

    bool operator==(const IdMap&) const = default;

private:
    std::map<int, V> _items;
};

using IdCounterMap = IdMap<int>;

template <class V>
void to_json(nlohmann::json& json, const IdMap<V>& map)
{
    json = nlohmann::json::object();
    for (const auto& [id, value] : map.Items()) json[std::to_string(id)] = value;
}

// A key that is not a whole decimal int makes the record unreadable, as a
// value of the wrong type does.
template <class V>
void from_json(const nlohmann::json& json, IdMap<V>& map)
{
    if (!json.is_object()) throw std::invalid_argument("an id map must be a JSON object");
    map.Clear();
    for (const auto& [key, value] : json.items()) {
        int id = 0;
        const char* end = key.data() + key.size();
        const auto [stop, error] = std::from_chars(key.data(), end, id);
        if (error != std::errc{} || stop != end) throw std::invalid_argument("id map key is not an id: " + key);
        map[id] = value.template get<V>();
    }
}

}  // namespace Velkgame::Core
