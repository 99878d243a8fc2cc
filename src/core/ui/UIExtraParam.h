// The open parameters of a screen: values kept by their type and a key
// ("isFromLogout", "text", "helpId"). Each type's map comes from the
// dictionary pool and goes back to it on Reset; the parameter sets
// themselves come from a pool, so opening screens allocates little.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>

#include "pool/CollectionPool.h"

namespace Velkgame::Core {

// A key put twice for the same type between resets.
class DuplicateExtraKeyError : public std::invalid_argument {
public:
    explicit DuplicateExtraKeyError(const std::string& key)
        : std::invalid_argument("An item with the same key has already been added. Key: " + key)
    {
    }
};

class UIExtraParam;

// Returns a parameter set to its pool (after a Reset) when dropped.
struct UIExtraParamRelease {
    void operator()(UIExtraParam* param) const;
};
using UIExtraParamPtr = std::unique_ptr<UIExtraParam, UIExtraParamRelease>;

class UIExtraParam {
public:
    // Takes one from the pool of parameter sets.
    static UIExtraParamPtr GetInstance();

    UIExtraParam() = default;
    ~UIExtraParam() { Reset(); }
    UIExtraParam(const UIExtraParam&) = delete;
    UIExtraParam& operator=(const UIExtraParam&) = delete;

    // An empty callable or pointer is ignored, as is a null C string.
    // Throws DuplicateExtraKeyError when the key is already there for T.
    template <class T>
    void PutExtra(const std::string& key, T val)
    {
        if constexpr (IsNullable<T>) {
            if (!val) return;
        }
        auto& map = MapFor<T>();
        if (!map.emplace(key, std::move(val)).second) throw DuplicateExtraKeyError(key);
    }
    void PutExtra(const std::string& key, const char* val)
    {
        if (val) PutExtra<std::string>(key, std::string(val));
    }

    // The value, or T's default (false, 0, "", empty) when absent.
    template <class T>
    T GetExtra(const std::string& key) const
    {
        const auto* map = FindMap<T>();
        if (!map) return T{};
        auto it = map->find(key);
        return it == map->end() ? T{} : it->second;
    }

    template <class T>
    bool HasExtra(const std::string& key) const
    {
        const auto* map = FindMap<T>();
        return map && map->contains(key);
    }

    // Empties every map and returns it to the dictionary pool.
    void Reset();

private:
    template <class T>
    static constexpr bool IsNullable = std::is_pointer_v<T> || (std::is_constructible_v<bool, const T&> &&
                                                                !std::is_arithmetic_v<T> && !std::is_enum_v<T>);

    template <class T>
    using Map = std::unordered_map<std::string, T>;

    struct Slot {
        void* map;
        void (*release)(void*);
    };

    template <class T>
    Map<T>& MapFor()
    {
        auto [it, added] = _extraDict.try_emplace(std::type_index(typeid(T)), Slot{nullptr, nullptr});
        if (added) {
            it->second.map = DictionaryPool<std::string, T>::Get();
            it->second.release = [](void* map) { DictionaryPool<std::string, T>::Release(static_cast<Map<T>*>(map)); };
        }
        return *static_cast<Map<T>*>(it->second.map);
    }

    template <class T>
    const Map<T>* FindMap() const
    {
        auto it = _extraDict.find(std::type_index(typeid(T)));
        return it == _extraDict.end() ? nullptr : static_cast<const Map<T>*>(it->second.map);
    }

    std::unordered_map<std::type_index, Slot> _extraDict;
};

}  // namespace Velkgame::Core
