/*
 * Runs small coroutines on game objects and checks when they advance, end, fail or get stopped.
 * Starting one runs its body at once up to its first wait; after that each step of the shared game
 * loop may resume it. The bodies report through a log or flag that belongs to the test and is held
 * by reference, so those locals must outlive every resume. The fixture resets the loop around each
 * test, because routines still waiting would otherwise be resumed by a later one.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "FrameTime.h"
#include "GameLoop.h"
#include "GameObject.h"
#include "Log.h"
#include "Routine.h"

using namespace Engine;

namespace {

class RoutineTest : public ::testing::Test {
protected:
    void SetUp() override { GameLoop::Instance().Reset(); }
    void TearDown() override { GameLoop::Instance().Reset(); }
    static void Frames(int n)
    {
        // Fixed steps of 1/60 s, so a number of frames is also an amount of game time: 30 frames
        // make half a second.
        for (int i = 0; i < n; ++i) GameLoop::Instance().Step(1.0 / 60);
    }
};

// The name is taken by value so that it is stored in the coroutine itself. A reference to the
// caller's temporary string would dangle after the first wait, when the end line is still to be
// written.
Routine Record(std::vector<std::string>& log, std::string name, int frames)
{
    log.push_back(name + " start");
    for (int i = 0; i < frames; ++i) co_await NextFrame();
    log.push_back(name + " end");
}

Routine Outer(std::vector<std::string>& log)
{
    log.push_back("outer before");
    co_await Record(log, "inner", 2);
    log.push_back("outer after");
}

Routine Throwing()
{
    // Waits first so that the error is thrown from inside a frame and not from the call that
    // starts the routine.
    co_await NextFrame();
    throw std::runtime_error("boom");
}

Routine CatchesNested(std::vector<std::string>& log)
{
    try {
        co_await Throwing();
    } catch (const std::runtime_error& e) {
        log.push_back(e.what());
    }
}

}  // namespace

TEST_F(RoutineTest, RunsAtOnceToFirstWaitThenOncePerFrame)
{
    std::vector<std::string> log;
    GameObject* host = GameObject::Create("host");
    RoutineHandle handle = host->StartRoutine(Record(log, "r", 2));
    EXPECT_EQ(log, (std::vector<std::string>{"r start"}));
    Frames(1);
    // Two waits: the first frame moves the routine from one to the other, the second lets it
    // finish.
    EXPECT_TRUE(RoutineScheduler::IsRunning(handle));
    Frames(1);
    EXPECT_EQ(log.back(), "r end");
    EXPECT_FALSE(RoutineScheduler::IsRunning(handle));
}

TEST_F(RoutineTest, NestedRoutineContinuesTheOuterWhenItEnds)
{
    std::vector<std::string> log;
    GameObject::Create("host")->StartRoutine(Outer(log));
    // The inner routine's two waits need two frames; the third leaves room for the outer one to go
    // on.
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"outer before", "inner start", "inner end", "outer after"}));
}

TEST_F(RoutineTest, ErrorInNestedRoutineReachesTheAwaiter)
{
    std::vector<std::string> log;
    GameObject::Create("host")->StartRoutine(CatchesNested(log));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"boom"}));
}

TEST_F(RoutineTest, UncaughtErrorIsLoggedAndStopsOnlyThatRoutine)
{
    // Made before the frames run, so that it is in place when the error is logged.
    LogCapture capture;
    std::vector<std::string> log;
    GameObject* host = GameObject::Create("host");
    host->StartRoutine(Throwing());
    // Three waits against two frames: it is still at its last wait when checked, so it can only be
    // running if the other routine's error left it alone.
    RoutineHandle other = host->StartRoutine(Record(log, "other", 3));
    Frames(2);
    EXPECT_TRUE(capture.Contains("boom"));
    EXPECT_TRUE(RoutineScheduler::IsRunning(other));
}

TEST_F(RoutineTest, HostDestructionOrDeactivationStopsItsRoutines)
{
    struct Case {
        const char* name;
        void (*end)(GameObject*);
    };
    const Case cases[] = {
        {"destroy", [](GameObject* h) { GameObject::Destroy(h); }},
        {"deactivate", [](GameObject* h) { h->SetActive(false); }},
        {"deactivate parent", [](GameObject* h) { h->Parent()->SetActive(false); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> log;
        GameObject* parent = GameObject::Create("parent");
        GameObject* host = GameObject::Create("host", parent);
        RoutineHandle handle = host->StartRoutine(Record(log, "r", 5));
        c.end(host);
        // One frame more than the five waits, so a routine that was not stopped would have written
        // its end line by now.
        Frames(6);
        EXPECT_FALSE(RoutineScheduler::IsRunning(handle));
        EXPECT_EQ(log, (std::vector<std::string>{"r start"}));
        // Clears this case's objects, the host included, before the next case builds its own.
        GameObject::Destroy(parent);
        Frames(1);
    }
}

TEST_F(RoutineTest, WaitsMeasureGameTimeAndPredicates)
{
    bool done = false;
    bool flag = false;
    // The captures live in the lambda object, not in the coroutine, so the lambda has to be a
    // named local that lasts as long as the routine runs. Calling a temporary lambda would leave
    // the body with dangling captures.
    auto waitSeconds = [&]() -> Routine {
        co_await WaitSeconds(0.5);
        done = true;
    };
    auto waitFlag = [&]() -> Routine {
        co_await WaitUntil([&] { return flag; });
        flag = false;
    };
    GameObject* host = GameObject::Create("host");
    host->StartRoutine(waitSeconds());
    host->StartRoutine(waitFlag());
    // 29 frames are 0.483 s, short of the half second, and two more make 0.517 s. The 30th frame
    // is not checked, as rounding in the summed steps could put it on either side.
    Frames(29);
    EXPECT_FALSE(done);
    Frames(2);
    EXPECT_TRUE(done);
    flag = true;
    Frames(1);
    EXPECT_FALSE(flag);
}

TEST_F(RoutineTest, RoutineMayStopItselfAndDestroyItsHost)
{
    GameObject* host = GameObject::Create("host");
    RoutineHandle self;
    bool after = false;
    auto body = [&]() -> Routine {
        // The handle is assigned only when StartRoutine returns, so the body must wait once before
        // it can read it. It then ends its host and itself while still executing, and must not get
        // past the next wait.
        co_await NextFrame();
        GameObject::Destroy(host);
        RoutineScheduler::Stop(self);
        co_await NextFrame();
        after = true;
    };
    self = host->StartRoutine(body());
    Frames(3);
    EXPECT_FALSE(after);
    EXPECT_EQ(RoutineScheduler::RunningCount(), 0);
}

TEST_F(RoutineTest, PredicateOwningStateCanWaitFromALocal)
{
    auto flag = std::make_shared<bool>(false);
    bool done = false;
    auto body = [&](std::shared_ptr<bool> shared) -> Routine {
        // The predicate is a local that owns a shared pointer, not a temporary as in the test
        // above, so the wait must keep it usable across frames without releasing its state early.
        auto ready = [shared] { return *shared; };
        co_await WaitUntil(ready);
        done = true;
    };
    GameObject::Create("host")->StartRoutine(body(flag));
    Frames(2);
    EXPECT_FALSE(done);
    *flag = true;
    Frames(1);
    EXPECT_TRUE(done);
}
