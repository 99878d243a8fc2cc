// The scripted host: script loading and its errors, delivery between frames
// in script order, and the outbound log with secrets masked.
#include "HostFixture.h"
#include "ScriptedHost.h"
#include "SdkManager.h"
#include "UserManager.h"

using namespace Velkgame::Host;

namespace {

using ScriptedHostTest = HostTest::HostFixture;

TEST_F(ScriptedHostTest, MessagesArriveOnTheirFramesInScriptOrder)
{
    std::string error;
    // A script line holds a frame number, a message name and, where the message needs it, its
    // JSON. Blank lines and lines starting with # are skipped.
    auto host = ScriptedHost::Load(
        "# a login, then a log-out\n"
        "2 OnLogin {\"code\":200,\"data\":{\"userInfo\":{\"userId\":\"s1\"}}}\n"
        "\n"
        "5 LogOut\n"
        "5 OnGetAccountInfo {\"code\":200,\"data\":{\"userInfo\":{\"userId\":\"s2\"}}}\n",
        error);
    ASSERT_TRUE(host) << error;
    host->DeliverDue(1);
    EXPECT_EQ(UserManager::UserID(), "user1");
    host->DeliverDue(2);
    EXPECT_EQ(UserManager::UserID(), "s1");
    EXPECT_FALSE(host->Finished());
    // Frame 5 was never asked for by itself: a jump to 7 delivers all that is due by then. Had the
    // two lines of frame 5 run the other way round, the log-out would have left "user1".
    host->DeliverDue(7);
    EXPECT_EQ(UserManager::UserID(), "s2") << "the log-out ran before the account answer";
    EXPECT_TRUE(host->Finished());
}

TEST_F(ScriptedHostTest, BadScriptsNameTheLine)
{
    // Lines count from 1. The cases are an unknown message, a frame that is no number and a frame
    // lower than the one before it.
    const struct {
        const char* script;
        const char* error;
    } cases[] = {
        {"1 OnLogin {}\n2 NoSuchMessage {}\n", "line 2: unknown host message \"NoSuchMessage\""},
        {"x OnLogin {}\n", "line 1"},
        {"5 OnLogin {}\n3 OnLogin {}\n", "line 2"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_EQ(ScriptedHost::Load(c.script, error), nullptr) << c.script;
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

TEST_F(ScriptedHostTest, OutboundCallsAreLoggedWithSecretsMasked)
{
    std::string error;
    auto host = ScriptedHost::Load("", error);
    ASSERT_TRUE(host);
    // The fixture's host is linked behind the scripted one before SetHost replaces it; after the
    // swap, Host() would return the scripted host itself.
    host->SetNext(SdkManager::Host());
    SdkManager::SetHost(host.get());
    SdkManager::RequestWithdraw(12);
    SdkManager::CallAndroidStaticMethod("buriedEvent",
                                        {std::string("Login"), std::string(R"({"password":"hunter2","num":1})")});
    EXPECT_TRUE(_log->Contains("ZZ[ScriptedHost]: call applyCashOut(12)"));
    // The masked JSON is written anew with its keys sorted, so "num" comes before "password"
    // although it was sent second.
    EXPECT_TRUE(_log->Contains(R"(ZZ[ScriptedHost]: call buriedEvent("Login", "{"num":1,"password":"***"}"))"));
    EXPECT_FALSE(_log->Contains("hunter2"));
    // The scripted host is owned by this test and dies at its end, so SdkManager has to let go of
    // its pointer first.
    SdkManager::SetHost(nullptr);
}

}  // namespace
