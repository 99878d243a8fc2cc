// The bonus tracks' subscriptions across logins and logouts: after any
// order of InitData and Exit, a logged-in player's tracks answer each event
// once, and a logged-out player's tracks not at all (their records are gone,
// so a track that still listened would fail on the event).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ClientDataManager.h"
#include "EconomyFixture.h"
#include "SdkManager.h"
#include "events/CashTaskVideoPointUpdateEvent.h"
#include "events/CoreEvents.h"
#include "events/UserEvents.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;

class TlbSubscriptionsTest : public EconomyFixture {
protected:
    void TearDown() override
    {
        SdkManager::IsLocalDebug = true;
        EconomyFixture::TearDown();
    }
};

enum class Step { Login, Logout };

TEST_F(TlbSubscriptionsTest, EachEventReachesALoggedInTrackOnceAndALoggedOutTrackNever)
{
    struct Sequence {
        const char* name;
        std::vector<Step> steps;
        bool loggedIn;
    };
    const Sequence sequences[] = {
        {"one login", {Step::Login}, true},
        {"a second login without a logout", {Step::Login, Step::Login}, true},
        {"a logout", {Step::Login, Step::Logout}, false},
        {"a logout and a new login", {Step::Login, Step::Logout, Step::Login}, true},
    };
    for (const bool serverAccount : {false, true}) {
        SdkManager::IsLocalDebug = !serverAccount;
        for (const Sequence& sequence : sequences) {
            const std::string name = std::string(sequence.name) + (serverAccount ? ", server account" : ", local");
            for (Step step : sequence.steps) {
                if (step == Step::Login) {
                    ASSERT_NO_THROW(ClientDataManager::InitData()) << name;
                } else {
                    ClientDataManager::Exit();
                }
            }
            auto& daily = ClientDataManager::TlbDailyDrawManager();
            auto& special = ClientDataManager::TlbSpecialDrawManager();
            // Off the balance, so the mirror on the next balance event shows.
            if (sequence.loggedIn) {
                daily.LocalUpdateTaskCondValueCounter(5);
                special.LocalUpdateTaskCondValueCounter(5);
            }
            EventCounter<CashTaskVideoPointUpdateEvent> cashTaskSyncs;
            EventCounter<SignVideoPointUpdateEvent> signSyncs;

            EXPECT_NO_THROW(DrawPointUpdateEvent::NotifyEvent()) << name;
            EXPECT_NO_THROW(ServerVideoCoinRespEvent::NotifyEvent("real_money_task_coin")) << name;
            EXPECT_NO_THROW(ServerWithdrawConfigRespEvent::NotifyEvent()) << name;

            if (sequence.loggedIn) {
                EXPECT_EQ(daily.Num(), ClientDataManager::CurrencyManager().DrawPoint()) << name;
                EXPECT_EQ(special.Num(), ClientDataManager::CurrencyManager().DrawPoint()) << name;
            }
            // Only a server account's tracks follow the account's coins and gears.
            const int syncs = serverAccount && sequence.loggedIn ? 1 : 0;
            EXPECT_EQ(cashTaskSyncs.Count(), syncs) << name;
            EXPECT_EQ(signSyncs.Count(), syncs) << name;
            ClientDataManager::Exit();
        }
    }
}

}  // namespace
}  // namespace EconomyTest
