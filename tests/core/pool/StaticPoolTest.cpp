// The process-wide pools: one pool per type, reuse of released objects, the
// double-release test, and collections emptied on release.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "StaticState.h"
#include "pool/CollectionPool.h"
#include "pool/GenericPool.h"

namespace {

using namespace Velkgame::Core;

struct Payload {
    // A value other than zero, so that a freshly made object can be told from one that was changed
    // and reused.
    int value = 7;
};

class StaticPoolTest : public ::testing::Test {
protected:
    // The pools last as long as the process, so the reset on both sides keeps objects of one test
    // from being lent in another.
    void SetUp() override { Engine::StaticState::ResetAll(); }
    void TearDown() override { Engine::StaticState::ResetAll(); }
};

TEST_F(StaticPoolTest, GenericPoolLendsReleasedObjectsAgainWithoutResettingThem)
{
    Payload* first = GenericPool<Payload>::Get();
    EXPECT_EQ(first->value, 7);
    first->value = 42;
    GenericPool<Payload>::Release(first);

    Payload* again = GenericPool<Payload>::Get();
    EXPECT_EQ(again, first);
    // The 42 survives the round trip: this pool does not clean objects, so a borrower must set up
    // whatever it relies on.
    EXPECT_EQ(again->value, 42);
    GenericPool<Payload>::Release(again);
}

TEST_F(StaticPoolTest, GenericPoolRefusesADoubleReleaseAndTheUnsafePoolDoesNot)
{
    Payload* safe = GenericPool<Payload>::Get();
    GenericPool<Payload>::Release(safe);
    // The refused call changes nothing, so the object stays idle once and needs no further
    // release.
    EXPECT_THROW(GenericPool<Payload>::Release(safe), std::logic_error);

    Payload* unsafe = UnsafeGenericPool<Payload>::Get();
    // The first object is idle in its own pool at this moment, so a shared pool would have lent it
    // here.
    EXPECT_NE(unsafe, safe) << "the two pools must not share objects";
    UnsafeGenericPool<Payload>::Release(unsafe);
    EXPECT_NO_THROW(UnsafeGenericPool<Payload>::Release(unsafe));
    // Kept twice: lent twice.
    EXPECT_EQ(UnsafeGenericPool<Payload>::Get(), unsafe);
    EXPECT_EQ(UnsafeGenericPool<Payload>::Get(), unsafe);
    // The two Gets took out both entries. Released only once, so that the pool holds the object a
    // single time when the reset comes.
    UnsafeGenericPool<Payload>::Release(unsafe);
}

TEST_F(StaticPoolTest, ScopedLoanFromAStaticPoolReturnsTheObject)
{
    Payload* borrowed = nullptr;
    {
        const auto loan = GenericPool<Payload>::Get(borrowed);
        ASSERT_NE(borrowed, nullptr);
    }
    // The double-release test serves as the probe: it can only throw if the loan has already put
    // the object back.
    EXPECT_THROW(GenericPool<Payload>::Release(borrowed), std::logic_error) << "the loan did not return it";
    EXPECT_EQ(GenericPool<Payload>::Get(), borrowed);
    GenericPool<Payload>::Release(borrowed);
}

TEST_F(StaticPoolTest, ResetDropsTheIdleObjects)
{
    // One object stays on loan and the other is idle when the reset comes, so both states are
    // covered.
    Payload* lent = GenericPool<Payload>::Get();
    Payload* idle = GenericPool<Payload>::Get();
    GenericPool<Payload>::Release(idle);

    Engine::StaticState::ResetAll();

    // The lent object stays valid and may come back after the reset.
    GenericPool<Payload>::Release(lent);
    EXPECT_EQ(GenericPool<Payload>::Get(), lent);
    GenericPool<Payload>::Release(lent);
}

TEST_F(StaticPoolTest, ListPoolEmptiesReleasedListsAndKeepsTheirStorage)
{
    std::vector<int>* list = ListPool<int>::Get();
    EXPECT_TRUE(list->empty());
    // Fills the list so that it has storage worth keeping, at least 100 elements. An empty list
    // would prove nothing about its capacity.
    list->assign(100, 3);
    const auto capacity = list->capacity();
    ListPool<int>::Release(list);

    std::vector<int>* again = ListPool<int>::Get();
    EXPECT_EQ(again, list);
    EXPECT_TRUE(again->empty());
    // Releasing clears the elements but not the storage, so a reused list can be filled to the
    // same size without a new allocation.
    EXPECT_EQ(again->capacity(), capacity);
    ListPool<int>::Release(again);
}

TEST_F(StaticPoolTest, SetAndDictionaryPoolsEmptyReleasedCollections)
{
    auto* set = HashSetPool<std::string>::Get();
    set->insert({"a", "b"});
    HashSetPool<std::string>::Release(set);
    auto* map = DictionaryPool<std::string, int>::Get();
    (*map)["index"] = 3;
    DictionaryPool<std::string, int>::Release(map);

    // Getting the same address back shows reuse, and set may be read again from here on because it
    // is on loan once more.
    EXPECT_EQ(HashSetPool<std::string>::Get(), set);
    EXPECT_TRUE(set->empty());
    // The extra parentheses keep the macro from taking the comma between the template arguments as
    // its own.
    EXPECT_EQ((DictionaryPool<std::string, int>::Get()), map);
    EXPECT_TRUE(map->empty());
    HashSetPool<std::string>::Release(set);
    DictionaryPool<std::string, int>::Release(map);
}

TEST_F(StaticPoolTest, CollectionPoolsRefuseADoubleRelease)
{
    auto* list = ListPool<int>::Get();
    ListPool<int>::Release(list);
    // The collection pools run with the double-release test on, so the same list cannot end up
    // lent to two borrowers.
    EXPECT_THROW(ListPool<int>::Release(list), std::logic_error);
}

}  // namespace
