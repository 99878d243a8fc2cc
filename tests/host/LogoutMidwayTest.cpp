// A host application's user changes while answers are on their way: the
// first user's history is not shown to the second, and a login answered
// after a log-out is ignored, so the login screen can ask again.
#include <string>

#include "HostFixture.h"
#include "SdkManager.h"
#include "UserManager.h"

namespace HostTest {
namespace {

using namespace Velkgame::Host;

// The tests check only whether a list is kept, so one record is enough and its fields are not read
// back.
constexpr const char* History = R"({"code":200,"data":{"list":[{"id":1,"cashOutSettingId":201,"cashOutStatus":5}]}})";

// The id is pasted into the JSON unescaped, so it has to be plain text without quotes or
// backslashes.
std::string UserInfo(const std::string& userId)
{
    return R"({"code":200,"data":{"userInfo":{"userId":")" + userId + R"("}}})";
}

class LogoutMidwayTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        // With a host application in place the tests deliver the answers themselves, which leaves
        // room for a log-out between a request and its answer.
        UseHostApplication();
    }
};

TEST_F(LogoutMidwayTest, AChangeOfUserAsksForTheNewUsersHistory)
{
    const struct {
        const char* name;
        bool logOutFirst;
        const char* message;
    } cases[] = {
        {"a log-out and a second login", true, "OnBindWeChat"},
        {"another user's account data", false, "OnGetAccountInfo"},
    };
    for (const auto& c : cases) {
        // The cases share one run: the second starts with "second" still logged in, so this login
        // also brings the first user back.
        Deliver("OnLogin", UserInfo("first"));
        SdkManager::RequestRecordList();
        Deliver("OnCashOutRecordList", History);
        // The first request has already reached the host; clearing it lets the next check show
        // that a kept list needs no new call.
        _host.calls.clear();
        SdkManager::RequestRecordList();
        ASSERT_TRUE(_host.CallsTo("cashOutRecordList").empty()) << c.name << ": the kept history is current";

        if (c.logOutFirst) SdkManager::FakeLogout();
        Deliver(c.message, UserInfo("second"));
        ASSERT_EQ(UserManager::UserID(), "second") << c.name;
        EXPECT_EQ(UserManager::HistoryWithdrwawList(), nullptr) << c.name << ": the first user's history is gone";
        SdkManager::RequestRecordList();
        EXPECT_EQ(_host.CallsTo("cashOutRecordList").size(), 1u) << c.name;
    }
}

TEST_F(LogoutMidwayTest, ALoginAnsweredAfterALogOutIsIgnoredAndTheNextLoginIsTaken)
{
    int staleRuns = 0;
    int freshRuns = 0;
    SdkManager::Login([&] { ++staleRuns; });
    SdkManager::FakeLogout();
    SdkManager::Login([&] { ++freshRuns; });

    // Two logins are open and the message does not say which one it answers, so the first answer
    // counts for the login asked before the log-out.
    Deliver("OnLogin", UserInfo("asked-before"));
    EXPECT_TRUE(_log->Contains("OnLogin; answers a login asked before the log-out; ignored"));
    EXPECT_NE(UserManager::UserID(), "asked-before");
    EXPECT_EQ(staleRuns + freshRuns, 0);

    Deliver("OnLogin", UserInfo("asked-after"));
    EXPECT_EQ(UserManager::UserID(), "asked-after");
    EXPECT_EQ(freshRuns, 1);
    EXPECT_EQ(staleRuns, 0);
}

}  // namespace
}  // namespace HostTest
