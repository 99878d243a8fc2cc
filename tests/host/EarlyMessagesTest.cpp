// Host messages that come early or long: before the listener exists, before
// the game they change is loaded, and histories longer than the other
// messages' cap. Nothing a host sends in good faith is lost; what cannot be
// kept is dropped with a line saying so.
#include <string>

#include "AndroidMessageListener.h"
#include "ClientDataManager.h"
#include "GameObject.h"
#include "HostFixture.h"
#include "SdkManager.h"
#include "UserManager.h"

namespace HostTest {
namespace {

using namespace Velkgame::Host;
using namespace Velkgame::Economy;

// Only currentNum varies. The tests expect it to become the balance as it is, so deltaNum can stay
// 1 whatever the step between two messages.
std::string DrawPoint(int currentNum) { return R"({"deltaNum":1,"currentNum":)" + std::to_string(currentNum) + "}"; }

// A history answer of `count` records of about 220 bytes each.
std::string RecordList(int count)
{
    std::string list;
    for (int i = 0; i < count; ++i) {
        if (i > 0) list += ',';
        // Starting at 1000000 keeps the ids distinct and equally long for the counts used here, so
        // the size grows evenly with the count.
        list += R"({"id":)" + std::to_string(1000000 + i) +
                R"(,"userId":"u-0123456789","jqDeviceId":"device-0123456789abcdef","cashOutSettingId":201,)"
                R"("cashOutType":2,"cashOutMoney":30,"cashOutCoin":10,"cashOutStatus":5,)"
                R"("createTime":"2026-06-15 12:00:00","updateTime":"2026-06-15 12:30:00"})";
    }
    return R"({"code":200,"data":{"cashOutMoneySucc":0,"cashOutMoneyIng":0,"list":[)" + list + "]}}";
}

class EarlyMessagesTest : public HostFixture {
protected:
    void DestroyListener()
    {
        Engine::GameObject::Destroy(AndroidMessageListener::Instance()->gameObject());
        // The object goes away during a frame, not in the Destroy call. The assertion below leaves
        // just this helper when it fails, not the calling test.
        Frames(1);
        ASSERT_EQ(AndroidMessageListener::Instance(), nullptr);
    }
    // Dereferences without a check, so call it once the currency record has been saved.
    int StoredDrawPoint() const { return (*ReadRecord("ClientCurrency"))["DrawPoint"].get<int>(); }
};

TEST_F(EarlyMessagesTest, MessagesBeforeTheListenerWaitAndArriveInOrderWhenItExists)
{
    // The account is loaded first, leaving the missing listener as the one reason to hold the
    // messages.
    LoginEconomy();
    DestroyListener();
    EXPECT_TRUE(AndroidMessageListener::Deliver("GetDrawPoint", DrawPoint(12)));
    EXPECT_TRUE(AndroidMessageListener::Deliver("GetDrawPoint", DrawPoint(3)));
    EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), 0);
    EXPECT_TRUE(_log->Contains("arrived before the listener object exists; held until then"));

    // Init hands over the held messages before it returns: no frame runs before the balance is
    // read. Arriving in the order 12, 3 they leave 3; reversed, they would leave 12.
    AndroidMessageListener::Init();
    EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), 3) << "the later message last";
    EXPECT_EQ(StoredDrawPoint(), 3);
}

TEST_F(EarlyMessagesTest, TheWaitIsBoundedAndWhatDoesNotFitIsDroppedWithALine)
{
    DestroyListener();
    // The <= sends one message more than fits: ids u0 to u64, 65 in all. The last one kept is
    // therefore u63.
    for (std::size_t i = 0; i <= AndroidMessageListener::MaxHeldMessages; ++i) {
        AndroidMessageListener::Deliver("OnGetAccountInfo", R"({"code":200,"data":{"userInfo":{"userId":"u)" +
                                                                std::to_string(i) + R"("}}})");
    }
    EXPECT_TRUE(_log->Contains("and 64 already wait; dropped"));
    AndroidMessageListener::Init();
    EXPECT_EQ(UserManager::UserID(), "u63") << "the first 64, in order; the 65th dropped";
}

TEST_F(EarlyMessagesTest, GrantsBeforeTheLoadedGameWaitForItAndALogOutDropsThem)
{
    // Between the login call and the loaded game.
    Deliver("GetDrawPoint", DrawPoint(12));
    // The two values differ so that the final balance tells the order: 7 if it was kept, 12 if
    // not.
    Deliver("GetDrawPoint", DrawPoint(7));
    EXPECT_TRUE(_log->Contains("GetDrawPoint arrived before the game is loaded; held until then"));
    EXPECT_FALSE(_log->Contains("no account loaded"));
    LoginEconomy();
    EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), 7);
    EXPECT_EQ(StoredDrawPoint(), 7);

    // Held during a second login, which the host then logs out: never paid
    // to the user who logs in next.
    SdkManager::FakeLogout();
    // The logout unloaded the account, so this grant is held again instead of applied.
    Deliver("GetDrawPoint", DrawPoint(40));
    Deliver("LogOut", "");
    EXPECT_TRUE(_log->Contains("held host message GetDrawPoint was meant for the user who logged out; dropped"));
    LoginEconomy();
    // The login reads back the 7 saved earlier; a grant that had survived the logout would make it
    // 40.
    EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), 7);
}

TEST_F(EarlyMessagesTest, TheHistoryHasRoomForALongListAndEveryOtherMessageKeepsTheSmallCap)
{
    const struct {
        const char* name;
        const char* method;
        std::string text;
        bool taken;
    } cases[] = {
        {"300 records, past the small cap", "OnCashOutRecordList", RecordList(300), true},
        {"a history over its own cap", "OnCashOutRecordList", RecordList(20000), false},
        {"another message past the small cap", "OnGetAccountInfo",
         R"({"code":200,"msg":")" + std::string(70000, 'x') + R"(","data":{"userInfo":{"userId":"big"}}})", false},
    };
    // Guards the test data: if a cap is raised past these sizes, the test stops here instead of
    // checking messages that are no longer too long.
    ASSERT_GT(cases[0].text.size(), AndroidMessageListener::MaxMessageBytes);
    ASSERT_GT(cases[1].text.size(), AndroidMessageListener::MaxRecordListBytes);
    for (const auto& c : cases) {
        _log->Clear();
        EXPECT_EQ(AndroidMessageListener::Deliver(c.method, c.text), c.taken) << c.name;
        EXPECT_EQ(_log->Contains("over the cap of"), !c.taken) << c.name;
    }
    ASSERT_NE(UserManager::HistoryWithdrwawList(), nullptr);
    // The refused history came second and left the 300 records in place, so an oversized message
    // is dropped whole and not cut to fit.
    EXPECT_EQ(UserManager::HistoryWithdrwawList()->size(), 300u);
    EXPECT_NE(UserManager::UserID(), "big");
}

}  // namespace
}  // namespace HostTest
