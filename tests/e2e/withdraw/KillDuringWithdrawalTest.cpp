// A kill during a withdrawal: the data folder as a kill would leave it in
// the middle of the request (copied while the track's step is spending the
// balances) and after it. A game started on either finds every record of
// the withdrawal (currency, track, history) from the same side: all of the
// withdrawal or none of it, never the balance spent without the track
// moving on, and never paid twice.
#include <filesystem>

#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "SdkManager.h"
#include "WithdrawFixture.h"
#include "events/CoreEvents.h"
#include "events/EventManager.h"
#include "harness/HomeHelpers.h"
#include "withdraw/WithdrawPrepareUI.h"

namespace WithdrawTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

// Copies the data folder the first time TEvent is published after it is
// made: the withdrawal announces the red points before the currency is
// saved and the draw points after it, both before the track is saved.
template <class TEvent>
class KillSnapshot {
public:
    KillSnapshot(std::filesystem::path from, std::filesystem::path to)
        : _from(std::move(from)),
          _to(std::move(to)),
          _connection(EventManager::Connect<TEvent>(EventHandler::Bind<&KillSnapshot::OnEvent>(this)))
    {
    }
    KillSnapshot(const KillSnapshot&) = delete;
    KillSnapshot& operator=(const KillSnapshot&) = delete;

    bool Taken() const { return _taken; }
    void OnEvent(EventBase&)
    {
        if (_taken) return;
        std::filesystem::copy(_from, _to, std::filesystem::copy_options::recursive);
        _taken = true;
    }

private:
    std::filesystem::path _from, _to;
    bool _taken = false;
    Engine::Connection _connection;
};

struct Stored {
    float redPoint;
    int drawPoint;
    float dailyTotal;
    int progress;
    std::size_t history;
};

// What a game started on that folder finds.
Stored Restart(const Harness::KeptDataDir& dir)
{
    Harness::GameHarness game(dir.At(Harness::DefaultStartTicks + 3600 * Engine::TicksPerSecond));
    Harness::BootToHome(game);
    const ClientCurrencyManager& currency = ClientDataManager::CurrencyManager();
    return {currency.RedPoint(), currency.DrawPoint(), currency.WithdrawMoneyDailyTotal(),
            ClientDataManager::TlbDailyDrawManager().Progress(), HistoryList(game).size()};
}

TEST(KillDuringWithdrawalTest, EveryRecordOfTheWithdrawalIsOnOneSideOfTheKill)
{
    const Harness::KeptDataDir dir;
    const Harness::KeptDataDir killedAtRedPoints, killedAtDrawPoints;
    std::filesystem::remove_all(killedAtRedPoints.At(0).dataDir);
    std::filesystem::remove_all(killedAtDrawPoints.At(0).dataDir);
    {
        Harness::GameHarness game(dir.At(Harness::DefaultStartTicks));
        Harness::WriteRecord(game, "ClientCurrency", Currency(4000, 30));
        Harness::BootToHome(game);
        // The track and the history have records before the withdrawal too.
        ClientDataManager::TlbDailyDrawManager().SaveLocally();
        RequestSubmit(ClientWithdrawType::Normal);
        ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::WithdrawPrepareUI); }, 60));
        game.Step(2);
        const KillSnapshot<RedPointUpdateEvent> atRedPoints(game.DataDir(), killedAtRedPoints.At(0).dataDir);
        const KillSnapshot<DrawPointUpdateEvent> atDrawPoints(game.DataDir(), killedAtDrawPoints.At(0).dataDir);
        // Two presses within one frame, before the screen is gone, as an
        // impatient thumb gives them.
        auto* prepare = UIManager::GetUI<WithdrawPrepareUI>(UINameCode::WithdrawPrepareUI);
        ASSERT_NE(prepare, nullptr);
        prepare->OnButtonClickEvent(WithdrawPrepareUI::Confirm);
        prepare->OnButtonClickEvent(WithdrawPrepareUI::Confirm);
        game.Step(2);
        ASSERT_TRUE(atRedPoints.Taken());
        ASSERT_TRUE(atDrawPoints.Taken());
    }

    for (const Harness::KeptDataDir* killed : {&killedAtRedPoints, &killedAtDrawPoints}) {
        const Stored before = Restart(*killed);
        EXPECT_FLOAT_EQ(before.redPoint, 4000);
        EXPECT_EQ(before.drawPoint, 30);
        EXPECT_FLOAT_EQ(before.dailyTotal, 0);
        EXPECT_EQ(before.progress, 1);
        EXPECT_EQ(before.history, 0u);
    }

    const Stored after = Restart(dir);
    EXPECT_FLOAT_EQ(after.redPoint, 1000);
    EXPECT_EQ(after.drawPoint, 20);
    EXPECT_FLOAT_EQ(after.dailyTotal, 0.3f);
    EXPECT_EQ(after.progress, 2);
    EXPECT_EQ(after.history, 1u);
}

}  // namespace
}  // namespace WithdrawTest
