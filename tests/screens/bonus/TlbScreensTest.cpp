// The bonus, sign-in and cash-task screens on the real game under a moved
// clock: the countdown to midnight, today's withdrawn total, each track's
// cell collecting, ready and done, the sign days of a streak and after a
// missed day, the cash task's three states, and midnight passing while the
// screens are open.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "ClientDataManager.h"
#include "GameObject.h"
#include "events/CashTaskVideoPointUpdateEvent.h"
#include "events/CoreEvents.h"
#include "events/DayChangeEvent.h"
#include "harness/HomeHelpers.h"
#include "tlb/CashTaskUI.h"
#include "tlb/SignUI.h"
#include "tlb/TimeLimitBonusUI.h"
#include "widgets/ProgressBar.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;
using nlohmann::json;

// Drives the bonus list, the sign screen and the cash-task screen through a booted game and checks
// what a player would see. The usual path is: Start writes saved records and boots at a chosen
// December 2026 time, Open brings up a screen, and Label, Shown and CellButton read its nodes by
// path. Clicks, clock jumps and direct manager calls then change the state, and the same nodes or
// the stored records are read again. Start has to run before the other helpers because they use
// the game it creates. Later tests also cover midnight, closed screens and double presses on a
// withdrawal.
Engine::Ticks At(int day, int hour, int minute = 0, int second = 0)
{
    // Year and month are fixed, so tests differ by day and time alone; At(22, 23, 59, 30) is half
    // a minute before the 23rd begins.
    return Engine::ToTicks({2026, 12, day, hour, minute, second});
}

// The sign record keeps its signed days as numbers of this kind. Noon stands for the whole day
// here, so DayOfYear(20) and DayOfYear(21) differ by one and read as neighbouring days of a
// streak.
int DayOfYear(int day) { return Engine::DayOfYearOf(At(day, 12)); }

// Builds the record shape shared by the tracks. Num is the count within the current gear and
// Progress is the gear itself: Track(3, 1, false, now) shows as "3/3" on the cash-task cell. The
// stamp decides whether the record belongs to the current day, so tests that want no day change
// pass their own start time.
json Track(int num, int progress, bool received, Engine::Ticks stamp)
{
    return {{"Num", num}, {"Progress", progress}, {"IsAwardReceived", received}, {"LastUpdateTicks", stamp}};
}

// The game is created by Start and not by the fixture's constructor, so that a test can choose its
// time and records first, and can boot more than once on the same data directory.
class TlbScreensTest : public ::testing::Test {
protected:
    // A player of an earlier day (the newcomer packet taken) with these
    // records, starting at `now`.
    void Start(Engine::Ticks now, const std::map<std::string, json>& records = {})
    {
        // The new harness is built before the assignment frees the old one. A test that starts a
        // second game therefore calls _game.reset() first, so that two games do not exist at once.
        _game = std::make_unique<Harness::GameHarness>(_dir.At(now));
        Harness::WriteRecord(*_game, "ClientNewbeeRP", {{"Num", 1}, {"Limit", 1}, {"LastUpdateTicks", now}});
        // Written after the newcomer record and before the boot, so the game comes up with these
        // values already stored. A test that passes its own "ClientNewbeeRP" entry replaces the
        // default one above.
        for (const auto& [key, record] : records) Harness::WriteRecord(*_game, key, record);
        Harness::BootToHome(*_game);
    }

    // T must be the class that belongs to the code. A screen that does not appear is reported to
    // the caller as null, which is why callers wrap this in ASSERT_NE.
    template <class T>
    T* Open(UINameCode code)
    {
        UIManager::OpenUI(code);
        T* ui = Harness::WaitForScreen<T>(*_game, code);
        // One more frame lets the screen run an update before its nodes are read.
        _game->Step();
        return ui;
    }

    // A node that is missing, or has no Text, gives "<missing>" instead of a crash, so a wrong
    // path shows up as a readable mismatch in the failed comparison.
    std::string Label(const std::string& path) const
    {
        Engine::GameObject* node = _game->FindNode(path);
        auto* text = node ? node->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<missing>";
    }

    // Looks at the whole parent chain: a node that is active itself but sits under a hidden parent
    // counts as not shown. A path that does not exist also gives false, so check the spelling when
    // adding an EXPECT_FALSE.
    bool Shown(const std::string& path) const
    {
        Engine::GameObject* node = _game->FindNode(path);
        return node && node->ActiveInHierarchy();
    }

    // The shown button of a cell: "doingBtn", "waitBtn", or "" when the cell is hidden.
    std::string CellButton(const std::string& cell) const
    {
        const std::string path = "TimeLimitBonusUI/panel/cells/" + cell;
        if (!Shown(path)) return "";
        // The first shown button in this order is the answer, so the result names one button even
        // if two were visible.
        for (const char* button : {"doingBtn", "waitBtn", "doneBtn"}) {
            if (Shown(path + "/" + button)) return button;
        }
        // Kept apart from the empty string: "none" is a visible cell without a button, while "" is
        // a cell that left the list.
        return "none";
    }

    Harness::KeptDataDir _dir;
    std::unique_ptr<Harness::GameHarness> _game;
};

// Needs no game or fixture, since the text is worked out from the given time alone.
TEST(TlbCountdownTest, CountdownToTheNextLocalMidnight)
{
    // The edge case is midnight itself: at 00:00:00 the target is the following midnight, so a
    // full "24:00:00" is shown and not zero. In the last row 10:05:09 plus 13:54:51 makes exactly
    // 24 hours.
    const struct {
        Engine::Ticks now;
        const char* text;
    } cases[] = {
        {At(22, 23, 59, 30), "00:00:30"},
        {At(23, 0, 0, 1), "23:59:59"},
        {At(22, 0, 0, 0), "24:00:00"},
        {At(22, 10, 5, 9), "13:54:51"},
    };
    for (const auto& c : cases) EXPECT_EQ(TimeLimitBonusUI::CountdownText(c.now), c.text);
}

TEST_F(TlbScreensTest, AtHalfAMinuteToMidnightTheScreenCountsDownAndShowsTodaysTotal)
{
    // The total is stamped 09:00 on the same day, so it still counts as today's when the game
    // starts late in the evening.
    Start(At(22, 23, 59, 20), {{"ClientCurrency", {{"WithdrawMoneyDailyTotal", 1.5}, {"LastUpdateTicks", At(22, 9)}}}});
    auto* ui = Open<TimeLimitBonusUI>(UINameCode::TimeLimitBonusUI);
    ASSERT_NE(ui, nullptr);
    // The clock runs with the frames: set it where the check wants it.
    _game->Clock().Set(At(22, 23, 59, 30));
    // Called directly so the label follows the clock just set, without a frame that would move the
    // time on.
    ui->RefreshCountdown();
    EXPECT_EQ(Label("TimeLimitBonusUI/panel/countdownTxt"), "00:00:30");
    EXPECT_EQ(Label("TimeLimitBonusUI/panel/totalCard/dailyTotalTxt"), "1.50");
    // A new player's daily draw is at its first gear: the finger points at it.
    EXPECT_TRUE(Shown("TimeLimitBonusUI/panel/cells/dailyDrawCell/finger"));
    // The label follows within a second.
    Harness::StepSeconds(*_game, 10.5);
    // From 23:59:30, 10.5 seconds of play lead to about 23:59:40.5, with 19.5 seconds left. The
    // label may have been written just before or just after the last whole second, so both
    // neighbours are accepted.
    const std::string later = Label("TimeLimitBonusUI/panel/countdownTxt");
    EXPECT_TRUE(later == "00:00:19" || later == "00:00:20") << later;
}

TEST_F(TlbScreensTest, EachTrackCollectingReadyAndDone)
{
    // One time serves as both the start and the stamp of the records, so the boot sees them as
    // today's and resets nothing.
    const Engine::Ticks now = At(22, 10);
    Start(now, {
                   // cash task at gear 1 of 5 with 3 of 3 videos: ready
                   {"ClientTlbCashTask", Track(3, 1, false, now)},
                   // sign: today's gear already withdrawn: done
                   {"ClientTlbSign",
                    {{"Num", 1},
                     {"Progress", 1},
                     {"IsAwardReceived", true},
                     {"LastUpdateTicks", now},
                     {"FinishDateList", {DayOfYear(22)}}}},
                   {"ClientCurrency", {{"DrawPoint", 4}, {"LastUpdateTicks", now}}},
               });
    ASSERT_NE(Open<TimeLimitBonusUI>(UINameCode::TimeLimitBonusUI), nullptr);
    // "waitBtn" is the ready state: the count has reached the gear's target and the award has not
    // been taken yet.
    EXPECT_EQ(CellButton("cashTaskCell"), "waitBtn");
    EXPECT_EQ(Label("TimeLimitBonusUI/panel/cells/cashTaskCell/progressTxt"), "3/3");
    EXPECT_EQ(Label("TimeLimitBonusUI/panel/cells/cashTaskCell/nameTxt"), "现金任务");
    EXPECT_EQ(Label("TimeLimitBonusUI/panel/cells/cashTaskCell/desTxt"), "观看3个现金视频");
    EXPECT_EQ(Label("TimeLimitBonusUI/panel/cells/cashTaskCell/moneyTxt"), "0.3元");
    // The draw tracks mirror the draw points: 4 of 10 and 4 of 5.
    EXPECT_EQ(CellButton("dailyDrawCell"), "doingBtn");
    EXPECT_EQ(Label("TimeLimitBonusUI/panel/cells/dailyDrawCell/progressTxt"), "4/10");
    EXPECT_EQ(Label("TimeLimitBonusUI/panel/cells/dailyDrawCell/desTxt"), "获得10个提现币");
    EXPECT_EQ(CellButton("specialDrawCell"), "doingBtn");
    EXPECT_EQ(CellButton("signCell"), "") << "a track done for today leaves the list";

    // A sign video from the cell's own button raises its counter through the refresh event.
    ASSERT_TRUE(_game->ClickNode("TimeLimitBonusUI/panel/cells/dailyDrawCell/doingBtn"));
    _game->Step(3);
    EXPECT_EQ(Label("TimeLimitBonusUI/panel/cells/dailyDrawCell/progressTxt").substr(0, 1), "4");
}

TEST_F(TlbScreensTest, AFinishedCashTaskLeavesTheListAndItsScreenClosesAtOnce)
{
    const Engine::Ticks now = At(22, 10);
    // Gear 5 is the last one and its award is taken, so the track has nothing left to offer,
    // unlike a sign track that is merely done for today.
    Start(now, {{"ClientTlbCashTask", Track(0, 5, true, now)}});
    ASSERT_NE(Open<TimeLimitBonusUI>(UINameCode::TimeLimitBonusUI), nullptr);
    EXPECT_EQ(CellButton("cashTaskCell"), "");
    EXPECT_EQ(CellButton("dailyDrawCell"), "doingBtn");
    // The shown cells close up (at the screen's next update): the daily draw takes the first place.
    _game->Step();
    auto* daily =
        _game->FindNode("TimeLimitBonusUI/panel/cells/dailyDrawCell")->GetComponent<Engine::UI::RectTransform>();
    auto* sign = _game->FindNode("TimeLimitBonusUI/panel/cells/signCell")->GetComponent<Engine::UI::RectTransform>();
    EXPECT_FLOAT_EQ(daily->anchoredPosition().y, 0);
    // Positions grow down the list here, so the larger y puts the sign cell below the daily draw.
    EXPECT_GT(sign->anchoredPosition().y, daily->anchoredPosition().y);

    // Opened without the Open helper, which waits for a screen to appear; this one is expected to
    // close itself, and the frames below give it time to do so.
    UIManager::OpenUI(UINameCode::CashTaskUI);
    _game->Step(5);
    EXPECT_EQ(UIManager::GetUI(UINameCode::CashTaskUI), nullptr);
}

TEST_F(TlbScreensTest, TheSpecialDrawCellIsDoneWhenTodaysVipAllowanceIsUsed)
{
    const Engine::Ticks now = At(22, 10);
    // VIP 1 allows one special withdrawal a day; one was made today (now at
    // gear 2), and the draw points would cover gear 2.
    Start(now, {{"ClientTlbSpecialDraw", Track(0, 2, false, now)},
                {"ClientCurrency", {{"DrawPoint", 100}, {"VipLevel", 1}, {"LastUpdateTicks", now}}}});
    ASSERT_NE(Open<TimeLimitBonusUI>(UINameCode::TimeLimitBonusUI), nullptr);
    EXPECT_EQ(CellButton("specialDrawCell"), "");
    EXPECT_EQ(CellButton("dailyDrawCell"), "waitBtn") << "100 draw points cover the daily draw's first gear";
}

TEST_F(TlbScreensTest, SignDayOneOfANewPlayer)
{
    // No sign record is written, so the screen has to work from the defaults of a player who has
    // never signed.
    Start(At(22, 10));
    ASSERT_NE(Open<SignUI>(UINameCode::SignUI), nullptr);
    EXPECT_TRUE(Shown("SignUI/panel/days/day1/bgCurrent"));
    EXPECT_FALSE(Shown("SignUI/panel/days/day1/receiveMask"));
    EXPECT_TRUE(Shown("SignUI/panel/days/day1/iconOff"));
    EXPECT_EQ(Label("SignUI/panel/days/day1/dayTxt"), "第1天");
    EXPECT_EQ(Label("SignUI/panel/days/day7/amountTxt"), "1元");
    EXPECT_TRUE(Shown("SignUI/panel/videoBtn"));
    EXPECT_FALSE(Shown("SignUI/panel/withdrawBtn"));
    EXPECT_EQ(Label("SignUI/panel/progressTxt"), "(0/1)");

    // A sign video completes at once in local mode: today's gear can be withdrawn.
    ASSERT_TRUE(_game->ClickNode("SignUI/panel/videoBtn"));
    // The video's result reaches the screen over some frames, so the test steps until the button
    // changes, up to a limit. The two buttons trade places: the video button goes once the count
    // is full.
    EXPECT_TRUE(_game->StepUntil([&] { return Shown("SignUI/panel/withdrawBtn"); }, 60));
    EXPECT_FALSE(Shown("SignUI/panel/videoBtn"));
    EXPECT_EQ(Label("SignUI/panel/progressTxt"), "(1/1)");
}

TEST_F(TlbScreensTest, SignDayThreeOfAStreakAndAfterAMissedDay)
{
    // Two signed days, the last of them yesterday. Because the stamp is of the 21st and the award
    // was taken, starting on the 22nd moves the track from gear 2 to gear 3 and clears its count.
    const json streak = {{"Num", 1},
                         {"Progress", 2},
                         {"IsAwardReceived", true},
                         {"LastUpdateTicks", At(21, 20)},
                         {"FinishDateList", {DayOfYear(20), DayOfYear(21)}}};
    Start(At(22, 10), {{"ClientTlbSign", streak}});
    ASSERT_NE(Open<SignUI>(UINameCode::SignUI), nullptr);
    for (int day : {1, 2}) {
        const std::string cell = "SignUI/panel/days/day" + std::to_string(day);
        EXPECT_TRUE(Shown(cell + "/receiveMask")) << day;
        EXPECT_TRUE(Shown(cell + "/iconOn")) << day;
        EXPECT_FALSE(Shown(cell + "/iconOff")) << day;
        // Signed days go back to the normal background; the highlighted one is kept for the day
        // that is due.
        EXPECT_TRUE(Shown(cell + "/bgNormal")) << day;
    }
    EXPECT_TRUE(Shown("SignUI/panel/days/day3/bgCurrent"));
    EXPECT_FALSE(Shown("SignUI/panel/days/day3/receiveMask"));
    EXPECT_TRUE(Shown("SignUI/panel/days/day3/iconOff"));
    // Days still ahead carry neither the stamp nor the highlight, so day 3 is the one card that
    // stands out.
    for (int day = 4; day <= 7; ++day) {
        const std::string cell = "SignUI/panel/days/day" + std::to_string(day);
        EXPECT_FALSE(Shown(cell + "/receiveMask")) << day;
        EXPECT_FALSE(Shown(cell + "/bgCurrent")) << day;
        EXPECT_TRUE(Shown(cell + "/iconOff")) << day;
    }
    // The saved count of 1 belonged to day 2. Had it been carried over, the label would read
    // "(1/2)".
    EXPECT_EQ(Label("SignUI/panel/progressTxt"), "(0/2)") << "day 3 asks for two videos";
    // The first game goes away before the second boots on the same data directory, where the new
    // sign record then replaces the old one.
    _game.reset();

    // The same streak with nothing signed yesterday starts again at day 1.
    const json missed = {{"Num", 1},
                         {"Progress", 2},
                         {"IsAwardReceived", true},
                         {"LastUpdateTicks", At(20, 20)},
                         {"FinishDateList", {DayOfYear(19), DayOfYear(20)}}};
    // The 21st is absent from the list, so on the 22nd the streak is broken even though two days
    // were signed before it.
    Start(At(22, 10), {{"ClientTlbSign", missed}});
    ASSERT_NE(Open<SignUI>(UINameCode::SignUI), nullptr);
    EXPECT_TRUE(Shown("SignUI/panel/days/day1/bgCurrent"));
    EXPECT_FALSE(Shown("SignUI/panel/days/day1/receiveMask"));
    // Day 2 was signed in the old streak; its stamp must be gone too, not just the highlight
    // moved.
    EXPECT_FALSE(Shown("SignUI/panel/days/day2/receiveMask"));
}

TEST_F(TlbScreensTest, SignedTodayShowsTheDoneButtonAndItsTip)
{
    const Engine::Ticks now = At(22, 10);
    // Stamped with the start time, so the record stays on day 1 with its award taken instead of
    // moving to the next gear.
    Start(now, {{"ClientTlbSign",
                 {{"Num", 1},
                  {"Progress", 1},
                  {"IsAwardReceived", true},
                  {"LastUpdateTicks", now},
                  {"FinishDateList", {DayOfYear(22)}}}}});
    ASSERT_NE(Open<SignUI>(UINameCode::SignUI), nullptr);
    EXPECT_TRUE(Shown("SignUI/panel/doneBtn"));
    EXPECT_TRUE(Shown("SignUI/panel/days/day1/receiveMask"));
    EXPECT_TRUE(Shown("SignUI/panel/days/day1/iconOn"));
    EXPECT_EQ(Label("SignUI/panel/progressTxt"), "(1/1)");
    auto* bar = _game->FindNode("SignUI/panel/progressBar")->GetComponent<Engine::UI::ProgressBar>();
    // One video of one fills the bar: 1/1 gives 1.0.
    EXPECT_FLOAT_EQ(bar->value(), 1.0f);
    ASSERT_TRUE(_game->ClickNode("SignUI/panel/doneBtn"));
    // The tip is searched for by its text anywhere in the scene, since it is not tied to a path of
    // the sign screen.
    EXPECT_TRUE(_game->StepUntil([&] { return _game->FindText("今日已签到") != nullptr; }, 30));
}

TEST_F(TlbScreensTest, CashTaskInItsThreeStates)
{
    const Engine::Ticks now = At(22, 10);
    // The flags say which nodes should be visible: the masks over the two steps, the two buttons
    // of step 1 and the withdraw button of step 2.
    struct Case {
        json record;
        bool step1Mask, step2Mask, doing, done, withdraw;
        const char* progress;
    };
    // The rows share gear 2, which asks for five videos: collecting at 1, ready at 5, and already
    // withdrawn. While collecting, the withdraw button is visible under the mask of step 2; after
    // the award is taken both steps are masked and the buttons are gone. The progress text is
    // compared with its colour tags, as the Text component returns it unrendered.
    const Case cases[] = {
        {Track(1, 2, false, now), false, true, true, false, true, "<color=#E05F4A>1</color>/5"},
        {Track(5, 2, false, now), true, false, false, true, true, "<color=#E05F4A>5</color>/5"},
        {Track(5, 2, true, now), true, true, false, false, false, "<color=#E05F4A>5</color>/5"},
    };
    for (const Case& c : cases) {
        Start(now, {{"ClientTlbCashTask", c.record}});
        ASSERT_NE(Open<CashTaskUI>(UINameCode::CashTaskUI), nullptr) << c.record.dump();
        EXPECT_EQ(Shown("CashTaskUI/panel/step1/mask"), c.step1Mask) << c.record.dump();
        EXPECT_EQ(Shown("CashTaskUI/panel/step2/mask"), c.step2Mask) << c.record.dump();
        EXPECT_EQ(Shown("CashTaskUI/panel/step1/doingBtn"), c.doing) << c.record.dump();
        EXPECT_EQ(Shown("CashTaskUI/panel/step1/doneBtn"), c.done) << c.record.dump();
        EXPECT_EQ(Shown("CashTaskUI/panel/step2/withdrawBtn"), c.withdraw) << c.record.dump();
        EXPECT_EQ(Label("CashTaskUI/panel/step1/progressTxt"), c.progress);
        EXPECT_EQ(Label("CashTaskUI/panel/step2/awardTxt"), "0.5元");
        // Frees this game before the next row's Start builds another one.
        _game.reset();
    }
}

TEST_F(TlbScreensTest, ACashVideoOnTheOpenScreenMovesItToReady)
{
    const Engine::Ticks now = At(22, 10);
    // One video short of gear 1's three, so a single click is enough to cross from collecting to
    // ready.
    Start(now, {{"ClientTlbCashTask", Track(2, 1, false, now)}});
    ASSERT_NE(Open<CashTaskUI>(UINameCode::CashTaskUI), nullptr);
    ASSERT_TRUE(_game->ClickNode("CashTaskUI/panel/step1/doingBtn"));
    EXPECT_TRUE(_game->StepUntil([&] { return Shown("CashTaskUI/panel/step1/doneBtn"); }, 60));
    EXPECT_EQ(Label("CashTaskUI/panel/step1/progressTxt"), "<color=#E05F4A>3</color>/3");
    EXPECT_TRUE(Shown("CashTaskUI/panel/step1/doneBtn"));
    // Reaching the target is what lifts the mask from the withdraw step, without closing and
    // reopening the screen.
    EXPECT_FALSE(Shown("CashTaskUI/panel/step2/mask"));
}

TEST_F(TlbScreensTest, MidnightDuringPlayShowsTheNewDayOnTheOpenScreens)
{
    // Ten seconds before midnight, with today's sign already withdrawn, so any change seen later
    // comes from the new day.
    const Engine::Ticks evening = At(22, 23, 59, 50);
    Start(evening, {{"ClientTlbSign",
                     {{"Num", 1},
                      {"Progress", 1},
                      {"IsAwardReceived", true},
                      {"LastUpdateTicks", evening},
                      {"FinishDateList", {DayOfYear(22)}}}}});
    ASSERT_NE(Open<SignUI>(UINameCode::SignUI), nullptr);
    ASSERT_TRUE(Shown("SignUI/panel/doneBtn"));
    // The sign screen is left open underneath, because both screens have to follow the day change.
    ASSERT_NE(Open<TimeLimitBonusUI>(UINameCode::TimeLimitBonusUI), nullptr);
    EXPECT_EQ(CellButton("signCell"), "");

    // The jump is to two seconds past midnight, and the 1.5 seconds of play after it let the
    // running game notice the new date.
    _game->Clock().Set(At(23, 0, 0, 2));
    Harness::StepSeconds(*_game, 1.5);
    // Day 2 of the streak: yesterday's card stamped, today's to be signed.
    EXPECT_TRUE(Shown("SignUI/panel/videoBtn"));
    EXPECT_TRUE(Shown("SignUI/panel/days/day1/receiveMask"));
    EXPECT_TRUE(Shown("SignUI/panel/days/day2/bgCurrent"));
    EXPECT_EQ(Label("SignUI/panel/progressTxt"), "(0/2)");
    EXPECT_EQ(CellButton("signCell"), "doingBtn") << "the sign track is back in the list";
    // A few seconds into the day the countdown is just under 24 hours, so the hour alone is
    // checked and the seconds are left free.
    EXPECT_EQ(Label("TimeLimitBonusUI/panel/countdownTxt").substr(0, 2), "23");
    // Once: a second look in the same day changes nothing.
    const std::string stored = *_game->ReadRecord("ClientTlbSign");
    Harness::StepSeconds(*_game, 2.5);
    EXPECT_EQ(*_game->ReadRecord("ClientTlbSign"), stored);
}

// A closed screen hears nothing more. The bonus cells stop listening at the
// destroy call, so a cell is not refilled in the frame its screen closes in;
// once the screens are freed their events reach nothing (ASan reports a
// freed cell or screen that is still called), and the next screen's cells
// listen again.
TEST_F(TlbScreensTest, ClosedBonusAndCashTaskScreensHearNoMoreEvents)
{
    const Engine::Ticks now = At(22, 10);
    Start(now, {{"ClientTlbCashTask", Track(1, 1, false, now)}});
    const std::string progressPath = "TimeLimitBonusUI/panel/cells/cashTaskCell/progressTxt";
    ASSERT_NE(Open<TimeLimitBonusUI>(UINameCode::TimeLimitBonusUI), nullptr);
    Engine::GameObject* progress = _game->FindNode(progressPath);
    ASSERT_NE(progress, nullptr);
    // Kept as a pointer because the path can no longer be relied on once the screen is being
    // destroyed. It may be read only until the next frame runs.
    auto* closedLabel = progress->GetComponent<Engine::UI::Text>();
    ASSERT_EQ(closedLabel->text(), "1/3");

    UIManager::DestroyUI(UINameCode::TimeLimitBonusUI);
    auto& cashTask = ClientDataManager::TlbCashTaskManager();
    // Changes the count from 1 to 2 in the same frame as the destroy call, while the old label can
    // still be read. Stepping the game before the check would risk reading a freed node.
    cashTask.LocalUpdateTaskCondValueCounter(1);
    EXPECT_EQ(closedLabel->text(), "1/3") << "a cell of the destroyed screen was refilled";

    ASSERT_NE(Open<CashTaskUI>(UINameCode::CashTaskUI), nullptr);
    UIManager::DestroyUI(UINameCode::CashTaskUI);
    _game->Step(2);
    ASSERT_EQ(UIManager::GetUI(UINameCode::CashTaskUI), nullptr);
    // Both screens are closed and freed by now. The events are sent by hand so that a listener
    // left behind would be called here.
    CashTaskVideoPointUpdateEvent::NotifyEvent();
    DrawPointUpdateEvent::NotifyEvent();
    SignVideoPointUpdateEvent::NotifyEvent();
    DayChangeEvent::NotifyEvent();

    ASSERT_NE(Open<TimeLimitBonusUI>(UINameCode::TimeLimitBonusUI), nullptr);
    // The count was raised while no cell was listening, so the new screen must take 2 from the
    // track's data when it opens.
    EXPECT_EQ(Label(progressPath), "2/3");
    cashTask.LocalUpdateTaskCondValueCounter(1);
    // Read without a frame in between: the cell is refilled during the counter call itself.
    EXPECT_EQ(Label(progressPath), "3/3") << "the new screen's cell is refilled on the track's event";
}

}  // namespace

namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;
using nlohmann::json;

// From the sign screen and the cash-task screen through the confirmation:
// pressed twice in one frame, each gear is withdrawn once, and the track's
// record and the payout history on disk agree.
TEST_F(TlbScreensTest, ASignGearAndACashTaskGearArePaidOnceFromTheirScreens)
{
    const Engine::Ticks now = At(22, 10);
    // Both tracks start ready at gear 1 with the award still open: one sign video of one, and
    // three cash videos of three.
    Start(now, {{"ClientTlbSign",
                 {{"Num", 1},
                  {"Progress", 1},
                  {"IsAwardReceived", false},
                  {"LastUpdateTicks", now},
                  {"FinishDateList", json::array()}}},
                {"ClientTlbCashTask", Track(3, 1, false, now)}});
    ASSERT_NE(Open<SignUI>(UINameCode::SignUI), nullptr);
    ASSERT_TRUE(_game->ClickNode("SignUI/panel/withdrawBtn"));
    auto* confirm = Harness::WaitForScreen<UIBase>(*_game, UINameCode::WithdrawPrepareUI);
    ASSERT_NE(confirm, nullptr);
    confirm->OnButtonClickEvent(0);
    // The second press comes before a frame can remove the confirmation, so the screen is still
    // there to receive it and has to ignore it by its own means.
    confirm->OnButtonClickEvent(0);
    _game->Step(3);
    EXPECT_TRUE(Shown("SignUI/panel/doneBtn"));
    EXPECT_TRUE(Shown("SignUI/panel/days/day1/receiveMask"));
    // Read back from the stored record, which shows the withdrawal was saved and not just drawn on
    // the screen.
    const json sign = json::parse(*_game->ReadRecord("ClientTlbSign"));
    EXPECT_EQ(sign["IsAwardReceived"], true);
    EXPECT_EQ(sign["Num"], 0) << "the gear's one video spent once";
    EXPECT_EQ(sign["FinishDateList"].size(), 1u);

    UIManager::DestroyUI(UINameCode::SignUI);
    ASSERT_NE(Open<CashTaskUI>(UINameCode::CashTaskUI), nullptr);
    ASSERT_TRUE(_game->ClickNode("CashTaskUI/panel/step2/withdrawBtn"));
    confirm = Harness::WaitForScreen<UIBase>(*_game, UINameCode::WithdrawPrepareUI);
    ASSERT_NE(confirm, nullptr);
    confirm->OnButtonClickEvent(0);
    confirm->OnButtonClickEvent(0);
    _game->Step(3);
    // On to the second gear, collecting again.
    EXPECT_EQ(Label("CashTaskUI/panel/step1/progressTxt"), "<color=#E05F4A>0</color>/5");
    EXPECT_TRUE(Shown("CashTaskUI/panel/step1/doingBtn"));
    const json cash = json::parse(*_game->ReadRecord("ClientTlbCashTask"));
    EXPECT_EQ(cash["Progress"], 2);
    EXPECT_EQ(cash["Num"], 0);
    const json history = json::parse(*_game->ReadRecord("LocalWithdrawHistory"));
    // Four presses in total, two for each gear, have to leave two entries in the shared history.
    EXPECT_EQ(history["list"].size(), 2u) << "one payout per gear";
}

}  // namespace
