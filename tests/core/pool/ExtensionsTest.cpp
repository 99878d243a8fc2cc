// Random operations on lists: fair shuffles and picks, ranges cut to the
// list, weights respected, and every draw taken from the shared generator.
#include "pool/Extensions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Random.h"

namespace {

using Velkgame::Core::Extensions;

class ExtensionsTest : public ::testing::Test {
protected:
    // A fixed seed keeps the counting tests repeatable.
    void SetUp() override { Engine::Random::Seed(20240611); }
};

TEST_F(ExtensionsTest, ShuffleMakesEveryOrderEquallyLikely)
{
    std::map<std::vector<int>, int> seen;
    // Three elements have 3! = 6 orders, so 6000 runs expect 1000 of each. The standard deviation
    // is about 29, which puts the tolerance of 150 at some five deviations.
    constexpr int kRuns = 6000;
    for (int run = 0; run < kRuns; ++run) {
        std::vector<int> list{0, 1, 2};
        Extensions::Shuffle(list);
        ++seen[list];
    }
    // The loop below visits only the orders that turned up, so a missing order has to be caught by
    // this count.
    EXPECT_EQ(seen.size(), 6u);
    for (const auto& [order, count] : seen) {
        EXPECT_NEAR(count, kRuns / 6, 150) << "order " << order[0] << order[1] << order[2];
    }
}

TEST_F(ExtensionsTest, ShuffleOfArraysKeepsTheElements)
{
    int arr[] = {5, 6, 7, 8, 9};
    Extensions::Shuffle(arr);
    std::array<int, 5> sorted{};
    std::copy(std::begin(arr), std::end(arr), sorted.begin());
    // The shuffled order is random, so the elements are sorted before they are compared: none may
    // be lost or doubled.
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(sorted, (std::array<int, 5>{5, 6, 7, 8, 9}));

    // One element and none are the smallest inputs, where there is nothing to swap.
    std::vector<int> one{4};
    Extensions::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{4});
    std::vector<int> none;
    Extensions::Shuffle(none);
    EXPECT_TRUE(none.empty());
}

TEST_F(ExtensionsTest, DrawsComeFromTheSharedGenerator)
{
    std::vector<int> first(20), second(20);
    // Both lists start out the same, so equal draws must leave them equal.
    for (int i = 0; i < 20; ++i) first[i] = second[i] = i;

    Engine::Random::Seed(99);
    Extensions::Shuffle(first);
    const int firstPick = Extensions::RandomItem(first);
    // The same seed replays the same numbers. A shuffle or pick that drew from another source
    // would almost surely make the two runs differ.
    Engine::Random::Seed(99);
    Extensions::Shuffle(second);
    const int secondPick = Extensions::RandomItem(second);

    EXPECT_EQ(first, second);
    EXPECT_EQ(firstPick, secondPick);
}

TEST_F(ExtensionsTest, RandomItemPicksEveryElementAndDefaultsWhenEmpty)
{
    const std::vector<std::string> list{"a", "b", "c", "d"};
    std::map<std::string, int> seen;
    // Four items share 4000 draws, so each expects 1000 with a standard deviation of about 27. The
    // tolerance of 120 is over four deviations.
    for (int i = 0; i < 4000; ++i) ++seen[Extensions::RandomItem(list)];

    ASSERT_EQ(seen.size(), 4u);
    for (const auto& [item, count] : seen) EXPECT_NEAR(count, 1000, 120) << item;
    // With nothing to pick, the result is the element type's default value: an empty string here,
    // a null pointer below.
    EXPECT_EQ(Extensions::RandomItem(std::vector<std::string>{}), "");
    EXPECT_EQ(Extensions::RandomItem(std::vector<int*>{}), nullptr);
}

TEST_F(ExtensionsTest, RandomItemInARangeStaysInsideTheRangeCutToTheList)
{
    const std::vector<int> list{10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
    struct Case {
        int index;
        int count;
        std::set<int> possible;  // empty: only the default, 0
    };
    // The range is cut at both ends. Index 8 with count 5 would cover 8 to 12 and keeps 8 and 9,
    // so 18 and 19. Index -2 with count 3 covers -2 to 0 and keeps only 0, so 10. A start past the
    // end, or a count of zero or less, leaves nothing.
    const Case cases[] = {
        {2, 3, {12, 13, 14}}, {0, 1, {10}}, {8, 5, {18, 19}}, {0, 100, {10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {-2, 3, {10}},        {10, 2, {}},  {3, 0, {}},       {3, -4, {}},
    };
    for (const Case& c : cases) {
        std::set<int> seen;
        // Enough draws to see the whole range: with ten elements, the chance of missing one is
        // about 10 * 0.9^300, far below one in a billion.
        for (int i = 0; i < 300; ++i) seen.insert(Extensions::RandomItem(list, c.index, c.count));
        const std::set<int> expected = c.possible.empty() ? std::set<int>{0} : c.possible;
        EXPECT_EQ(seen, expected) << "index " << c.index << ", count " << c.count;
    }
}

TEST_F(ExtensionsTest, RandomItemByWeightFollowsTheWeights)
{
    struct Entry {
        const char* name;
        int weight;
    };
    const std::vector<const Entry*> list = [] {
        // Static because the returned list holds pointers to the entries, which must outlive the
        // lambda.
        static const Entry entries[] = {{"zero", 0}, {"three", 3}, {"one", 1}};
        return std::vector<const Entry*>{&entries[0], &entries[1], &entries[2]};
    }();
    std::map<std::string, int> seen;
    // The weights add up to 4, so of 8000 draws "three" expects 3/4, or 6000, and "one" expects
    // 1/4, or 2000.
    for (int i = 0; i < 8000; ++i) {
        ++seen[Extensions::RandomItemByWeight(list, [](const Entry* e) { return e->weight; })->name];
    }

    // The weightless entry stands first in the list, where a draw at the very bottom of the range
    // would hit it if the comparison were off by one.
    EXPECT_EQ(seen.count("zero"), 0u);
    EXPECT_NEAR(seen["three"], 6000, 200);
    EXPECT_NEAR(seen["one"], 2000, 200);
}

TEST_F(ExtensionsTest, RandomItemByWeightDefaultsWithoutAnyWeight)
{
    // Only the value 2 has any weight, so the list {7, 8} adds up to 0 and must give the default
    // just as an empty list does.
    const auto weight = [](int item) { return item == 2 ? 5 : 0; };
    EXPECT_EQ(Extensions::RandomItemByWeight(std::vector<int>{}, weight), 0);
    EXPECT_EQ(Extensions::RandomItemByWeight(std::vector<int>{7, 8}, weight), 0);
    // Repeated because a single draw could be right by luck: 7 and 8 weigh nothing, so 2 must come
    // every time.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Extensions::RandomItemByWeight(std::vector<int>{7, 2, 8}, weight), 2);
}

}  // namespace
