// Random operations on lists, all drawing from the engine's shared random
// generator so that a seeded run repeats exactly.
#pragma once

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

#include "Random.h"

namespace Velkgame::Core {

// A list that can be indexed and knows its size: vectors, arrays, spans.
// Spelt without std::ranges, which the libc++ of older NDKs leaves out.
template <class TList>
concept IndexableList = std::random_access_iterator<decltype(std::begin(std::declval<TList&>()))> &&
    requires(const TList& list)
{
    std::size(list);
};

template <class TList>
using ListValue = std::iter_value_t<decltype(std::begin(std::declval<const TList&>()))>;

class Extensions {
public:
    // Fisher-Yates from the back: every order is equally likely.
    template <IndexableList TList>
    static void Shuffle(TList&& list)
    {
        auto first = std::begin(list);
        for (int i = Size(list) - 1; i >= 0; --i) {
            const int j = Engine::Random::Range(0, i + 1);
            std::iter_swap(first + j, first + i);
        }
    }

    // A uniformly chosen element; the default value for an empty list.
    template <IndexableList TList>
    static ListValue<TList> RandomItem(const TList& list)
    {
        if (std::empty(list)) return {};
        return std::begin(list)[Engine::Random::Range(0, Size(list))];
    }

    // A uniformly chosen element among the `count` positions from `index`,
    // cut to the positions the list has; the default value when none is left.
    template <IndexableList TList>
    static ListValue<TList> RandomItem(const TList& list, int index, int count)
    {
        const std::int64_t begin = std::max<std::int64_t>(index, 0);
        const std::int64_t end = std::min<std::int64_t>(std::int64_t{index} + count, Size(list));
        if (begin >= end) return {};
        return std::begin(list)[Engine::Random::Range(static_cast<int>(begin), static_cast<int>(end))];
    }

    // An element chosen with probability weight / total weight; weight-0
    // elements are never chosen. The default value for an empty list or when
    // every weight is 0. `weightFunc` is called twice per element and must
    // answer the same both times.
    template <IndexableList TList, class TWeightFunc>
    static ListValue<TList> RandomItemByWeight(const TList& list, TWeightFunc&& weightFunc)
    {
        int total = 0;
        for (const auto& item : list) total += weightFunc(item);
        const int r = Engine::Random::Range(0, total);
        int runningSum = 0;
        for (const auto& item : list) {
            runningSum += weightFunc(item);
            if (r < runningSum) return item;
        }
        return {};
    }

private:
    template <class TList>
    static int Size(const TList& list)
    {
        return static_cast<int>(std::size(list));
    }
};

}  // namespace Velkgame::Core
