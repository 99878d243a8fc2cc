/*
 * Checks how scripts of timed input are parsed and then replayed. Parsing turns each line into an
 * event tied to a frame number, or names the first bad line. InputScriptPlayer queues the events
 * due at a frame, and the Input::BeginFrame that follows makes them visible, so QueueDue has to
 * come first in each frame. Input, the game loop and the clock are shared state, which the replay
 * tests reset around their use.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Clock.h"
#include "FrameScript.h"
#include "GameLoop.h"

using namespace Engine;

TEST(FrameScriptTest, ParsesPointerLinesSkippingCommentsAndBlanks)
{
    const InputScriptResult r = ParseInputScript(
        "# buy then drag\n"
        "\n"
        "10 down 100 200\n"
        "  12 move 150.5 250  \n"
        "12 up 150.5 250 # not a comment here\n");
    // A trailing word after the coordinates is malformed, not ignored.
    EXPECT_NE(r.error.find("line 5"), std::string::npos);

    const InputScriptResult ok = ParseInputScript("10 down 100 200\n12 move 150.5 250\n12 up 150.5 250\n");
    ASSERT_TRUE(ok.error.empty()) << ok.error;
    ASSERT_EQ(ok.events.size(), 3u);
    EXPECT_EQ(ok.events[1].frame, 12);
    EXPECT_EQ(ok.events[1].event.phase, PointerPhase::Move);
    EXPECT_FLOAT_EQ(ok.events[1].event.position.x, 150.5f);
    EXPECT_EQ(ok.events[2].event.phase, PointerPhase::Up);
}

TEST(FrameScriptTest, MalformedLinesAreNamed)
{
    struct Case {
        const char* script;
        const char* where;
    };
    // Frame numbers may repeat but not go back: 4 after 5 is an error, while two events at frame
    // 12 are fine above. A background stay needs a finite, non-negative number of seconds within a
    // limit that 1e12 exceeds.
    const Case cases[] = {
        {"x down 1 2\n", "line 1"},
        {"-1 down 1 2\n", "line 1"},
        {"5 down 1 2\n4 up 1 2\n", "line 2"},
        {"5 tap 1 2\n", "line 1"},
        {"5 down 1\n", "line 1"},
        {"# ok\n5 down one 2\n", "line 2"},
        {"5 key home\n", "line 1"},
        {"5 key\n", "line 1"},
        {"5 key back now\n", "line 1"},
        {"5 background\n", "line 1"},
        {"5 background -3\n", "line 1"},
        {"5 background nan\n", "line 1"},
        {"1 down 1 1\n5 background 1e12\n", "line 2"},
    };
    for (const Case& c : cases) {
        const InputScriptResult r = ParseInputScript(c.script);
        EXPECT_NE(r.error.find(c.where), std::string::npos) << c.script << " -> " << r.error;
        // One bad line discards the whole script, including good lines before it, as in the last
        // case.
        EXPECT_TRUE(r.events.empty()) << c.script;
    }
}

TEST(FrameScriptTest, ParsesTheBackKeyAndStaysInTheBackground)
{
    const InputScriptResult r = ParseInputScript("3 key back\n4 background 7200\n4 background 0.5\n");
    ASSERT_TRUE(r.error.empty()) << r.error;
    ASSERT_EQ(r.events.size(), 3u);
    EXPECT_EQ(r.events[0].kind, ScriptedInput::Kind::Back);
    EXPECT_EQ(r.events[1].kind, ScriptedInput::Kind::Background);
    EXPECT_DOUBLE_EQ(r.events[1].seconds, 7200);
    EXPECT_DOUBLE_EQ(r.events[2].seconds, 0.5);
}

TEST(FrameScriptTest, GenericLinesKeepTheRestOfTheLine)
{
    // Only the frame number is split off; the rest stays one text, inner spaces included, for the
    // caller to interpret.
    const FrameScriptResult r = ParseFrameScript("3 LogOut {\"a\": 1}\n3 Other\n");
    ASSERT_TRUE(r.error.empty());
    ASSERT_EQ(r.lines.size(), 2u);
    EXPECT_EQ(r.lines[0].text, "LogOut {\"a\": 1}");
    EXPECT_EQ(r.lines[1].text, "Other");
    EXPECT_EQ(r.lines[1].lineNumber, 2);
}

TEST(FrameScriptTest, PlayerQueuesEventsWhenTheirFrameComes)
{
    InputScriptResult r = ParseInputScript("2 down 1 1\n4 up 1 1\n");
    InputScriptPlayer player(r.events);
    Input::Reset();
    // Nothing is due before frame 2, so this frame shows no press.
    player.QueueDue(1);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetMouseButtonDown());
    player.QueueDue(2);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonDown());
    player.QueueDue(4);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetMouseButtonUp());
    // True once the event of the last scripted frame has been queued.
    EXPECT_TRUE(player.Finished());
    Input::Reset();
}

TEST(FrameScriptTest, PlayerPressesBackOnceAFrameAndPassesTheTimeAway)
{
    GameLoop& loop = GameLoop::Instance();
    loop.Reset();
    // Starts the fake clock at exactly one day, 86,400 seconds, so the resume time below is easy
    // to work out.
    Clock::Set(std::make_shared<FakeClock>(TicksPerDay));
    std::vector<std::string> lifecycle;
    loop.AddLifecycleHandler(GameLoop::Lifecycle::Suspend, Callback([&] { lifecycle.push_back("suspend"); }));
    loop.AddLifecycleHandler(GameLoop::Lifecycle::Resume, Callback([&] {
                                 lifecycle.push_back("resume at " + std::to_string(Clock::Now() / TicksPerSecond));
                             }));
    // Two presses share frame 1. They show up as one key-down in that frame, and the second is not
    // carried over to frame 2.
    InputScriptPlayer player(ParseInputScript("1 key back\n1 key back\n2 background 90\n").events);
    player.QueueDue(1);
    Input::BeginFrame();
    EXPECT_TRUE(Input::GetKeyDown(Key::Back));
    player.QueueDue(2);
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
    // The 90 seconds pass between the two handlers, so resume already reads 86,400 + 90 = 86,490.
    // The whole stay is over within frame 2.
    const std::vector<std::string> expected{"suspend", "resume at " + std::to_string(86'400 + 90)};
    EXPECT_EQ(lifecycle, expected);
    EXPECT_FALSE(loop.IsInBackground());
    // The loop and the clock outlive the test, so both are put back for the tests that follow.
    loop.Reset();
    Clock::Set(nullptr);
}
