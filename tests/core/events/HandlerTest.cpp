// Handler identity: the bus finds registrations by it, so equality must mean
// "same method on the same object" and nothing looser or stricter.
#include "events/Handler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness/Listener.h"

namespace {

using Velkgame::Core::EventBase;
using Velkgame::Core::EventHandler;

// Two functions alike in signature and body, so only their identity can tell handlers bound to
// them apart.
void FreeA(EventBase&) {}
void FreeB(EventBase&) {}

struct ConstReader {
    void Read(EventBase&) const { ++reads; }
    // Mutable so that the const method can count its calls on a const object.
    mutable int reads = 0;
};

TEST(HandlerTest, EqualityFollowsMethodAndObject)
{
    std::vector<std::string> log;
    TestSupport::Listener a(log, "a");
    TestSupport::Listener b(log, "b");

    struct Case {
        const char* what;
        EventHandler left;
        EventHandler right;
        bool equal;
    };
    // Each pair changes one thing at a time: the object, the method, or the kind of function. The
    // null pair compares an unbound handler with a method bound to a null object, and they must be
    // equal although only one of them names a method.
    const Case cases[] = {
        {"same method, same object", a.Handler(), a.Handler(), true},
        {"same method, other object", a.Handler(), b.Handler(), false},
        {"other method, same object", a.Handler(), a.OtherHandler(), false},
        {"same free function", EventHandler::Bind<&FreeA>(), EventHandler::Bind<&FreeA>(), true},
        {"other free function", EventHandler::Bind<&FreeA>(), EventHandler::Bind<&FreeB>(), false},
        {"free function and method", EventHandler::Bind<&FreeA>(), a.Handler(), false},
        {"null and null", EventHandler(),
         EventHandler::Bind<&TestSupport::Listener::OnEvent>(static_cast<TestSupport::Listener*>(nullptr)), true},
        {"null and bound", EventHandler(), a.Handler(), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
        // Equal handlers must hash alike, or a hashed lookup would miss a registration. Unequal
        // ones may collide, so their hashes are not compared.
        if (c.equal) {
            EXPECT_EQ(EventHandler::Hash{}(c.left), EventHandler::Hash{}(c.right)) << c.what;
        }
    }
}

TEST(HandlerTest, CallsTheBoundMethodOnTheBoundObject)
{
    std::vector<std::string> log;
    TestSupport::Listener a(log, "a");
    TestSupport::PingEvent ping;

    // The other method is called first, so a handler that ignored which method it was bound to
    // would give a different log.
    a.OtherHandler()(ping);
    a.Handler()(ping);

    EXPECT_EQ(log, (std::vector<std::string>{"a:other", "a"}));
    // Comparing addresses shows that the event reaches the listener by reference and not as a
    // copy.
    EXPECT_EQ(a.last, &ping);
}

TEST(HandlerTest, BindsConstMethodsOfConstObjects)
{
    const ConstReader reader;
    TestSupport::PingEvent ping;

    // Both the object and the method are const, so this also has to compile without a cast.
    const EventHandler handler = EventHandler::Bind<&ConstReader::Read>(&reader);
    handler(ping);

    EXPECT_EQ(reader.reads, 1);
    // A second, separate Bind of the same pair gives an equal handler, so const targets follow the
    // same identity rule as others.
    EXPECT_TRUE(handler == EventHandler::Bind<&ConstReader::Read>(&reader));
}

TEST(HandlerTest, OnlyTheDefaultAndANullTargetAreNull)
{
    EXPECT_FALSE(EventHandler());
    EXPECT_FALSE(EventHandler::Bind<&ConstReader::Read>(static_cast<const ConstReader*>(nullptr)));
    // A free function has no object at all, so the null test cannot simply ask whether the object
    // pointer is null.
    EXPECT_TRUE(EventHandler::Bind<&FreeA>());
}

}  // namespace
