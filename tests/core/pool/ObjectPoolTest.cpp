// The object pool's contract: lending, reuse, callbacks, the double-release
// test, the most-kept limit, clearing, counts and construction errors.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/AllocationCounter.h"
#include "pool/ObjectPool.h"

namespace {

using Velkgame::Core::ObjectPool;

struct Item {
    int id;
};

// Makes items, records every callback, and owns what it made so a test can
// look at destroyed items afterwards.
struct Recorder {
    std::vector<std::unique_ptr<Item>> made;
    std::vector<std::string> calls;

    Item* Create()
    {
        // The id is the number of items made before this one, so ids start at 0 and follow the
        // order of creation. The log entries in the tests rely on that.
        made.push_back(std::make_unique<Item>(Item{static_cast<int>(made.size())}));
        return made.back().get();
    }
    void Record(const char* what, Item* item) { calls.push_back(std::string(what) + " " + std::to_string(item->id)); }
};

// A pool with the recorder's callbacks.
std::unique_ptr<ObjectPool<Item*>> MakePool(Recorder& r, int maxSize = 10000, bool collectionCheck = true)
{
    // The callbacks hold the recorder by reference, so it must outlive the pool. The destroy
    // callback only writes a log entry and frees nothing.
    return std::make_unique<ObjectPool<Item*>>([&r] { return r.Create(); }, [&r](Item* i) { r.Record("get", i); },
                                               [&r](Item* i) { r.Record("release", i); },
                                               [&r](Item* i) { r.Record("destroy", i); }, collectionCheck, 10, maxSize);
}

class ObjectPoolTest : public ::testing::Test {
protected:
    // A fixture member, so it is still there when a test's local pool is destroyed and calls back
    // into it.
    Recorder recorder;
};

TEST_F(ObjectPoolTest, EmptyPoolCreatesAndAReleasedObjectIsLentAgain)
{
    auto pool = MakePool(recorder);

    Item* first = pool->Get();
    Item* second = pool->Get();
    pool->Release(first);
    EXPECT_EQ(pool->CountInactive(), 1);
    // Takes the idle object and makes no new one, so the number made stays at 2. The get callback
    // runs for a reused object just as for a new one.
    Item* again = pool->Get();

    EXPECT_EQ(recorder.made.size(), 2u);
    EXPECT_NE(first, second);
    EXPECT_EQ(again, first);
    EXPECT_EQ(pool->CountInactive(), 0);
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"get 0", "get 1", "release 0", "get 0"}));
}

TEST_F(ObjectPoolTest, LastReleasedIsLentFirst)
{
    auto pool = MakePool(recorder);
    Item* items[] = {pool->Get(), pool->Get(), pool->Get()};
    // Released in the order 0, 1, 2 and lent again as 2, 1, 0: the idle objects behave as a stack.
    for (Item* item : items) pool->Release(item);

    EXPECT_EQ(pool->Get(), items[2]);
    EXPECT_EQ(pool->Get(), items[1]);
    EXPECT_EQ(pool->Get(), items[0]);
}

TEST_F(ObjectPoolTest, SecondReleaseFailsWithTheTestOnAndChangesNothing)
{
    auto pool = MakePool(recorder);
    Item* item = pool->Get();
    Item* other = pool->Get();
    pool->Release(item);
    // With other released last, item is not the most recent idle object, so the test must search
    // all the idle ones and not just the latest.
    pool->Release(other);
    recorder.calls.clear();

    try {
        pool->Release(item);
        ADD_FAILURE() << "a double release was accepted";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(error.what(), "Trying to release an object that has already been released to the pool.");
    }
    // The refusal comes before the release callback runs, so a failed release leaves neither a log
    // entry nor a changed count.
    EXPECT_TRUE(recorder.calls.empty());
    EXPECT_EQ(pool->CountInactive(), 2);
}

TEST_F(ObjectPoolTest, SecondReleaseIsAcceptedWithTheTestOff)
{
    auto pool = MakePool(recorder, 10000, false);
    Item* item = pool->Get();
    pool->Release(item);

    EXPECT_NO_THROW(pool->Release(item));
    // Nothing looks for duplicates here, so the one object is counted twice as idle.
    EXPECT_EQ(pool->CountInactive(), 2);
}

// The tip pool: five to start, at most ten kept.
TEST_F(ObjectPoolTest, ReleaseBeyondTheMostKeptDestroysTheObject)
{
    auto pool = MakePool(recorder, 10);
    std::vector<Item*> lent;
    // Lending eleven from a pool that keeps ten works, since the limit applies to idle objects and
    // not to those on loan.
    for (int i = 0; i < 11; ++i) lent.push_back(pool->Get());
    recorder.calls.clear();

    for (Item* item : lent) pool->Release(item);

    EXPECT_EQ(pool->CountInactive(), 10);
    // Eleven releases and one destroy. The object over the limit still gets its release callback
    // first, and only then is destroyed.
    ASSERT_EQ(recorder.calls.size(), 12u);
    EXPECT_EQ(recorder.calls[10], "release 10");
    EXPECT_EQ(recorder.calls[11], "destroy 10");
}

TEST_F(ObjectPoolTest, ClearDestroysEveryIdleObjectAndLeavesLentOnesAlone)
{
    auto pool = MakePool(recorder);
    Item* kept = pool->Get();
    Item* idle[] = {pool->Get(), pool->Get()};
    for (Item* item : idle) pool->Release(item);
    // Drops the entries made so far, so that the log shows only what Clear does.
    recorder.calls.clear();

    pool->Clear();

    EXPECT_EQ(pool->CountInactive(), 0);
    // The idle objects have ids 1 and 2 and are destroyed from the latest released down. Id 0 is
    // on loan and does not appear.
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"destroy 2", "destroy 1"}));
    // An object lent before Clear may still come back, and the emptied pool lends it again.
    pool->Release(kept);
    EXPECT_EQ(pool->Get(), kept);
}

TEST_F(ObjectPoolTest, ScopedLoanReleasesWhenItEnds)
{
    auto pool = MakePool(recorder);
    Item* borrowed = nullptr;
    {
        // Get writes the object into borrowed and returns the loan. The loan needs a name: as an
        // unnamed temporary it would end, and give the object back, in this same statement.
        const auto loan = pool->Get(borrowed);
        ASSERT_NE(borrowed, nullptr);
        EXPECT_EQ(pool->CountInactive(), 0);
    }
    EXPECT_EQ(pool->CountInactive(), 1);
    // The object's address is still good after the loan ends, because ending it releases the
    // object to the pool and does not destroy it.
    EXPECT_EQ(pool->Get(), borrowed);
}

TEST_F(ObjectPoolTest, WarmPoolAllocatesNothing)
{
    // One full round before counting creates the items and lets the pool's storage grow to the
    // size it needs.
    auto pool = MakePool(recorder);
    Item* items[] = {pool->Get(), pool->Get(), pool->Get()};
    for (Item* item : items) pool->Release(item);
    for (Item*& item : items) item = pool->Get();

    // The recorder's log is counted too. Nine entries come before this point and six after, 15 in
    // all, which fit a vector that has grown by doubling to 16. More rounds would need room
    // reserved for the log.
    const TestSupport::AllocationCounter allocations;
    for (Item* item : items) pool->Release(item);
    for (Item*& item : items) item = pool->Get();

    EXPECT_EQ(allocations.Count(), 0);
}

TEST_F(ObjectPoolTest, CountsCreatedLentAndIdleObjects)
{
    auto pool = MakePool(recorder, 2);
    Item* items[] = {pool->Get(), pool->Get(), pool->Get()};
    EXPECT_EQ(pool->CountAll(), 3);
    EXPECT_EQ(pool->CountActive(), 3);

    // The pool keeps two at most, so the third release destroys its object.
    for (Item* item : items) pool->Release(item);
    // The third was dropped, but the pool still counts it as made.
    EXPECT_EQ(pool->CountAll(), 3);
    EXPECT_EQ(pool->CountInactive(), 2);
    // The active count is the total less the idle ones, 3 - 2 = 1, although the caller has handed
    // everything back.
    EXPECT_EQ(pool->CountActive(), 1);

    // Served from the idle objects, so the total does not rise.
    pool->Get();
    EXPECT_EQ(pool->CountAll(), 3);
    // Sets the total back to 0 even though one object is on loan at this point.
    pool->Clear();
    EXPECT_EQ(pool->CountAll(), 0);
}

TEST_F(ObjectPoolTest, DisposalDestroysTheIdleObjects)
{
    {
        auto pool = MakePool(recorder);
        pool->Release(pool->Get());
        // Removes the get and release entries, so what the log holds after the block was written
        // by the pool's destructor.
        recorder.calls.clear();
    }
    EXPECT_EQ(recorder.calls, (std::vector<std::string>{"destroy 0"}));
}

TEST(PoolConstructionTest, RefusesAMissingCreateFuncAndANonPositiveMaxSize)
{
    // Only has to be present: the constructor is expected to throw before any object is asked for.
    auto create = [] { return static_cast<Item*>(nullptr); };
    struct Case {
        const char* what;
        std::function<void()> construct;
        const char* message;
    };
    // Each construction is wrapped in a function so that it throws inside the try block below and
    // not while the table is built.
    const Case cases[] = {
        {"ObjectPool without createFunc", [] { ObjectPool<Item*> pool(nullptr); }, "createFunc"},
        {"ObjectPool maxSize 0", [&] { ObjectPool<Item*> pool(create, {}, {}, {}, true, 10, 0); },
         "Max Size must be greater than 0"},
        {"ObjectPool maxSize -1", [&] { ObjectPool<Item*> pool(create, {}, {}, {}, true, 10, -1); },
         "Max Size must be greater than 0"},
    };
    for (const Case& c : cases) {
        try {
            c.construct();
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const std::invalid_argument& error) {
            EXPECT_STREQ(error.what(), c.message) << c.what;
        }
    }
}

}  // namespace
