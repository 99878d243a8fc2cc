// Process-wide pools of temporary collections: a released collection is
// emptied but keeps its storage, so a warm pool hands out ready buffers.
#pragma once

#include <type_traits>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "pool/StaticObjectPool.h"

namespace Velkgame::Core {

template <class TCollection>
void EmptyCollection(TCollection* collection)
{
    collection->clear();
}

template <class TCollection, class TItem>
class CollectionPool : public StaticObjectPool<TCollection, true, &EmptyCollection<TCollection>> {
    static_assert(std::is_same_v<typename TCollection::value_type, TItem>,
                  "TItem must be the element type of TCollection");
};

template <class T>
class ListPool : public CollectionPool<std::vector<T>, T> {
};

template <class T>
class HashSetPool : public CollectionPool<std::unordered_set<T>, T> {
};

template <class TKey, class TValue>
class DictionaryPool : public CollectionPool<std::unordered_map<TKey, TValue>, std::pair<const TKey, TValue>> {
};

}  // namespace Velkgame::Core
