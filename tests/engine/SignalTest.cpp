// The signal's delivery rules, one by one: order and arguments, released
// connections, once-handlers, changes and emits from inside a delivery, and
// a handler that throws.
#include "Signal.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;
using Handler = std::function<void(int)>;

class SignalTest : public ::testing::Test {
protected:
    // A handler that writes its name and the value it received.
    Handler Logs(const std::string& name)
    {
        // The name is captured by copy, since the argument is often a temporary. Value 1 sent to
        // handler "b" is logged as "b1".
        return [this, name](int value) { log.push_back(name + std::to_string(value)); };
    }

    Engine::Signal<Handler> signal;
    Log log;
};

TEST_F(SignalTest, CallsTheHandlersInConnectionOrder)
{
    // Each connection is kept in a variable because destroying it disconnects the handler. The
    // names are out of alphabetical order so that sorting by name could not pass for connection
    // order.
    const Engine::Connection b = signal.Connect(Logs("b"));
    const Engine::Connection a = signal.Connect(Logs("a"));
    const Engine::Connection c = signal.Connect(Logs("c"));

    signal.Emit(1);
    signal.Emit(2);

    EXPECT_EQ(log, (Log{"b1", "a1", "c1", "b2", "a2", "c2"}));
}

// Every handler gets the argument as it was given: none is handed one that
// an earlier handler moved from.
TEST(SignalArgumentsTest, EachHandlerReceivesTheSameArgument)
{
    Engine::Signal<std::function<void(std::string)>> signal;
    std::vector<std::string> received;
    // Takes the text by value and moves it on. If Emit passed its own string along as an rvalue,
    // the first call would take the contents and the second would record an emptied text.
    const auto keep = [&](std::string text) { received.push_back(std::move(text)); };
    const Engine::Connection first = signal.Connect(keep);
    const Engine::Connection second = signal.Connect(keep);

    signal.Emit(std::string("a text longer than the small-string buffer"));

    EXPECT_EQ(received, (std::vector<std::string>(2, "a text longer than the small-string buffer")));
}

TEST_F(SignalTest, AReleasedOrDestroyedConnectionEndsItsHandlerOnly)
{
    Engine::Connection released = signal.Connect(Logs("released"));
    std::optional<Engine::Connection> destroyed = signal.Connect(Logs("destroyed"));
    const Engine::Connection kept = signal.Connect(Logs("kept"));

    // The two ways to end a connection, by call and by destructor; the handler connected after
    // them must still be called.
    released.Release();
    destroyed.reset();
    // A second release has nothing left to remove.
    released.Release();
    signal.Emit(1);
    // A new connection for a handler of the same name. It joins at the end, after "kept", and does
    // not make the released connection count as connected again.
    const Engine::Connection again = signal.Connect(Logs("released"));
    signal.Emit(2);

    EXPECT_FALSE(released.IsConnected());
    EXPECT_EQ(log, (Log{"kept1", "kept2", "released2"}));
}

TEST_F(SignalTest, AOnceHandlerIsCalledByTheFirstEmitOnlyAndStaysConnectedUntilReleased)
{
    Engine::Connection once = signal.ConnectOnce(Logs("once"));
    const Engine::Connection every = signal.Connect(Logs("every"));

    signal.Emit(1);
    // Being spent and being connected are separate: the handler will not be called again, but its
    // connection holds until Release.
    EXPECT_TRUE(once.IsConnected());
    signal.Emit(2);
    once.Release();
    signal.Emit(3);

    EXPECT_EQ(log, (Log{"once1", "every1", "every2", "every3"}));
}

TEST_F(SignalTest, AHandlerConnectedDuringAnEmitIsFirstCalledByTheNextEmit)
{
    std::optional<Engine::Connection> late;
    const Engine::Connection connector = signal.Connect([&](int) {
        // Connects only once, as the connector runs in both emits. The handler list grows in the
        // middle of a delivery, and the newcomer has to wait for the next one.
        if (!late) late = signal.Connect(Logs("late"));
    });

    signal.Emit(1);
    EXPECT_TRUE(log.empty());
    signal.Emit(2);

    EXPECT_EQ(log, (Log{"late2"}));
}

TEST_F(SignalTest, AHandlerDisconnectedDuringAnEmitIsNotCalledAgain)
{
    const Engine::Connection first = signal.Connect(Logs("first"));
    // Declared empty ahead of the handler that captures it and filled after that handler is
    // connected, which places it behind "self" in the order.
    Engine::Connection later;
    Engine::Connection self = signal.Connect([&](int value) {
        log.push_back("self" + std::to_string(value));
        // Releases a handler whose turn has not come, then the one that is running. The first emit
        // must leave out "later" and still reach "last", so a removal may not shift the delivery
        // past a neighbour.
        later.Release();
        self.Release();
    });
    later = signal.Connect(Logs("later"));
    const Engine::Connection last = signal.Connect(Logs("last"));

    signal.Emit(1);
    signal.Emit(2);

    EXPECT_EQ(log, (Log{"first1", "self1", "last1", "first2", "last2"}));
}

TEST_F(SignalTest, ANestedEmitEndsBeforeTheOuterOneGoesOn)
{
    Engine::Signal<Handler> other;
    const Engine::Connection outer = signal.Connect([&](int value) {
        log.push_back("outer" + std::to_string(value));
        // Only value 1 emits again, which ends the recursion. The nested emit delivers outer2 and
        // after2 in full, then the other signal gives other3, and only then does the outer emit go
        // on to after1.
        if (value == 1) {
            signal.Emit(2);
            other.Emit(3);
        }
    });
    const Engine::Connection after = signal.Connect(Logs("after"));
    const Engine::Connection onOther = other.Connect(Logs("other"));

    signal.Emit(1);

    EXPECT_EQ(log, (Log{"outer1", "outer2", "after2", "other3", "after1"}));
}

TEST_F(SignalTest, AOnceHandlerIsNotCalledAgainByANestedEmit)
{
    int calls = 0;
    // Emits again from its own delivery; bounded so a fault shows as a count.
    const Engine::Connection once = signal.ConnectOnce([&](int) {
        // The handler has to count as spent before it is called, or the nested emit would enter it
        // again. As it is, Emit(1) calls it once, the nested emit logs every0, the outer one
        // every1, and the second emit every2.
        if (++calls < 3) signal.Emit(0);
    });
    const Engine::Connection every = signal.Connect(Logs("every"));

    signal.Emit(1);
    signal.Emit(2);

    EXPECT_EQ(calls, 1);
    EXPECT_EQ(log, (Log{"every0", "every1", "every2"}));
}

TEST_F(SignalTest, OnceHandlersOfNestedEmitsEachEndAfterTheirDelivery)
{
    Engine::Signal<Handler> other;
    const Engine::Connection a = signal.ConnectOnce(Logs("a"));
    // Both signals have a once-handler under way here. The inner delivery spends b inside the
    // outer one, so the second signal.Emit(1) and the direct other.Emit(2) add nothing to a1 and
    // b2.
    const Engine::Connection nested = signal.ConnectOnce([&](int) { other.Emit(2); });
    const Engine::Connection b = other.ConnectOnce(Logs("b"));

    signal.Emit(1);
    signal.Emit(1);
    other.Emit(2);

    EXPECT_EQ(log, (Log{"a1", "b2"}));
}

TEST_F(SignalTest, AHandlerThatThrowsEndsTheEmitAndSpendsNoOnceHandler)
{
    const Engine::Connection once = signal.ConnectOnce(Logs("once"));
    // Sits between the two logging handlers: "once" has been called by the time it throws, "later"
    // has not.
    Engine::Connection thrower = signal.Connect([](int) { throw std::runtime_error("handler failed"); });
    const Engine::Connection later = signal.Connect(Logs("later"));

    EXPECT_THROW(signal.Emit(1), std::runtime_error);
    EXPECT_EQ(log, (Log{"once1"}));

    thrower.Release();
    log.clear();
    // The failed emit did deliver once1, but did not use the handler up, so it is called again
    // here and is spent only by this complete emit. The emit of 3 then reaches "later" alone.
    signal.Emit(2);
    signal.Emit(3);

    EXPECT_EQ(log, (Log{"once2", "later2", "later3"}));
}

}  // namespace
