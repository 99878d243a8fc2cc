// The daily checks of the sign and special-draw tracks.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "EconomyFixture.h"

namespace EconomyTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Economy;

// Writes a track's record, lets ClientDataManager::InitData load it and reads what the daily check
// made of it, on the manager and on disk. The load itself runs the check, so the record and the
// clock have to be in place before it.
class TlbDailyCheckTest : public EconomyFixture {};

TEST_F(TlbDailyCheckTest, SignStreakContinuesAfterYesterdayAndRestartsOtherwise)
{
    // 2026-06-14 is day 165, 2026-06-15 day 166.
    struct Case {
        const char* name;
        std::vector<int> finished;
        int progress;
        std::vector<int> remaining;
        // When the record was last written.
        Engine::Ticks touched = At(2026, 6, 14, 20);
    };
    const Case cases[] = {
        {"signed day 1 and 2, loaded day 3", {164, 165}, 3, {164, 165}},
        {"signed day 1, missed day 2", {164}, 1, {}},
        {"never signed", {}, 1, {}},
        {"a full week", {159, 160, 161, 162, 163, 164, 165}, 1, {}},
        // The same days of the year, but a year ago: the streak is long broken.
        {"signed day 1 and 2 a year ago", {164, 165}, 1, {}, At(2025, 6, 14, 20)},
    };
    for (const Case& c : cases) {
        WriteRecord("ClientTlbSign", {{"Num", 4},
                                      {"Progress", 5},
                                      {"IsAwardReceived", true},
                                      {"FinishDateList", c.finished},
                                      {"LastUpdateTicks", c.touched}});
        ClientDataManager::InitData();
        auto& sign = ClientDataManager::TlbSignManager();
        EXPECT_EQ(sign.Progress(), c.progress) << c.name;
        EXPECT_EQ(sign.Num(), 0) << c.name;
        EXPECT_FALSE(sign.IsAwardReceived()) << c.name;
        EXPECT_EQ(sign.FinishDateList(), c.remaining) << c.name;
        EXPECT_EQ((*ReadRecord("ClientTlbSign"))["Progress"], c.progress) << c.name;
    }
}

// The withdrawn flag clears too: left set after the last gear, it would
// show the special draw as done on every later day.
TEST_F(TlbDailyCheckTest, SpecialDrawRestartsAtTheFirstGearEachDay)
{
    WriteRecord("ClientTlbSpecialDraw", {{"Num", 7},
                                         {"Progress", 2},
                                         {"IsAwardReceived", true},
                                         {"IsEnable", true},
                                         {"LastUpdateTicks", At(2026, 6, 15, 1)}});
    // The stamp is from one o'clock the same day, so this load leaves the progress at 2.
    ClientDataManager::InitData();
    EXPECT_EQ(ClientDataManager::TlbSpecialDrawManager().Progress(), 2);

    SetNow(2026, 6, 16, 0, 0);
    ClientDataManager::InitData();
    EXPECT_EQ(ClientDataManager::TlbSpecialDrawManager().Progress(), 1);
    EXPECT_FALSE(ClientDataManager::TlbSpecialDrawManager().IsAwardReceived());
    const nlohmann::json stored = *ReadRecord("ClientTlbSpecialDraw");
    // The points and IsEnable outlive the day; the progress, the flag and the stamp change.
    EXPECT_EQ(stored, (nlohmann::json{{"IsEnable", true},
                                      {"Num", 7},
                                      {"Progress", 1},
                                      {"LastUpdateTicks", At(2026, 6, 16)},
                                      {"IsAwardReceived", false}}));
}

}  // namespace
}  // namespace EconomyTest
