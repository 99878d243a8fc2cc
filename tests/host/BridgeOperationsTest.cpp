// Outbound operations: what reaches the gate, what is recorded, and how each
// completes in local mode; banners, the native banner's timeout, the local
// grants, the local withdrawal and logout with a login of another user.
#include "ClientDataManager.h"
#include "HostFixture.h"
#include "RedPointGrants.h"
#include "SdkManager.h"
#include "UserManager.h"
#include "events/CoreEvents.h"
#include "storage/StorageManager.h"

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;

namespace {

using BridgeOperationsTest = HostTest::HostFixture;

// Runs each operation against a cleared recorder and log, then compares the first entry of each.
// Later entries are ignored, because an operation that completes at once in local mode may add
// more calls and lines of its own.
TEST_F(BridgeOperationsTest, EachOperationLogsItsNameAndCallsItsHostMethod)
{
    const struct {
        // Captureless lambdas convert to plain function pointers, which lets cases with different
        // arguments share one table.
        void (*run)();
        const char* log;
        const char* call;
    } cases[] = {
        {[] { SdkManager::Init({}); }, "Init", "call init()"},
        {[] { SdkManager::Login({}); }, "Login", "call login()"},
        {[] { SdkManager::BindWeChat({}); }, "BindWeChat", "call bindWeChat()"},
        {[] { SdkManager::ShowAdSplash(); }, "ShowAdSplash", "call showAdSplash()"},
        {[] { SdkManager::ShowProtocolPage(); }, "ShowProtocolPage", "call showProtocol()"},
        {[] { SdkManager::ShowPrivacyPage(); }, "ShowPrivacyPage", "call showPrivacy()"},
        {[] { SdkManager::ShowFeedbackPage(); }, "ShowFeedbackPage", "call gotoFeedback()"},
        {[] { SdkManager::ShowAdBanner(); }, "ShowAdBanner", "call showAdBanner()"},
        {[] { SdkManager::HideAdBanner(); }, "HideAdBanner", "call hideAdBanner()"},
        {[] { SdkManager::ShowAdNativeBanner(); }, "ShowAdNativeBanner", "call showAdNativeBanner()"},
        {[] { SdkManager::HideAdNativeBanner(); }, "HideAdNativeBanner", "call hideAdNativeBanner()"},
        {[] { SdkManager::ShowAdInter(); }, "ShowAdInter", "call showAdInter()"},
        {[] { SdkManager::RequestWithdraw(9999); }, "RequestWithdraw; id=9999", "call applyCashOut(9999)"},
        {[] { SdkManager::RequestAccountInfo(); }, "RequestAccountInfo", "call getAccountInfo()"},
        {[] { SdkManager::RequestRecordList(); }, "RequestRecordList", "call cashOutRecordList()"},
        {[] { SdkManager::ShowTrialTaskUI(); }, "ShowTrialTaskUI", "call showTrialPlay()"},
    };
    for (const auto& c : cases) {
        _host.calls.clear();
        _log->Clear();
        c.run();
        // Stops the test here when nothing was recorded, since the next check indexes the first
        // call.
        ASSERT_FALSE(_host.calls.empty()) << c.log;
        EXPECT_EQ(_host.calls[0], c.call);
        ASSERT_FALSE(_log->Lines().empty());
        EXPECT_EQ(_log->Lines()[0].text, std::string("ZZZZ[SdkManager]: ") + c.log);
    }
}

// In local mode these three run their callbacks inside the call itself: no frame passes before the
// sum is checked. Each callback is dropped once it has run, so a second answer, even a failed one,
// leaves the counts at 1.
TEST_F(BridgeOperationsTest, InitLoginAndBindCompleteBeforeReturningAndRunOnce)
{
    int inits = 0, logins = 0, binds = 0;
    SdkManager::Init([&] { ++inits; });
    SdkManager::Login([&] { ++logins; });
    SdkManager::BindWeChat([&] { ++binds; });
    EXPECT_EQ(inits + logins + binds, 3);
    // The host's late answers find no callback.
    Deliver("OnInit", R"({"code":200})");
    Deliver("OnLogin", R"({"code":500})");
    Deliver("OnBindWeChat", R"({"code":500})");
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(logins, 1);
    EXPECT_EQ(binds, 1);
}

// Covers an answer that arrives after the player's state has moved on: the show is answered when
// the banner should already be hidden, so the bridge has to ask the host to hide it once more.
TEST_F(BridgeOperationsTest, ABannerShownAfterItWasHiddenIsHiddenAgainWithoutACallback)
{
    int shown = 0, hidden = 0;
    SdkManager::ShowAdBanner([&] { ++shown; });
    EXPECT_TRUE(SdkManager::IsBannerDisplay());
    SdkManager::HideAdBanner([&] { ++hidden; });
    EXPECT_FALSE(SdkManager::IsBannerDisplay());
    // Clears the first show and hide, so the list below holds just what the late answer causes.
    _host.calls.clear();
    Deliver("OnShowAdBanner", R"({"code":500})");
    EXPECT_EQ(shown, 1) << "whatever the code";
    EXPECT_EQ(_host.calls, std::vector<std::string>{"call hideAdBanner()"});
    Deliver("OnHideAdBanner", R"({"code":200})");
    EXPECT_EQ(hidden, 0) << "the second hide replaced the callback with none";
    EXPECT_TRUE(_log->Contains("ZZZZ[SdkManager]: OnShowAdBanner; code=500"));
}

// Both cases run the same frames in one fixture: 14 steps of 0.2 s stop at 2.8 s, short of the
// limit, and 3 more reach 3.4 s, past it. The callback must run once either way, from the answer
// or from the timeout.
TEST_F(BridgeOperationsTest, AHostsNativeBannerIsAwaitedThreeSecondsThenTakenAsFailed)
{
    UseHostApplication();
    const struct {
        const char* name;
        bool answered;
    } cases[] = {{"answered in time", true}, {"never answered", false}};
    for (const auto& c : cases) {
        // Without this, a timeout line from an earlier case would be found by a later one.
        _log->Clear();
        int shown = 0;
        SdkManager::ShowAdNativeBanner([&] { ++shown; });
        Frames(14, 0.2);  // 2.8 s
        if (c.answered) Deliver("OnShowAdNativeBanner", R"({"code":200})");
        EXPECT_EQ(shown, c.answered ? 1 : 0) << c.name;
        // In the answered case this passes the 3 s mark as well, which shows that the answer also
        // ended the wait.
        Frames(3, 0.2);
        EXPECT_EQ(shown, 1) << c.name;
        EXPECT_EQ(_log->Contains("ShowAdNativeBanner; no answer within 3 s; going on as if the banner failed"),
                  !c.answered)
            << c.name;
        Deliver("OnShowAdNativeBanner", R"({"code":200})");
        EXPECT_EQ(shown, 1) << c.name << ": a late answer runs nothing again";
    }
}

// Two frames of 0.2 s reach 0.4 s, before the completion; two more reach 0.8 s, after it. The five
// extra frames check that the completion does not repeat.
TEST_F(BridgeOperationsTest, TheLocalNativeBannerCompletesAfterHalfASecondOfGameTime)
{
    int shown = 0;
    SdkManager::ShowAdNativeBanner([&] { ++shown; });
    EXPECT_TRUE(SdkManager::IsNativeBannerDisplay());
    Frames(2, 0.2);
    EXPECT_EQ(shown, 0);
    Frames(2, 0.2);
    EXPECT_EQ(shown, 1);
    Frames(5, 0.2);
    EXPECT_EQ(shown, 1);

    SdkManager::ShowAdNativeBanner();  // no callback: the completion finds none
    Frames(4, 0.2);
    const int first = _log->Find("OnShowAdNativeBanner; code=200");
    // The log still holds the first show's completion, so the search starts one line after it;
    // otherwise the same line would be found twice.
    EXPECT_GE(_log->Find("OnShowAdNativeBanner; code=200", first + 1), 0) << "the second completion ran";
    EXPECT_EQ(shown, 1);
}

// The changed flag decides whether the request goes out. While it is set, both requests reach the
// host; after it is cleared the third adds no call, so the count stays at 2 and the log gives the
// reason.
TEST_F(BridgeOperationsTest, RecordListAsksTheHostWhileTheHistoryMayHaveChanged)
{
    SdkManager::RequestRecordList();
    SdkManager::RequestRecordList();
    EXPECT_EQ(_host.CallsTo("cashOutRecordList").size(), 2u) << "local mode never clears the flag";
    SdkManager::SetIsWithdrawHistoryChanged(false);
    SdkManager::RequestRecordList();
    EXPECT_EQ(_host.CallsTo("cashOutRecordList").size(), 2u);
    EXPECT_TRUE(_log->Contains("RequestRecordList; 没有新的提现操作,不需要更新提现记录"));
}

TEST_F(BridgeOperationsTest, AndroidSdkLevelIsAHundredInLocalMode) { EXPECT_EQ(SdkManager::AndroidSdkLevel(), 100); }

// Compares the two grants. The first writes the record and raises no event; the tiny one raises an
// event and leaves the record alone, so memory holds 2.75 + 0.5 = 3.25 while the disk still holds
// 2.75.
TEST_F(BridgeOperationsTest, RedPointGrantsSaveOrAnnounce)
{
    LoginEconomy();
    // Made after the login, so nothing the login raises is counted.
    HostTest::EventRecorder<RedPointUpdateEvent> changes;
    RedPointGrants::FakeRequestRedPoint(2.75f);
    EXPECT_FLOAT_EQ(ClientDataManager::CurrencyManager().RedPoint(), 2.75f);
    ASSERT_TRUE(ReadRecord("ClientCurrency"));
    EXPECT_FLOAT_EQ((*ReadRecord("ClientCurrency"))["RedPoint"].get<float>(), 2.75f);
    EXPECT_EQ(changes.Count(), 0) << "the popup announces it";

    RedPointGrants::FakeRequestRedPointTiny(0.5f);
    EXPECT_FLOAT_EQ(ClientDataManager::CurrencyManager().RedPoint(), 3.25f);
    EXPECT_FLOAT_EQ((*ReadRecord("ClientCurrency"))["RedPoint"].get<float>(), 2.75f) << "not saved";
    EXPECT_EQ(changes.Count(), 1);
}

TEST_F(BridgeOperationsTest, ALocalWithdrawalOfAMissingGearKeepsTheWaitingId)
{
    LoginEconomy();
    SdkManager::RequestWithdraw(424242);
    // An id without a table row ends the withdrawal early, before the waiting id is cleared and
    // before anything is reported. A gear that is found but refused ends with 0 instead.
    EXPECT_EQ(SdkManager::WaitingWithdrawId(), 424242);
    EXPECT_TRUE(_log->Contains("[RequestWithdraw] td==null"));
    EXPECT_TRUE(_host.CallsTo("buriedEvent").empty());
}

// Follows one paid withdrawal through all it touches: the two balances, the gear track, the daily
// total, the report to the host and the stored records.
TEST_F(BridgeOperationsTest, ALocalWithdrawalOfANormalGearSpendsAdvancesAndReports)
{
    LoginEconomy();
    auto& currency = ClientDataManager::CurrencyManager();
    currency.LocalIncreaseRedPoint(4500.f, true);
    // The first argument is the new balance, not an increase: 25 here, of which the gear takes 10.
    currency.OnSyncServerDrawPoint(25, 0);
    // Gear 201: 0.3 yuan (3000 red points at the table's rate 10000) and 10 draw points.
    SdkManager::RequestWithdraw(201);
    EXPECT_EQ(SdkManager::WaitingWithdrawId(), 0);
    EXPECT_EQ(_host.CallsTo("buriedEvent"),
              std::vector<std::string>{R"(call buriedEvent("Withdraw", "{"cashOutType":"普通提现"}"))"});
    // 4500 - 3000 = 1500 red points, and below 25 - 10 = 15 draw points.
    EXPECT_FLOAT_EQ(currency.RedPoint(), 1500.f);
    EXPECT_EQ(currency.DrawPoint(), 15);
    // Paying gear 201 moves the track on to the next gear, stored as Progress 2.
    EXPECT_EQ(ClientDataManager::TlbDailyDrawManager().WithdrawId(), 202);
    EXPECT_FLOAT_EQ(currency.WithdrawMoneyDailyTotal(), 0.3f);
    // Read back from disk, to show that the spending was saved and not just changed in memory.
    const nlohmann::json stored = *ReadRecord("ClientCurrency");
    EXPECT_FLOAT_EQ(stored["WithdrawMoneyDailyTotal"].get<float>(), 0.3f);
    EXPECT_EQ(stored["DrawPoint"], 15);
    EXPECT_EQ((*ReadRecord("ClientTlbDailyDraw"))["Progress"], 2);
}

// RequestWithdraw(201) has already been answered and paid by the local host when it returns. The
// two further answers find no waiting id, so they must neither spend, advance the track nor add to
// the history.
TEST_F(BridgeOperationsTest, RepeatedCashOutAnswersNeverSpendAgain)
{
    LoginEconomy();
    auto& currency = ClientDataManager::CurrencyManager();
    currency.LocalIncreaseRedPoint(4500.f, true);
    currency.OnSyncServerDrawPoint(25, 0);
    SdkManager::RequestWithdraw(201);
    // Drops the report of the real withdrawal, so the check for no report sees the repeats alone.
    _host.calls.clear();
    for (int i = 0; i < 2; ++i) Deliver("OnApplyCashOut", R"({"code":200,"msg":"ok"})");
    EXPECT_FLOAT_EQ(currency.RedPoint(), 1500.f);
    EXPECT_EQ(currency.DrawPoint(), 15);
    EXPECT_EQ(ClientDataManager::TlbDailyDrawManager().Progress(), 2);
    EXPECT_TRUE(_host.CallsTo("buriedEvent").empty()) << "no gear awaits an answer";
    // A successful answer still asks for the account again, once for each of the two.
    EXPECT_EQ(_host.CallsTo("getAccountInfo").size(), 2u);
    EXPECT_TRUE(SdkManager::IsWithdrawHistoryChanged());
    const nlohmann::json history = *ReadRecord("LocalWithdrawHistory");
    EXPECT_EQ(history["list"].size(), 1u);
}

// The balances are far above what a gear such as 201 costs (3000 red points and 10 draw points),
// so the refusal comes from the track's own conditions and not from a lack of funds.
TEST_F(BridgeOperationsTest, ALocalWithdrawalTheTrackWouldNotPayChangesNothing)
{
    LoginEconomy();
    auto& currency = ClientDataManager::CurrencyManager();
    currency.LocalIncreaseRedPoint(50000.f, true);
    currency.OnSyncServerDrawPoint(100, 0);
    const struct {
        const char* name;
        int id;
    } cases[] = {{"a later gear than the current one", 203}, {"the sign gear with no sign video", 501}};
    for (const auto& c : cases) {
        SdkManager::RequestWithdraw(c.id);
        // The refusal clears the waiting id, so the next request does not start with an old one
        // pending.
        EXPECT_EQ(SdkManager::WaitingWithdrawId(), 0) << c.name;
    }
    EXPECT_TRUE(_host.CallsTo("buriedEvent").empty());
    EXPECT_FLOAT_EQ(currency.RedPoint(), 50000.f);
    EXPECT_EQ(currency.DrawPoint(), 100);
    EXPECT_FLOAT_EQ(currency.WithdrawMoneyDailyTotal(), 0.f);
    // The history file does not exist at all, as no withdrawal has been paid in this test.
    EXPECT_FALSE(ReadRecord("LocalWithdrawHistory"));
}

// Balances are stored per user id. The first user is granted 5 and the second 1, different amounts
// so that a record written to the wrong folder shows up in the last comparisons.
TEST_F(BridgeOperationsTest, LogoutDropsTheAccountAndALoginOfAnotherUserUsesItsOwnRecords)
{
    Deliver("OnLogin", R"({"code":200,"data":{"userInfo":{"userId":"first"}}})");
    LoginEconomy();
    RedPointGrants::FakeRequestRedPoint(5);
    ASSERT_TRUE(ReadRecord("ClientCurrency", "first"));

    SdkManager::FakeLogout();
    EXPECT_TRUE(_log->Contains("ZZZZ[SdkManager]: LogOut"));
    EXPECT_EQ(UserManager::UserID(), "user1");
    // Logging out unloads the balances, so LoginEconomy has to run again before the next user's
    // can be read.
    EXPECT_FALSE(ClientDataManager::CurrencyManager().IsLoaded());

    // An answer to binding carries a user id just as a login answer does, and switches the user
    // the same way.
    Deliver("OnBindWeChat", R"({"code":200,"data":{"userInfo":{"userId":"second"}}})");
    LoginEconomy();
    EXPECT_FLOAT_EQ(ClientDataManager::CurrencyManager().RedPoint(), 0) << "the second user's own account";
    RedPointGrants::FakeRequestRedPoint(1);
    EXPECT_FLOAT_EQ((*ReadRecord("ClientCurrency", "second"))["RedPoint"].get<float>(), 1);
    EXPECT_FLOAT_EQ((*ReadRecord("ClientCurrency", "first"))["RedPoint"].get<float>(), 5);

    // The host's own LogOut message has no text and must end in the same state as FakeLogout: back
    // to the local user "user1".
    Deliver("LogOut", "");
    EXPECT_TRUE(_log->Contains("ZZ[AndroidMessageListener]: LogOut"));
    EXPECT_EQ(UserManager::UserID(), "user1");
}

// The id stays unchanged in memory, where the host's value is needed as sent, and is altered only
// when a folder name is made from it.
TEST_F(BridgeOperationsTest, AHostUserIdReachesTheDiskOnlyInItsSafeForm)
{
    Deliver("OnLogin", R"({"code":200,"data":{"userInfo":{"userId":"../../escape"}}})");
    EXPECT_EQ(UserManager::UserID(), "../../escape");
    LoginEconomy();
    RedPointGrants::FakeRequestRedPoint(1);
    const auto dir = StorageManager::UserDirectory(UserManager::UserID());
    // The folder sits directly under Save, so the slashes and dots of the id added no levels of
    // their own.
    EXPECT_EQ(dir.parent_path().filename(), "Save");
    EXPECT_TRUE(std::filesystem::exists(dir / "ClientCurrency"));
    // Joined as it stands, Save/../../escape would climb out of the data folder to a sibling of
    // it; this is that path.
    EXPECT_FALSE(std::filesystem::exists(_dataDir.parent_path() / "escape"));
}

}  // namespace
