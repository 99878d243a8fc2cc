// Sequences: steps in order with intervals and parallel groups, the time
// left over by one step carried into the next, callbacks in order, Complete,
// Kill, safe mode, the recycling of finished tweens and the full-rate mark.
#include <string>
#include <vector>

#include "TweenFixture.h"

namespace TweenTest {
namespace {

using namespace Engine;

class SequenceTest : public TweenFixture {
protected:
    std::vector<std::string> log;
    auto Note(std::string what)
    {
        return [this, what] { log.push_back(what); };
    }
};

// A marked sequence keeps the window at the display's rate while it runs,
// however it ends; unmarked tweens and a recycled tween do not.
TEST_F(SequenceTest, AFullRateSequenceAsksForTheFullRateUntilItEnds)
{
    auto& tweens = TweenManager::Instance();
    GameObject* cat = Object();
    Tweens::Move(cat, {10, 0}, 1);
    EXPECT_FALSE(tweens.FullRateRunning());
    TweenHandle spin = Tweens::Sequence().Append(Tweens::Move(cat, {0, 10}, 0.5)).SetFullRate();
    EXPECT_TRUE(tweens.FullRateRunning());
    Frames(4);
    EXPECT_TRUE(tweens.FullRateRunning());
    Frames(2);
    EXPECT_FALSE(spin.IsActive());
    EXPECT_FALSE(tweens.FullRateRunning());

    TweenHandle killed = Tweens::Sequence().Append(Tweens::Move(cat, {0, 20}, 5)).SetFullRate();
    killed.Kill();
    EXPECT_FALSE(tweens.FullRateRunning());
    // The pool hands the tween out again: unmarked now.
    Tweens::Sequence().Append(Tweens::Move(cat, {0, 30}, 5));
    EXPECT_FALSE(tweens.FullRateRunning());
}

TEST_F(SequenceTest, StepsRunInOrderWithIntervalsAndJoinedTweensTogether)
{
    GameObject* a = Object({0, 0});
    GameObject* b = Object({0, 0});
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Move(a, {1, 0}, 0.3).OnComplete(Note("a1")))
        .Join(Tweens::Move(b, {0, 1}, 0.5).OnComplete(Note("b")))
        .AppendInterval(0.2)
        .AppendCallback(Note("call"))
        .Append(Tweens::Move(a, {1, 2}, 0.4).OnComplete(Note("a2")))
        .OnComplete(Note("seq"));

    Frames(4);  // a done at 0.3, b still on its way
    EXPECT_EQ(log, (std::vector<std::string>{"a1"}));
    ExpectNear(a->Position(), {1, 0});
    Frames(1);  // the group ends at 0.5 with b
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b"}));
    Frames(2);  // interval to 0.7, then the callback
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b", "call"}));
    ExpectNear(a->Position(), {1, 0});
    Frames(2);
    ExpectNear(a->Position(), {1, 1});
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b", "call", "a2", "seq"}));
    ExpectNear(a->Position(), {1, 2});
}

TEST_F(SequenceTest, TimeLeftByOneStepCarriesIntoTheNext)
{
    // Two legs of 0.25 s with frames of 0.1 s: the second leg starts 0.05 s
    // into the third frame, so the whole sequence ends in the fifth frame.
    GameObject* o = Object({0, 0});
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Move(o, {1, 0}, 0.25)).Append(Tweens::Move(o, {1, 1}, 0.25)).OnComplete(Note("done"));
    Frames(3);
    ExpectNear(o->Position(), {1, 0.2f});
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(SequenceTest, SpeedBasedLegStartsFromWhereTheLastLegEnded)
{
    GameObject* o = Object({0, 0});
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Move(o, {0, 1}, 1.0).SetSpeedBased())
        .AppendInterval(0.5)
        .Append(Tweens::Move(o, {3, 5}, 5.0).SetSpeedBased())  // 5 units from (0, 1): 1 s
        .OnComplete(Note("done"));
    Frames(15);
    ExpectNear(o->Position(), {0, 1});
    Frames(5);
    ExpectNear(o->Position(), {1.5f, 3});
    Frames(5);
    EXPECT_EQ(log, (std::vector<std::string>{"done"}));
}

TEST_F(SequenceTest, CompleteJumpsToTheEndWithEveryCallbackOnceInOrder)
{
    GameObject* o = Object({0, 0});
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Move(o, {1, 0}, 1).OnComplete(Note("leg1")))
        .AppendInterval(2)
        .Append(Tweens::Move(o, {1, 1}, 1).OnComplete(Note("leg2")))
        .OnComplete(Note("seq"));
    Frames(2);
    seq.Complete();
    EXPECT_EQ(log, (std::vector<std::string>{"leg1", "leg2", "seq"}));
    EXPECT_EQ(o->Position(), (Vec2{1, 1}));
    EXPECT_FALSE(seq.IsActive());
    Frames(50);
    EXPECT_EQ(log.size(), 3u);
}

TEST_F(SequenceTest, CompleteAllOfAnObjectFinishesItsTweensBeforeANewOne)
{
    // The floating label: finish what runs on it, then start again from the
    // start values.
    GameObject* label = Object({0, 0});
    Tweens::Move(label, {0, 5}, 3).OnComplete(Note("old"));
    Frames(1);
    EXPECT_EQ(Tweens::Complete(label), 1);
    EXPECT_EQ(label->Position(), (Vec2{0, 5}));
    EXPECT_EQ(log, (std::vector<std::string>{"old"}));
    EXPECT_EQ(Tweens::Complete(label), 0);
}

TEST_F(SequenceTest, KillStopsWithoutCallbacks)
{
    GameObject* o = Object({0, 0});
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Move(o, {1, 0}, 1).OnComplete(Note("leg"))).OnComplete(Note("seq"));
    auto single = Tweens::Rotate(o, 90, 1).OnComplete(Note("rotate"));
    Frames(2);
    seq.Kill();
    single.Kill();
    Frames(20);
    EXPECT_TRUE(log.empty());
    ExpectNear(o->Position(), {0.2f, 0});
}

TEST_F(SequenceTest, CallbackThatKillsItsOwnSequenceEndsItThere)
{
    TweenHandle seq = Tweens::Sequence();
    seq.AppendCallback([&] {
           log.push_back("first");
           seq.Kill();
       })
        .AppendCallback(Note("second"))
        .OnComplete(Note("seq"));
    Frames(3);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(SequenceTest, SafeModeEndsSilentlyWhenATargetIsDestroyed)
{
    GameObject* flying = Object({0, 0});
    GameObject* other = Object({0, 0});
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::Move(other, {1, 0}, 0.2))
        .Append(Tweens::Move(flying, {0, 1}, 1).OnComplete(Note("leg")))
        .OnComplete(Note("credit"));
    auto single = Tweens::Move(flying, {5, 5}, 1).OnComplete(Note("single"));
    Frames(1);
    GameObject::Destroy(flying);
    Frames(1);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_FALSE(single.IsActive());
    // Completing a tween whose target is gone is silent as well.
    GameObject* gone = Object();
    auto late = Tweens::Move(gone, {1, 1}, 1).OnComplete(Note("late"));
    GameObject::Destroy(gone);
    late.Complete();
    Frames(30);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(Manager().ActiveCount(), 0);
}

TEST_F(SequenceTest, FinishedTweensAreReusedAndOldHandlesStayDead)
{
    GameObject* o = Object();
    TweenHandle first = Tweens::Move(o, {1, 0}, 0.1);
    Frames(1);
    EXPECT_FALSE(first.IsActive());
    const int made = Manager().CreatedCount();
    // Many rounds of flights of three tweens each make no new tween objects.
    for (int round = 0; round < 20; ++round) {
        auto seq = Tweens::Sequence();
        seq.Append(Tweens::Move(o, {0, 1}, 0.1)).AppendInterval(0.1);
        Frames(3);
    }
    EXPECT_LE(Manager().CreatedCount(), std::max(made, 3));
    // The reused object behind `first` belongs to another tween now.
    TweenHandle reused = Tweens::Move(o, {9, 9}, 1);
    EXPECT_FALSE(first.IsActive());
    first.Kill();
    EXPECT_TRUE(reused.IsActive());
}

}  // namespace
}  // namespace TweenTest
