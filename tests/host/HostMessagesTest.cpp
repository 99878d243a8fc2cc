// Inbound host messages: what each handler does with a good message, and a
// table of malformed ones that must change nothing, run no callback and
// leave an error line.
#include "AndroidMessageListener.h"
#include "ClientDataManager.h"
#include "DesignSpace.h"
#include "HostFixture.h"
#include "SdkManager.h"
#include "UserManager.h"
#include "Utf8Prefix.h"
#include "audio/SettingManager.h"

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;

namespace {

// Adjacent raw strings join into one JSON text, so the pieces must still close every brace
// together. The tests read the user id, the name, the 3 sign-in days and the cash_out_coin amount
// of 4, which becomes DrawVideoPoint().
constexpr const char* GoodUserInfo =
    R"({"code":200,"msg":"","data":{"userInfo":{"userId":"u42","account":"阿猫","headImgUrl":"","userSignContinuityDays":3},)"
    R"("cashOutSettingList":[{"id":7,"cashOutType":2,"cashOutMoney":30,"cashOutMoneyDouble":0.3,"cashOutCoin":10}],)"
    R"("userCoinInfo":[{"coinType":"cash_out_coin","amountNow":4}]}})";

// No SetUp of its own: each test starts as user1 with the local host answering. Tests that need a
// loaded account call LoginEconomy() themselves.
class HostMessagesTest : public HostTest::HostFixture {
protected:
    // What a dropped message must leave as it was.
    struct Snapshot {
        std::string userId;
        int drawVideoPoint;
        int drawPoint;
        float redPoint;
        // An accepted history answer turns this to false, so a malformed one that slipped through
        // would show here.
        bool historyChanged;
        // Catches follow-up calls, such as the getAccountInfo() that an accepted withdrawal answer
        // triggers.
        std::size_t gateCalls;
        Engine::DesignSpace::Insets insets;
        // The defaulted comparison takes in every member, so a new field is compared without
        // further work. Floats are compared exactly, which fits values that must not have been
        // touched.
        bool operator==(const Snapshot&) const = default;
    };
    // Reads the live state afresh on each call; nothing is cached between two snapshots.
    Snapshot Take() const
    {
        auto& currency = ClientDataManager::CurrencyManager();
        // The values follow the declaration order of Snapshot. Several neighbours are ints, so two
        // swapped lines would still compile and only make a failure misleading.
        return {UserManager::UserID(),
                UserManager::DrawVideoPoint(),
                currency.DrawPoint(),
                currency.RedPoint(),
                SdkManager::IsWithdrawHistoryChanged(),
                _host.calls.size(),
                Engine::DesignSpace::SafeInsets()};
    }
};

TEST_F(HostMessagesTest, OnLoginTakesTheAccountAndCompletesTheLoginOnce)
{
    // Captured by reference, so a second run of the stored callback would show as 2.
    int logins = 0;
    SdkManager::Login([&] { ++logins; });  // local mode completes at once
    ASSERT_EQ(logins, 1);
    // The local host has already used up the callback, so this second answer can only update the
    // account.
    Deliver("OnLogin", GoodUserInfo);
    EXPECT_EQ(logins, 1) << "the callback was cleared when it ran";
    EXPECT_EQ(UserManager::UserID(), "u42");
    EXPECT_EQ(UserManager::UserName(), "阿猫");
    EXPECT_EQ(UserManager::ServerSignProgress(), 3);
    // Taken from userCoinInfo: the entry with coinType cash_out_coin has amountNow 4.
    EXPECT_EQ(UserManager::DrawVideoPoint(), 4);
    // Only the start of the line is compared, because account values further on are masked in the
    // log.
    EXPECT_TRUE(_log->Contains("ZZ[AndroidMessageListener]: OnLogin; msg={\"code\":200"));
}

TEST_F(HostMessagesTest, AFailedLoginAnswerKeepsTheAccountButStillCompletes)
{
    // With code 401 and no data there is no account to take, so the id from the setup must survive
    // while the login still runs to its end.
    Deliver("OnLogin", R"({"code":401,"msg":"登录失败"})");
    EXPECT_EQ(UserManager::UserID(), "user1");
    EXPECT_TRUE(_log->Contains("ZZZZ[SdkManager]: OnLogin")) << "the login completes, so the screen can decide";
}

TEST_F(HostMessagesTest, OnBindWeChatOfAnotherUserSwitchesTheStoreKey)
{
    // Only the user id is sent; the absent lists and members do not make the answer invalid.
    Deliver("OnBindWeChat", R"({"code":200,"data":{"userInfo":{"userId":"wx-7"}}})");
    EXPECT_EQ(UserManager::UserID(), "wx-7");
    EXPECT_TRUE(_log->Contains("OnBindWechat; msg="));
}

TEST_F(HostMessagesTest, GetDrawPointSetsTheBalanceEvenWhenLowerAndSaves)
{
    // Without a loaded account the grant would be skipped, as a later test shows.
    LoginEconomy();
    Deliver("GetDrawPoint", R"({"deltaNum":5,"currentNum":12})");
    EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), 12);
    // currentNum is the new balance and deltaNum is not added to it: after 12 this gives 3,
    // neither 13 nor a kept maximum of 12.
    Deliver("GetDrawPoint", R"({"deltaNum":1,"currentNum":3})");
    EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), 3);
    ASSERT_TRUE(ReadRecord("ClientCurrency"));
    // Read back from the stored record of user1, which proves that the lower balance was saved and
    // not only held in memory.
    EXPECT_EQ((*ReadRecord("ClientCurrency"))["DrawPoint"], 3);
}

TEST_F(HostMessagesTest, OnSafeAreaChangedMovesTheInsetsTheLayoutKeepsClear)
{
    // 1080x2400: a design of 720x1600, two screen pixels for three design ones.
    Engine::DesignSpace::FitScreen(1080, 2400);
    // Screen pixels are scaled by 720/1080: 96 becomes 64 and 48 becomes 32.
    Deliver("OnSafeAreaChanged", R"({"top":96,"bottom":48})");
    EXPECT_EQ(Engine::DesignSpace::SafeInsets(), (Engine::DesignSpace::Insets{64, 32}));
    // A later message replaces them; one without a field clears that inset.
    Deliver("OnSafeAreaChanged", R"({"top":120})");
    // 120 * 720 / 1080 = 80. The bottom inset is 0, not the 32 of the earlier message, because
    // each message replaces both.
    EXPECT_EQ(Engine::DesignSpace::SafeInsets(), (Engine::DesignSpace::Insets{80, 0}));
}

TEST_F(HostMessagesTest, GetDrawPointWithoutALoadedAccountIsSkippedNotThrown)
{
    // Past the listener's wait for the loaded game, the economy still guards itself.
    AndroidMessageListener::SetGameReady(true);
    // LoginEconomy() was left out on purpose, so the message gets past the listener and meets an
    // economy with no account.
    Deliver("GetDrawPoint", R"({"deltaNum":5,"currentNum":12})");
    EXPECT_FALSE(ClientDataManager::CurrencyManager().IsLoaded());
    EXPECT_TRUE(_log->Contains("OnSyncServerDrawPoint; no account loaded, skipped"));
}

TEST_F(HostMessagesTest, SplashMessagesMuteAndRestoreTheAudio)
{
    SettingManager::Init();
    // Set by hand so that the false expected below can only come from the begin message.
    SdkManager::SetIsSplashOn(true);
    Deliver("OnShowAdSplashBegin", "");
    EXPECT_FALSE(SettingManager::IsMusicOn());
    EXPECT_FALSE(SettingManager::IsSoundOn());
    EXPECT_FALSE(SdkManager::IsSplashOn());
    // The text is not JSON, yet the audio comes back: the end message counts by its arrival, not
    // by its content.
    Deliver("OnShowAdSplashEnd", "whatever");
    EXPECT_TRUE(SettingManager::IsMusicOn());
    EXPECT_TRUE(SettingManager::IsSoundOn());
}

TEST_F(HostMessagesTest, CashOutRecordListKeepsTheHistoryOnSuccessOnly)
{
    HostTest::EventRecorder<UserManager::ServerWithdrawHistoryRespEvent> history;
    // A refused answer must leave the changed flag set, so that the list is still due, and must
    // not create an empty list in place of null.
    Deliver("OnCashOutRecordList", R"({"code":500})");
    EXPECT_TRUE(SdkManager::IsWithdrawHistoryChanged());
    EXPECT_EQ(UserManager::HistoryWithdrwawList(), nullptr);
    Deliver(
        "OnCashOutRecordList",
        R"({"code":200,"data":{"list":[{"id":9007199254740993,"cashOutMoney":3000,"cashOutStatus":5,"updateTime":"t"}]}})");
    EXPECT_FALSE(SdkManager::IsWithdrawHistoryChanged());
    ASSERT_NE(UserManager::HistoryWithdrwawList(), nullptr);
    ASSERT_EQ(UserManager::HistoryWithdrwawList()->size(), 1u);
    // The id is 2^53 + 1, which a double cannot hold; a detour through floating point would give
    // ...992.
    EXPECT_EQ(UserManager::HistoryWithdrwawList()->at(0).id, 9007199254740993LL) << "64-bit ids stay exact";
    // The recorder has listened since before the refused answer, so a count of 1 also shows that
    // the refusal published nothing.
    EXPECT_EQ(history.Count(), 1);
    EXPECT_TRUE(_log->Contains("ZZ[AndroidMessageListener]:  OnCashOutRecordList; msg="));
}

TEST_F(HostMessagesTest, ApplyCashOutAnswer)
{
    SdkManager::SetWaitingWithdrawId(999);  // no such gear: no report
    // Cleared first, so that the true below is the work of the accepted answer.
    SdkManager::SetIsWithdrawHistoryChanged(false);
    Deliver("OnApplyCashOut", R"({"code":200})");
    // The whole list is compared: the account is asked for once, and an unknown gear adds no
    // buriedEvent call.
    EXPECT_EQ(_host.calls, std::vector<std::string>{"call getAccountInfo()"});
    EXPECT_TRUE(SdkManager::IsWithdrawHistoryChanged());
    // Zero means that no withdrawal is waiting.
    EXPECT_EQ(SdkManager::WaitingWithdrawId(), 0);

    SdkManager::SetWaitingWithdrawId(5);
    _host.calls.clear();
    Deliver("OnApplyCashOut", R"({"code":300,"msg":"余额不足"})");
    // A refusal changes no balance, so the account is not asked for again.
    EXPECT_TRUE(_host.calls.empty());
    EXPECT_EQ(SdkManager::WaitingWithdrawId(), 5) << "a refusal keeps the id";
}

TEST_F(HostMessagesTest, AVideoAnswerThatNoRequestAwaitsPaysNothing)
{
    LoginEconomy();
    int successes = 0;
    // The local host answers within this call, so the request is already closed when the two
    // messages below arrive.
    SdkManager::PlayNormalVideoAd("here", [&] { ++successes; });
    // Read after the request's own award, so any rise from here on would come from the stray
    // answers.
    const int deposit = ClientDataManager::CurrencyManager().DepositPoint();
    Deliver("OnShowAdReward", R"({"code":200})");
    Deliver("OnShowAdReward", R"({"code":200})");
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(ClientDataManager::CurrencyManager().DepositPoint(), deposit);
    EXPECT_TRUE(_log->Contains("OnShowAdReward; no reward video awaits an answer; dropped"));
}

TEST_F(HostMessagesTest, MalformedMessagesChangeNothing)
{
    LoginEconomy();
    int runs = 0;
    SdkManager::Init({});
    // These two callbacks stay open through the loop, so a malformed banner answer taken for a
    // good one would raise runs.
    SdkManager::ShowAdBanner([&] { ++runs; });
    SdkManager::HideAdNativeBanner([&] { ++runs; });

    // The rows cover broken JSON, a wrong root type, wrong member types and numbers out of range:
    // 2147483648 is one more than a 32-bit int holds, and 18446744073709551615 does not fit a
    // signed 64-bit id. The 60000 brackets stay under the 65536-byte message cap, so the nesting
    // itself must be refused; the 4000000 brackets exceed the cap.
    const struct {
        const char* method;
        std::string text;
    } cases[] = {
        {"OnLogin", ""},
        {"OnLogin", "not json"},
        {"OnLogin", "[]"},
        {"OnLogin", "{\"code\":200,"},
        {"OnLogin", R"({"code":"200"})"},
        {"OnLogin", R"({"code":200.5})"},
        {"OnLogin", R"({"code":1e30})"},
        {"OnLogin", R"({"code":99999999999})"},
        {"OnLogin", R"({"code":200,"data":"text"})"},
        {"OnLogin", R"({"code":200,"data":{"userInfo":{"userId":5}}})"},
        {"OnLogin", R"({"code":200,"data":{"userInfo":{"userId":"x"},"userCoinInfo":{"coinType":"a"}}})"},
        {"OnLogin",
         R"({"code":200,"data":{"userInfo":{"userId":"x"},"cashOutSettingList":[{"cashOutMoneyDouble":1e300}]}})"},
        {"OnGetAccountInfo", R"({"code":200,"data":{"userInfo":{"userId":"x","loginType":true}}})"},
        {"OnShowAdBanner", R"({"code":200,"data":{}})"},
        {"OnShowAdBanner", "null"},
        {"OnHideAdNativeBanner", R"({"code":[200]})"},
        {"OnShowAdReward", R"({"code":200,"data":{"totalCoinAmount":"5"}})"},
        {"OnShowAdReward", R"({"code":200,"data":{"reportResult":1}})"},
        {"GetDrawPoint", R"({"currentNum":-5,"deltaNum":1})"},
        {"GetDrawPoint", R"({"currentNum":2147483648})"},
        {"GetDrawPoint", R"({"currentNum":"12"})"},
        {"GetRedPoint", R"({"deltaNum":-1})"},
        {"GetRedPoint", R"({"deltaNum":null})"},
        {"OnApplyCashOut", R"({"code":{}})"},
        {"OnCashOutRecordList", R"({"code":200,"data":{"list":[{"id":18446744073709551615}]}})"},
        {"OnCashOutRecordList", R"({"code":200,"data":{"list":[{"id":"1"}]}})"},
        {"OnInit", std::string(60000, '[')},
        {"OnCashOutRecordList", std::string(2000000, '[') + std::string(2000000, ']')},
        {"OnInit", "{\"code\":200,\"msg\":\"\xff\xfe\"}"},
        {"OnSafeAreaChanged", R"({"top":-1,"bottom":0})"},
        {"OnSafeAreaChanged", R"({"top":0,"bottom":1025})"},
        {"OnSafeAreaChanged", R"({"top":700,"bottom":580})"},  // the whole 1280 px
        {"OnSafeAreaChanged", R"({"top":"96"})"},
        {"OnSafeAreaChanged", "[96,48]"},
    };
    // Taken once, after the setup calls, and compared after each row. A change therefore also
    // fails the rows that follow it: look at the first failing row.
    const Snapshot before = Take();
    for (const auto& c : cases) {
        // Without this, the "dropped" line of an earlier row would satisfy the check for this one.
        _log->Clear();
        Deliver(c.method, c.text);
        // Cut to 80 bytes, since a failing row may be millions of characters long.
        EXPECT_EQ(Take(), before) << c.method << " " << c.text.substr(0, 80);
        EXPECT_TRUE(_log->Contains(std::string(c.method) + "; ")) << "the message's own log line first";
        EXPECT_TRUE(_log->Contains("dropped")) << c.method << " " << c.text.substr(0, 80);
    }
    EXPECT_EQ(runs, 0);
    // The waiting id is not part of Snapshot, so it is checked here.
    EXPECT_EQ(SdkManager::WaitingWithdrawId(), 0);
}

TEST_F(HostMessagesTest, AccountAnswersThatCannotNameTheUserAreRefusedWhole)
{
    // Unlike the malformed rows, these parse and carry code 200; it is the account check that
    // refuses them. A missing userId reads as an empty one, hence the same error for the last two
    // rows.
    const struct {
        const char* text;
        const char* error;
    } cases[] = {
        {R"({"code":200})", "InitUserInfo; info==null"},
        {R"({"code":200,"data":{"cashOutSettingList":[]}})", "InitUserInfo; info.userInfo==null"},
        {R"({"code":200,"data":{"userInfo":{"userId":"x"},"userCoinInfo":[{"coinType":"a"},{"coinType":"a"}]}})",
         "InitUserInfo; repeated coinType = a"},
        // Every later save would be refused for the rest of the session.
        {R"({"code":200,"data":{"userInfo":{"userId":""}}})", "InitUserInfo; info.userInfo.userId is empty"},
        {R"({"code":200,"data":{"userInfo":{"account":"a"}}})", "InitUserInfo; info.userInfo.userId is empty"},
    };
    HostTest::EventRecorder<UserManager::ServerWithdrawConfigRespEvent> gears;
    for (const auto& c : cases) {
        Deliver("OnLogin", c.text);
        // No row gets through, so each one meets the same starting user.
        EXPECT_EQ(UserManager::UserID(), "user1") << c.text;
        EXPECT_TRUE(_log->Contains(c.error)) << c.text;
    }
    // The second row does carry a gear list, so this shows that the refusal comes before the gears
    // are announced.
    EXPECT_EQ(gears.Count(), 0);
}

TEST_F(HostMessagesTest, AnIdLessAnswerKeepsTheIdOfTheUserAlreadyKnown)
{
    // Moves off the starting user1 first, so the id that survives is one the host sent.
    Deliver("OnLogin", R"({"code":200,"data":{"userInfo":{"userId":"u7"}}})");
    Deliver("OnGetAccountInfo", R"({"code":200,"data":{"userInfo":{"userId":""}}})");
    EXPECT_EQ(UserManager::UserID(), "u7");
}

TEST_F(HostMessagesTest, HugeMessagesAreDroppedAndHugeTipsCutWithShortLogLines)
{
    const std::string huge = R"({"code":500,"msg":")" + std::string(10 * 1024 * 1024, 'x') + R"("})";
    // Called directly because the fixture's Deliver() returns nothing, and the result matters
    // here.
    EXPECT_FALSE(AndroidMessageListener::Deliver("OnInit", huge));
    EXPECT_TRUE(_log->Contains("over the cap of 65536; dropped"));
    // The dropped text must not be copied into the log either.
    for (const auto& line : _log->Lines()) EXPECT_LT(line.text.size(), 1000u);

    // Under the message cap, a tip text over its own cap: shown cut, at a
    // character boundary, and the log line stays short.
    _log->Clear();
    // Each round adds two characters of three bytes, so the loop ends at exactly 30000 bytes,
    // under the message cap.
    std::string tip;
    while (tip.size() < 30000) tip += "提现";
    Deliver("TipJavaMessage", tip);
    // The same text by a second road: as the msg of a failed answer instead of a bare tip.
    Deliver("OnInit", R"({"code":500,"msg":")" + tip + R"("})");
    EXPECT_TRUE(_log->Contains("cut to 240"));
    for (const auto& line : _log->Lines()) EXPECT_LT(line.text.size(), 1000u) << line.text.substr(0, 80);
    // Four bytes would split the second character, so the prefix falls back to the three bytes of
    // the first.
    EXPECT_EQ(Utf8Prefix("提现", 4), "提");
    EXPECT_EQ(Utf8Prefix("ab", 5), "ab");
}

TEST_F(HostMessagesTest, ExtraKeysAreSkippedAndMissingKeysKeepDefaults)
{
    Deliver("OnGetAccountInfo",
            R"({"code":200,"extra":[1,2],"data":{"userInfo":{"userId":"u5","token":"abc"},"more":{}}})");
    EXPECT_EQ(UserManager::UserID(), "u5");
    EXPECT_EQ(UserManager::UserName(), "");
    // The answer has no userCoinInfo at all, and -1 tells that apart from a real balance of 0.
    EXPECT_EQ(UserManager::DrawVideoPoint(), -1) << "no coin of that type";
}

TEST_F(HostMessagesTest, SecretMembersAreMaskedInTheLogLine)
{
    Deliver("OnGetAccountInfo", R"({"code":200,"data":{"userInfo":{"userId":"u5","accessToken":"s3cr3t"}}})");
    EXPECT_FALSE(_log->Contains("s3cr3t"));
    // Needed beside the check above, which would also pass if the line had not been logged.
    EXPECT_TRUE(_log->Contains(R"("accessToken":"***")"));
}

TEST_F(HostMessagesTest, WhoThePlayerIsIsMaskedInTheLogLineAndStillRead)
{
    Deliver("OnGetAccountInfo",
            R"({"code":200,"data":{"userInfo":{"userId":"u-4711","jqDeviceId":"dev-0815","account":"小明同学",)"
            R"("headImgUrl":"https://img.example/a/4711.png","loginType":1}}})");
    // The last entry is just the file name in the image address, so even part of the address
    // showing up would fail.
    for (const char* clear : {"u-4711", "dev-0815", "小明同学", "4711.png"})
        EXPECT_FALSE(_log->Contains(clear)) << clear;
    for (const char* masked :
         {R"("userId":"***")", R"("jqDeviceId":"***")", R"("account":"***")", R"("headImgUrl":"***")"}) {
        EXPECT_TRUE(_log->Contains(masked)) << masked;
    }
    // Only the log line is masked: the account itself is what the host sent.
    EXPECT_EQ(UserManager::UserID(), "u-4711");
    // Masking goes member by member: one that does not identify the player stays readable.
    EXPECT_TRUE(_log->Contains(R"("loginType":1)"));
}

TEST_F(HostMessagesTest, UnknownMessagesAreDroppedWithAWarning)
{
    // The result is false and nothing is thrown, so a host that sends a message this game does not
    // know cannot stop it.
    EXPECT_FALSE(AndroidMessageListener::Deliver("OnSomething", "{}"));
    EXPECT_TRUE(_log->Contains("no handler for host message OnSomething"));
}

}  // namespace
