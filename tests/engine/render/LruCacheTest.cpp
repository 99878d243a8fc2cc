// The bounded cache: costs add up to the capacity, the least recently used
// entries go first, and the newest entry stays even when it alone is too big.
#include <gtest/gtest.h>

#include <string>

#include "render/LruCache.h"

using Engine::LruCache;

TEST(LruCache, EvictsTheLeastRecentlyUsedUntilTheCostsFit)
{
    LruCache<std::string, int> cache(10);
    cache.Put("a", 1, 4);
    cache.Put("b", 2, 4);
    ASSERT_NE(cache.Get("a"), nullptr);  // now b is the oldest
    cache.Put("c", 3, 4);
    EXPECT_EQ(cache.Get("b"), nullptr);
    EXPECT_EQ(*cache.Get("a"), 1);
    EXPECT_EQ(cache.Cost(), 8u);
    // Replacing an entry replaces its cost.
    cache.Put("a", 10, 1);
    EXPECT_EQ(cache.Cost(), 5u);
    EXPECT_EQ(*cache.Get("a"), 10);
    // Too big for the capacity: everything else goes, the newcomer stays.
    cache.Put("huge", 4, 50);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(*cache.Get("huge"), 4);
    EXPECT_EQ(cache.Cost(), 50u);
    cache.Put("d", 5);
    EXPECT_EQ(cache.Get("huge"), nullptr);
    EXPECT_EQ(cache.Cost(), 1u);
}

TEST(LruCache, EraseIfForgetsMatchingEntriesAndTheirCosts)
{
    LruCache<int, int> cache(100);
    for (int i = 0; i < 6; ++i) cache.Put(i, i * 10, 5);
    EXPECT_EQ(cache.EraseIf([](int value) { return value % 20 == 0; }), 3u);
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Cost(), 15u);
    EXPECT_EQ(cache.Get(2), nullptr);
    EXPECT_EQ(*cache.Get(3), 30);
}

TEST(LruCache, ANewCapacityHoldsMoreOrEvictsTheOldestToFit)
{
    LruCache<int, int> cache(8);
    for (int i = 0; i < 3; ++i) cache.Put(i, i, 4);
    EXPECT_EQ(cache.Get(0), nullptr);  // 8 held two
    cache.SetCapacity(12);
    cache.Put(3, 3, 4);
    EXPECT_EQ(cache.Size(), 3u);
    ASSERT_NE(cache.Get(1), nullptr);  // now 2 is the oldest
    cache.SetCapacity(5);
    EXPECT_EQ(cache.Size(), 1u);
    EXPECT_EQ(*cache.Get(1), 1);
    EXPECT_EQ(cache.Cost(), 4u);
    // Below the newest entry's cost it still stays.
    cache.SetCapacity(1);
    EXPECT_EQ(cache.Size(), 1u);
}
