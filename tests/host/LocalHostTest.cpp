// Local mode is a host: the bridge completes nothing on the device itself;
// the local host answers its calls by calling down into the economy, and a
// real host's balance changes reach the economy as the bridge's events.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BridgeEvents.h"
#include "ClientDataManager.h"
#include "HostFixture.h"
#include "HostSeams.h"
#include "IHostScreens.h"
#include "LocalHost.h"
#include "ScriptedHost.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "UserManager.h"
#include "events/CoreEvents.h"
#include "events/EventManager.h"
#include "seam/Seam.h"

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;
using namespace Velkgame::Flow;

namespace {

// What the bridge and the economy showed: the tips, each with the number of
// log lines written before it, and the draw-point popups.
struct Shown {
    std::vector<std::string> tips;
    // Runs parallel to tips: both grow in ShowTip(), so one index fits both.
    std::vector<int> tipAfterLines;
    // The amount passed to each popup, in the order they opened.
    std::vector<int> drawPointPopups;
};

// Takes the place of the real screens in the seam. Calls that no test here looks at do nothing, so
// no UI is needed.
class RecordingScreens final : public IHostScreens {
public:
    // Keeps references only, so both the Shown and the log capture must outlive every call made
    // through the seam.
    RecordingScreens(Shown& shown, const Engine::LogCapture& log) : _shown(shown), _log(log) {}
    void ShowTip(std::string text) override
    {
        _shown.tips.push_back(std::move(text));
        // The number of lines so far is also the index of the next line, which lets a test compare
        // it with the result of a log search.
        _shown.tipAfterLines.push_back(static_cast<int>(_log.Lines().size()));
    }
    void ShowLoadingMask() override {}
    void HideLoadingMask() override {}
    void OpenAgreement(int) override {}
    void OpenLoginAfterLogout() override {}
    void OpenRedPointGetUI(int) override {}
    void OpenDrawPointGetUI(int num) override { _shown.drawPointPopups.push_back(num); }
    void OpenWithdrawPrepareUI(ClientWithdrawType) override {}

private:
    // The seam takes ownership of this object, so results go to the fixture's Shown, where the
    // tests can read them.
    Shown& _shown;
    const Engine::LogCapture& _log;
};

class LocalHostTest : public HostTest::HostFixture {
protected:
    void SetUp() override
    {
        // Must come first: it creates the log capture that the next line dereferences.
        HostFixture::SetUp();
        Seam<IHostScreens>::Install(std::make_unique<RecordingScreens>(_shown, *_log));
        LoginEconomy();
        // Drops the calls made during set-up and login, so call counts in the tests start from
        // zero.
        _host.calls.clear();
    }

    void TearDown() override
    {
        // Some tests attach a host that is a local variable and is gone by now. Detaching it
        // before the base TearDown keeps the gate from calling through a dangling pointer.
        SdkManager::SetHost(nullptr);
        HostFixture::TearDown();
    }

    // The whole record as text, so that a single comparison covers every field. JSON objects keep
    // their keys sorted, so equal content gives equal text; no value means there is no such
    // record.
    std::optional<std::string> RecordText(const std::string& key) const
    {
        auto record = ReadRecord(key);
        return record ? std::optional<std::string>(record->dump()) : std::nullopt;
    }

    Shown _shown;
};

// Reads the three records of a withdrawal from the disk while the draw
// points are being spent (inside the track's step).
class MidWithdrawal {
public:
    // The connection is bound to this object, and _read is declared before it, so the reader is
    // ready before an event can arrive.
    explicit MidWithdrawal(std::function<std::optional<std::string>(std::string)> read)
        : _read(std::move(read)),
          _connection(EventManager::Connect<DrawPointUpdateEvent>(EventHandler::Bind<&MidWithdrawal::On>(this)))
    {
    }
    // A copy would not be what the handler is bound to: events would still go to the first object.
    MidWithdrawal(const MidWithdrawal&) = delete;
    MidWithdrawal& operator=(const MidWithdrawal&) = delete;

    void On(EventBase&)
    {
        // Only the first event counts; a later one could come after the commit and overwrite the
        // readings that matter.
        if (taken) return;
        taken = true;
        currency = _read("ClientCurrency");
        track = _read("ClientTlbDailyDraw");
        history = _read("LocalWithdrawHistory");
    }

    // Tests must assert this first: without an event the readings are empty too, just as for a
    // record that does not exist.
    bool taken = false;
    std::optional<std::string> currency, track, history;

private:
    std::function<std::optional<std::string>(std::string)> _read;
    // Declared last, so destroyed first, while the reader that On() calls still exists.
    Engine::Connection _connection;
};

TEST_F(LocalHostTest, TheWiringAttachesTheLocalHostBehindTheRecorder)
{
    EXPECT_TRUE(SdkManager::IsLocalDebug);
    EXPECT_EQ(SdkManager::Host(), &_host);
    EXPECT_EQ(_host.next, &LocalHost::Instance());
    // Wired again (a second login): the recorder stays in front.
    HostSeams::Install();
    // Installing again must not put the local host directly on the gate, or the recorder would
    // miss all later calls.
    EXPECT_EQ(SdkManager::Host(), &_host);
}

TEST_F(LocalHostTest, WithoutTheLocalHostTheBridgeCompletesNothingUntilTheHostAnswers)
{
    // Its next host stays null, so calls are recorded and nobody answers them.
    HostTest::RecordingHost bare;
    SdkManager::SetHost(&bare);
    int inits = 0, successes = 0;
    SdkManager::Init([&] { ++inits; });
    SdkManager::PlayNormalVideoAd("here", [&] { ++successes; });
    // Read while the video is still open, so the award below is measured from the host's answer.
    const int deposit = ClientDataManager::CurrencyManager().DepositPoint();
    EXPECT_EQ(inits, 0);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(SdkManager::IsVideoPlaying());
    // The exact list also shows that the call is not sent twice while no answer comes.
    EXPECT_EQ(bare.CallsTo("showAdReward"), std::vector<std::string>{"call showAdReward(2)"});

    Deliver("OnInit", R"({"code":200})");
    Deliver("OnShowAdReward", R"({"code":200})");
    EXPECT_EQ(inits, 1);
    EXPECT_EQ(successes, 1);
    // Here a request is waiting, so the same answer that is dropped when unasked for pays its 100.
    EXPECT_EQ(ClientDataManager::CurrencyManager().DepositPoint(), deposit + 100) << "the award's event";
    EXPECT_TRUE(_shown.tips.empty()) << "a host's video has no local grant or tip";
}

TEST_F(LocalHostTest, ALocalWithdrawalPaysOnceAndWritesCurrencyTrackAndHistoryInOneBatch)
{
    auto& currency = ClientDataManager::CurrencyManager();
    // 4500 red points and 25 draw points cover the gear's price of 3000 and 10, and leave a
    // remainder that shows the exact amount taken.
    currency.LocalIncreaseRedPoint(4500.f, true);
    currency.OnSyncServerDrawPoint(25, 0);
    // Writes the track's record now, so there is an earlier state on disk to compare with in the
    // middle of the withdrawal.
    ClientDataManager::TlbDailyDrawManager().SaveLocally();
    const auto currencyBefore = RecordText("ClientCurrency");
    const auto trackBefore = RecordText("ClientTlbDailyDraw");
    ASSERT_TRUE(currencyBefore && trackBefore);
    ASSERT_FALSE(RecordText("LocalWithdrawHistory"));

    {
        // The inner block ends this listener before the second request. It reads the disk at the
        // moment the draw points change, when a save made too early would be visible.
        MidWithdrawal mid([this](const std::string& key) { return RecordText(key); });
        // Gear 201: 0.3 yuan (3000 red points) and 10 draw points.
        SdkManager::RequestWithdraw(201);
        ASSERT_TRUE(mid.taken);
        EXPECT_EQ(mid.currency, currencyBefore) << "nothing on disk before the batch commits";
        EXPECT_EQ(mid.track, trackBefore);
        EXPECT_FALSE(mid.history);
    }
    EXPECT_TRUE(_log->Contains("ZZZZ[SdkManager]: LocalRequestWithdraw"));
    EXPECT_EQ(SdkManager::WaitingWithdrawId(), 0);
    const nlohmann::json stored = *ReadRecord("ClientCurrency");
    // 4500 - 3000 = 1500 red points and 25 - 10 = 15 draw points, read from disk after the batch.
    EXPECT_FLOAT_EQ(stored["RedPoint"].get<float>(), 1500.f);
    EXPECT_EQ(stored["DrawPoint"], 15);
    EXPECT_FLOAT_EQ(stored["WithdrawMoneyDailyTotal"].get<float>(), 0.3f);
    // The step forward on the track is what makes a second request for gear 201 fail below.
    EXPECT_EQ((*ReadRecord("ClientTlbDailyDraw"))["Progress"], 2);
    ASSERT_TRUE(ReadRecord("LocalWithdrawHistory"));
    EXPECT_EQ((*ReadRecord("LocalWithdrawHistory"))["list"].size(), 1u);
    // The player reads what happened; the operator's log keeps the bridge's line.
    EXPECT_EQ(_shown.tips, std::vector<std::string>{"离线版：已记录提现0.3元，不会实际打款"});
    EXPECT_TRUE(_log->Contains("假装提现成功；金额0.3"));

    // The same gear again: paid already, so refused and nothing changes.
    const auto currencyAfter = RecordText("ClientCurrency");
    SdkManager::RequestWithdraw(201);
    EXPECT_TRUE(_log->Contains("[RequestWithdraw] not withdrawable now"));
    EXPECT_EQ(SdkManager::WaitingWithdrawId(), 0);
    // Compares the full text, so a change in any field of the record would show, not just in the
    // balances.
    EXPECT_EQ(RecordText("ClientCurrency"), currencyAfter);
    EXPECT_EQ((*ReadRecord("LocalWithdrawHistory"))["list"].size(), 1u);
    EXPECT_EQ(_host.CallsTo("buriedEvent").size(), 1u) << "one Withdraw report";
    EXPECT_FLOAT_EQ(currency.RedPoint(), 1500.f);
    EXPECT_EQ(currency.DrawPoint(), 15);
}

TEST_F(LocalHostTest, TheLocalHistoryAnswersTheRecordList)
{
    auto& currency = ClientDataManager::CurrencyManager();
    currency.LocalIncreaseRedPoint(4500.f, true);
    currency.OnSyncServerDrawPoint(25, 0);
    SdkManager::RequestWithdraw(201);
    // Connected after the withdrawal, so it counts only what the list request publishes.
    HostTest::EventRecorder<UserManager::ServerWithdrawHistoryRespEvent> history;
    SdkManager::RequestRecordList();
    // The local host answers inside the request, so there is no frame to wait for.
    EXPECT_EQ(history.Count(), 1);
    ASSERT_NE(UserManager::HistoryWithdrwawList(), nullptr);
    ASSERT_EQ(UserManager::HistoryWithdrwawList()->size(), 1u);
    EXPECT_EQ(UserManager::HistoryWithdrwawList()->at(0).cashOutSettingId, 201);
    // A real host's successful list clears this flag; the local answer leaves it set.
    EXPECT_TRUE(SdkManager::IsWithdrawHistoryChanged()) << "local mode keeps asking";
}

TEST_F(LocalHostTest, AHostsDrawPointGrantReachesTheCurrencyThroughTheEvent)
{
    HostTest::EventRecorder<ServerDrawPointEvent> published;
    Deliver("GetDrawPoint", R"({"deltaNum":5,"currentNum":12})");
    EXPECT_EQ(published.Count(), 1);
    EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), 12);
    EXPECT_EQ((*ReadRecord("ClientCurrency"))["DrawPoint"], 12);

    // The economy takes the event whoever publishes it.
    ServerDrawPointEvent::NotifyEvent(3, 1);
    EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), 3);
    EXPECT_EQ((*ReadRecord("ClientCurrency"))["DrawPoint"], 3);

    // Logged out: the event finds no account and says so.
    ClientDataManager::Exit();
    // Leaves only what the next event writes, so the skip line cannot be an older one.
    _log->Clear();
    ServerDrawPointEvent::NotifyEvent(9, 1);
    EXPECT_TRUE(_log->Contains("ZZ[BridgeEconomy]: OnSyncServerDrawPoint; no account loaded, skipped"));
}

TEST_F(LocalHostTest, TheEconomyTakesEachBridgeEventOnceHoweverOftenTheGameIsWired)
{
    // With the wiring from set-up this makes three. A handler connected each time would pay 300
    // for one event instead of 100.
    HostSeams::Install();
    HostSeams::Install();
    const int deposit = ClientDataManager::CurrencyManager().DepositPoint();
    CommonVideoAwardEvent::NotifyEvent();
    EXPECT_EQ(ClientDataManager::CurrencyManager().DepositPoint(), deposit + 100);
}

TEST_F(LocalHostTest, AScriptedHostInFrontOfTheLocalHostStillCompletesAVideo)
{
    std::string error;
    auto scripted = ScriptedHost::Load("", error);
    ASSERT_TRUE(scripted) << error;
    // Calls pass from the scripted host to the local one, which gives the answer.
    scripted->SetNext(&LocalHost::Instance());
    // Takes the recorder's place on the gate, so the calls are checked through the log here. The
    // test keeps ownership; TearDown() detaches the host.
    SdkManager::SetHost(scripted.get());

    const int deposit = ClientDataManager::CurrencyManager().DepositPoint();
    int successes = 0;
    SdkManager::PlayNormalVideoAd(StatisticUtils::VideoLocation::NormalOffline, [&] { ++successes; });
    EXPECT_EQ(successes, 1);
    EXPECT_FALSE(SdkManager::IsVideoPlaying());
    EXPECT_EQ(ClientDataManager::CurrencyManager().DepositPoint(), deposit + 100);
    // The video's road: the host call, the request's report, then the answer.
    const int call = _log->Find("ZZ[ScriptedHost]: call showAdReward(2)");
    const int report = _log->Find(R"(ZZ[ScriptedHost]: call buriedEvent("VideoRequest")");
    const int answer = _log->Find("ZZZZ[SdkManager]: OnShowAdReward; res=200");
    const int complete = _log->Find(R"(ZZ[ScriptedHost]: call buriedEvent("VideoComplete")");
    // Only the first index needs this check: a search without a hit gives a negative number, which
    // would break the rising order expected below.
    ASSERT_GE(call, 0);
    EXPECT_LT(call, report);
    EXPECT_LT(report, answer);
    EXPECT_LT(answer, complete);
    ASSERT_EQ(_shown.tips, std::vector<std::string>{"获取激励视频奖励"});
    EXPECT_GT(_shown.tipAfterLines[0], complete) << "the kind's tip last";

    // No callback is passed: the grant must not depend on one.
    SdkManager::PlayDrawPointVideoAd(StatisticUtils::VideoLocation::DPReceiveDPButton);
    EXPECT_EQ(ClientDataManager::CurrencyManager().DrawPoint(), 1) << "the draw-point video's grant";
    EXPECT_EQ(_shown.drawPointPopups, std::vector<int>{1});
    EXPECT_EQ(_shown.tips.back(), "<b>提现币</b> +1");
    EXPECT_TRUE(_log->Contains("假装看完<b>提现币</b>视频"));
}

}  // namespace
