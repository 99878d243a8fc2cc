// Reward videos: the local request and its grants, the completion codes
// 200, 220 and failure, the kept callbacks, and a request while one runs.
#include "ClientDataManager.h"
#include "HostFixture.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "UserManager.h"

using namespace Velkgame::Records;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;

namespace {

class RewardVideoTest : public HostTest::HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        LoginEconomy();
        // The login may have made host calls of its own; dropping them lets a test compare the
        // whole call list or its first entry.
        _host.calls.clear();
    }

    static int Deposit() { return ClientDataManager::CurrencyManager().DepositPoint(); }
    // Reads the count from the stored record and not from memory, so a matching number also proves
    // that the progress was saved. A missing record gives -1, which none of the expected counts
    // equals.
    int StoredTaskNum(const std::string& taskId) const
    {
        auto task = ReadRecord("Task");
        return task ? (*task)["Dict"][taskId]["Num"].get<int>() : -1;
    }

    // The callbacks count into members and not into locals of this method, because SdkManager
    // keeps them after the call returns and may run them again later in the test.
    void RequestNormal()
    {
        SdkManager::PlayNormalVideoAd(
            StatisticUtils::VideoLocation::NormalOffline, [this] { ++successes; }, [this] { ++failures; });
    }

    int successes = 0;
    int failures = 0;
};

TEST_F(RewardVideoTest, ALocalVideoSucceedsInsideTheCallWithItsRewardsAndReports)
{
    const int deposit = Deposit();
    RequestNormal();
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(failures, 0);
    EXPECT_FALSE(SdkManager::IsVideoPlaying());
    EXPECT_EQ(Deposit(), deposit + 100) << "deposit_video_rate per video";
    EXPECT_EQ(StoredTaskNum("103"), 1) << "D_VideoNum";
    EXPECT_EQ(StoredTaskNum("291"), 1) << "L_VideoNum";
    // The order is part of the check: the video is requested from the host, then the request is
    // reported, then the completion. Comparing the whole list also catches a call too many.
    const std::vector<std::string> expected = {
        "call showAdReward(2)",
        R"(call buriedEvent("VideoRequest", "{"location":"普通-离线加倍"}"))",
        R"(call buriedEvent("VideoComplete", "{"location":"普通-离线加倍"}"))",
    };
    EXPECT_EQ(_host.calls, expected);
    EXPECT_TRUE(_log->Contains("ZZZZ[SdkManager]: OnShowAdReward; res=200,location=普通-离线加倍"));
}

// The four entry points share one signature, so a table of function pointers can drive them. Only
// the first host call is compared, since the analytics reports follow it.
TEST_F(RewardVideoTest, EachKindSendsItsVideoType)
{
    using Play = void (*)(std::string_view, SdkManager::Action, SdkManager::Action);
    const struct {
        Play play;
        const char* call;
        const char* log;
    } kinds[] = {
        {&SdkManager::PlayNormalVideoAd, "call showAdReward(2)", "PlayNormalVideoAd"},
        {&SdkManager::PlayDrawPointVideoAd, "call showAdReward(1)", "PlayDrawPointVideoAd"},
        {&SdkManager::PlayCashTaskVideoAd, "call showAdReward(3)", "PlayCashTaskVideoAd"},
        {&SdkManager::PlaySignVideoAd, "call showAdReward(4)", "PlaySignVideoAd"},
    };
    for (const auto& kind : kinds) {
        _host.calls.clear();
        int ran = 0;
        // The failure callback is left empty; the local answer is a success and does not need it.
        kind.play("somewhere", [&] { ++ran; }, {});
        ASSERT_FALSE(_host.calls.empty());
        EXPECT_EQ(_host.calls[0], kind.call);
        EXPECT_EQ(ran, 1) << kind.log;
        EXPECT_TRUE(_log->Contains(std::string("ZZZZ[SdkManager]: ") + kind.log));
    }
}

TEST_F(RewardVideoTest, ADrawPointVideoAddsOneDrawPointAndOneDailyVideoSaved)
{
    SdkManager::PlayDrawPointVideoAd(StatisticUtils::VideoLocation::DPReceiveDPButton);
    auto& currency = ClientDataManager::CurrencyManager();
    EXPECT_EQ(currency.DrawPoint(), 1);
    EXPECT_EQ(currency.DrawPointDailyVideoNum(), 1);
    // The points were read from memory above; the record shows that they were also written without
    // the test asking for a save.
    ASSERT_TRUE(ReadRecord("ClientCurrency"));
    EXPECT_EQ((*ReadRecord("ClientCurrency"))["DrawPoint"], 1);
}

// The first video has to clear the playing flag when it ends, or the second request would be
// ignored and both counts would stay at 1.
TEST_F(RewardVideoTest, TwoRequestsInARowBothSucceed)
{
    RequestNormal();
    RequestNormal();
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(_host.CallsTo("showAdReward").size(), 2u);
}

TEST_F(RewardVideoTest, ARequestWhileOneIsPlayingIsIgnoredSilently)
{
    // A local video ends inside its own call, so the running state has to be set by hand to be
    // seen from outside.
    SdkManager::SetIsVideoPlaying(true);
    RequestNormal();
    EXPECT_EQ(successes + failures, 0);
    EXPECT_TRUE(_host.calls.empty());
    // The ignored request must leave the flag alone, because it still belongs to the video that is
    // running.
    EXPECT_TRUE(SdkManager::IsVideoPlaying());
    EXPECT_FALSE(_log->Contains("ShowAdReward"));
}

TEST_F(RewardVideoTest, CompletionCodes)
{
    // Code 200 runs the success callback, grants 100 and reports once. Code 220 runs neither
    // callback and grants nothing, yet still ends the playing state. The other codes, 500 and 0,
    // run the failure callback.
    const struct {
        int code;
        int successes, failures, depositGain;
        bool reported;
    } cases[] = {
        {200, 1, 0, 100, true},
        {220, 0, 0, 0, false},
        {500, 0, 1, 0, false},
        {0, 0, 1, 0, false},
    };
    for (const auto& c : cases) {
        RequestNormal();  // stores the callbacks; the local answer already ran
        // RequestNormal has just counted a success, made host calls and paid its 100, so the
        // counters, the calls and the deposit are all taken afresh after it. With the deposit read
        // before it, code 200 would show a gain of 200.
        successes = failures = 0;
        _host.calls.clear();
        SdkManager::SetIsVideoPlaying(true);
        const int deposit = Deposit();

        SdkManager::OnShowAdReward(c.code, nullptr);
        EXPECT_FALSE(SdkManager::IsVideoPlaying()) << c.code;
        EXPECT_EQ(successes, c.successes) << c.code;
        EXPECT_EQ(failures, c.failures) << c.code;
        EXPECT_EQ(Deposit() - deposit, c.depositGain) << c.code;
        EXPECT_EQ(_host.CallsTo("buriedEvent").size(), c.reported ? 1u : 0u) << c.code;
    }
}

TEST_F(RewardVideoTest, CallbacksAreKeptUntilTheNextRequestReplacesThem)
{
    RequestNormal();
    int second = 0;
    SdkManager::PlayNormalVideoAd("second", [&] { ++second; }, {});
    successes = 0;
    SdkManager::OnShowAdReward(200, nullptr);
    // The callback ran once for the local answer and once for the code delivered by hand, which
    // makes 2.
    EXPECT_EQ(second, 2) << "the second request's callback, kept after its own answer";
    EXPECT_EQ(successes, 0);
    EXPECT_EQ(SdkManager::VideoLocation(), "second");
}

TEST_F(RewardVideoTest, ServerCoinDataUpdatesTheCounterAndOpensTheDrawPopupForCashOutCoins)
{
    GetUserInfoApiBean info;
    info.userInfo.emplace().userId = "u9";
    // The coin has to be in the account's list first, since an update for a type the list lacks is
    // ignored.
    info.userCoinInfo = std::vector<UserCoinInfoDTO>{{0, "u9", "cash_out_coin", "", 3, 3}};
    UserManager::InitUserInfo(&info);
    // Recording starts after InitUserInfo, which announces the coins itself; otherwise the
    // payloads would hold two entries.
    HostTest::EventRecorder<UserManager::ServerVideoCoinRespEvent> coins;

    PlayRewardVideoCompleteApiBean data;
    data.coinType = "cash_out_coin";
    data.totalCoinAmount = 42;
    SdkManager::OnShowAdReward(200, &data);
    EXPECT_EQ(UserManager::DrawVideoPoint(), 42);
    EXPECT_EQ(coins.Payloads(), std::vector<std::string>{"cash_out_coin"});

    SdkManager::OnShowAdReward(200, nullptr);
    EXPECT_EQ(coins.Count(), 1) << "no data, no coin update";
}

}  // namespace
