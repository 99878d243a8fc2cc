// The boosters and the wild cat: the countdown's shown values and its last
// call, activations that extend a running boost and count against the day,
// change handlers that come and go, and the wild-cat rule after merges.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CatModelFixture.h"

namespace CatModelTest {
namespace {

using Velkgame::Cat::Ticker;

// Records the countdown text at every change call.
struct CountdownWatcher {
    // One entry per change call, so the size of this list counts the calls and its order is the
    // order of the shown values.
    std::vector<std::string> shown;
    void OnChange(Ticker& ticker) { shown.push_back(ticker.LeftTime()); }
    // The handler holds a pointer to this watcher, so the watcher must outlive every update of the
    // ticker it is registered with. Two calls on the same watcher give handlers that compare
    // equal, which lets a test remove one by building it again.
    Ticker::ChangeHandler Handler() { return Ticker::ChangeHandler::Bind<&CountdownWatcher::OnChange>(this); }
};

// 31 calls are expected in all: 30 distinct texts from 00:29 down to 00:00, then the closing call
// that repeats 00:00.
TEST(TickerTest, ThirtySecondsShowEachSecondDownToZeroThenOneLastCall)
{
    Ticker ticker;
    CountdownWatcher watcher;
    ticker.OnMMSSChange(watcher.Handler());
    EXPECT_EQ(ticker.LeftTime(), "-01:-01");  // nothing shown yet
    ticker.Timer += 30;

    // 40 seconds of frames for a 30 second countdown, so the ten seconds after the end would
    // reveal any further call.
    for (int frame = 0; frame < 40 * 60; ++frame) ticker.Update(1.0f / 60.0f);

    std::vector<std::string> expected;
    // The list starts at 29 because the first frame already leaves 30 - 1/60 seconds, and the text
    // drops the fraction. 00:30 is therefore not among the calls.
    for (int s = 29; s >= 0; --s) expected.push_back("00:" + std::string(s < 10 ? "0" : "") + std::to_string(s));
    expected.push_back("00:00");  // the timer ran out: the last shown value again
    EXPECT_EQ(watcher.shown, expected);
    EXPECT_FALSE(ticker.IsOn());
    EXPECT_LT(ticker.Timer, 0);
}

// An activation is a plain addition to Timer, so an overrun shortens the next boost: 10 - 11
// leaves -1, adding 300 gives 299, and half a second later 298.5 shows as 04:58.
TEST(TickerTest, ActivationAddsToTheTimeLeftEvenBelowZero)
{
    Ticker ticker;
    ticker.Timer = 10;
    ticker.Update(11);
    const float below = ticker.Timer;
    ASSERT_LT(below, 0);
    ticker.Timer += 300;
    EXPECT_FLOAT_EQ(ticker.Timer, 300 + below);
    ticker.Update(0.5f);
    EXPECT_EQ(ticker.LeftTime(), "04:58");
}

// Removal has to work both between updates and from inside a call. The handler that removes itself
// must not cost the kept handler its calls, neither in that update nor in the next one.
TEST(TickerTest, HandlersCanBeRemovedAlsoWhileTheyRun)
{
    Ticker ticker;
    CountdownWatcher kept, removed;
    struct SelfRemover {
        Ticker* ticker;
        int calls = 0;
        void OnChange(Ticker&)
        {
            ++calls;
            // Runs while the ticker is calling its handlers, so the handler list changes in the
            // middle of a change call.
            ticker->OffMMSSChange(Ticker::ChangeHandler::Bind<&SelfRemover::OnChange>(this));
        }
    } selfRemover{&ticker};
    ticker.OnMMSSChange(kept.Handler());
    ticker.OnMMSSChange(removed.Handler());
    ticker.OnMMSSChange(Ticker::ChangeHandler::Bind<&SelfRemover::OnChange>(&selfRemover));
    ticker.OffMMSSChange(removed.Handler());
    ticker.Timer = 5;
    ticker.Update(1);
    ticker.Update(1);
    // 5 - 1 and 4 - 1 cross a second each, so both updates call the handlers that are still
    // registered.
    EXPECT_EQ(kept.shown, (std::vector<std::string>{"00:04", "00:03"}));
    EXPECT_TRUE(removed.shown.empty());
    EXPECT_EQ(selfRemover.calls, 1);
}

TEST(TickerTest, NoCallWhileTheShownSecondStaysOrWhenOff)
{
    Ticker ticker;
    CountdownWatcher watcher;
    ticker.OnMMSSChange(watcher.Handler());
    ticker.Update(1);  // off: nothing
    // Assigning Timer switches the ticker on. 61.9 is chosen so that two steps of 0.1 stay within
    // the same whole second, and only the first brings a new text.
    ticker.Timer = 61.9f;
    ticker.Update(0.1f);  // 61.8 -> 01:01
    ticker.Update(0.1f);  // 61.7 -> still 01:01
    EXPECT_EQ(watcher.shown, (std::vector<std::string>{"01:01"}));
}

// Small limits keep the cases short: one wild cat at a time, three merges to earn it and four
// board slots. The boosts last 300 and 120 seconds, with five and three activations a day.
class CatBoostTest : public CatModelFixture {
protected:
    void SetUp() override
    {
        CatModelFixture::SetUp();
        OverrideGlobals({{"automerge_time_sec", "300"},
                         {"automerge_count_day", "5"},
                         {"multiple_time_sec", "120"},
                         {"multiple_count_day", "3"},
                         {"wild_num", "1"},
                         {"wild_interval_num", "3"},
                         {"cattery_slot_num", "4"}});
        // Cat 9 is the wild cat.
        UseTables({CatRow(1, 1, 1, 2, 1, 1), CatRow(2, 2, 1, 0, 1, 1), CatRow(9, 0, 3)}, {CatteryRow(1, 0)});
        // Loading comes last, once the parameters and tables it may draw on are in place.
        Manager().LoadData();
    }

    CatManager& Manager() { return CatManager::Instance(); }
};

// Two activations of 300 seconds add up to 600 rather than restarting the countdown, and use two
// of the day's five.
TEST_F(CatBoostTest, TwoActivationsExtendTheBoostAndBothCountAgainstTheDay)
{
    EXPECT_EQ(Manager().AutoMergeLeftNum(), 5);
    Manager().StartAutoMerge();
    Manager().StartAutoMerge();
    EXPECT_FLOAT_EQ(Manager().AutoMergeTicker().Timer, 600);
    Manager().AutoMergeTicker().Update(0.5f);
    EXPECT_EQ(Manager().AutoMergeTicker().LeftTime(), "09:59");
    EXPECT_EQ(Manager().AutoMergeLeftNum(), 3);
    EXPECT_TRUE(Manager().IsAutoMergeNumLeft());
    // The count is already in the stored record, with no explicit save by the test.
    EXPECT_EQ((*StoredRecord("Cat"))["AutoMergeNum"], 2);
    EXPECT_FALSE(Manager().MultipleOutputTicker().IsOn());
}

// Three activations of 120 seconds give 360 and use up the day's three, while the running time
// stays on the ticker.
TEST_F(CatBoostTest, DoubleOutputCountsItsOwnDailyActivations)
{
    Manager().StartMultipleOutput();
    EXPECT_EQ(Manager().MultipleOutputLeftNum(), 2);
    EXPECT_TRUE(Manager().MultipleOutputTicker().IsOn());
    Manager().StartMultipleOutput();
    Manager().StartMultipleOutput();
    EXPECT_FALSE(Manager().IsMultipleOutputNumLeft());
    EXPECT_EQ(Manager().MultipleOutputLeftNum(), 0);
    EXPECT_FLOAT_EQ(Manager().MultipleOutputTicker().Timer, 360);
}

// With an interval of 3, two merges return nothing and the third brings the cat. The new player's
// board holds one cat, so slots are free.
TEST_F(CatBoostTest, WildCatComesAfterEnoughMergesWhenABoardSlotIsFree)
{
    EXPECT_FALSE(Manager().CheckWildCatAfterMerge());
    EXPECT_FALSE(Manager().CheckWildCatAfterMerge());
    const auto wild = Manager().CheckWildCatAfterMerge();
    ASSERT_TRUE(wild);
    EXPECT_EQ(wild->CatId, 9);
    EXPECT_EQ(Manager().CatPool().Get(wild->CatIndex), 9);
    EXPECT_EQ(Manager().Data().WildCatNum, 1);
    // The appearance uses up the merges counted so far, so the next wild cat needs three new ones.
    EXPECT_EQ(Manager().Data().WildCatMergeCounter, 0);
    EXPECT_EQ((*StoredRecord("Cat"))["WildCatNum"], 1);

    // With the one wild slot taken, merges do not count until it is released.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(Manager().CheckWildCatAfterMerge());
    EXPECT_EQ(Manager().Data().WildCatMergeCounter, 0);
    // Removing the wild cat by its board index also gives back its wild slot. The next merge then
    // counts from 0 to 1.
    Manager().RemoveCat(wild->CatIndex);
    EXPECT_TRUE(Manager().IsWildCatSlotLeft());
    Manager().CheckWildCatAfterMerge();
    EXPECT_EQ(Manager().Data().WildCatMergeCounter, 1);
}

// The counter may run past the interval: four merges on a full board leave it at 4. The claim is
// kept, and the first merge after a slot is freed brings the cat.
TEST_F(CatBoostTest, AFullBoardKeepsCountingButTheWildCatWaitsForTheNextMerge)
{
    Manager().AddNewCat(2);
    Manager().AddNewCat(2);
    Manager().AddNewCat(2);  // four cats: full
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(Manager().CheckWildCatAfterMerge());
    EXPECT_EQ(Manager().Data().WildCatMergeCounter, 4);
    EXPECT_TRUE(Manager().IsWildCatMergeCounterEnough());

    // The argument is a board index, not a cat id.
    Manager().RemoveCat(2);
    const auto wild = Manager().CheckWildCatAfterMerge();
    ASSERT_TRUE(wild);
    EXPECT_EQ(wild->CatId, 9);
}

TEST_F(CatBoostTest, WildCountersChangeWithoutSaving)
{
    Manager().IncreaseWildCatMergeCounter();
    Manager().IncreaseWildCatMergeCounter();
    Manager().IncreaseWildCatNum();
    EXPECT_EQ(Manager().Data().WildCatNum, 1);
    // Raising the number of wild cats also clears the merge counter, here from 2 to 0.
    EXPECT_EQ(Manager().Data().WildCatMergeCounter, 0);
    EXPECT_FALSE(Manager().IsWildCatSlotLeft());
    Manager().DecreaseWildCatNum();
    EXPECT_TRUE(Manager().IsWildCatSlotLeft());
    EXPECT_EQ((*StoredRecord("Cat"))["WildCatNum"], 0);
}

}  // namespace
}  // namespace CatModelTest
