// The fish account: a new player's fish, credits and spending, a negative
// balance, and gains reaching storage: at most every few seconds of play
// while they come, on going to the background or quitting, and before a
// reload.
#include <gtest/gtest.h>

#include "CatModelFixture.h"

namespace CatModelTest {
namespace {

using Velkgame::Cat::FishStoData;

class FishManagerTest : public CatModelFixture {
protected:
    void SetUp() override
    {
        CatModelFixture::SetUp();
        OverrideGlobals({{"fish_init_num", "300"}});
    }

    FishManager& Fish() { return FishManager::Instance(); }

    static double StoredNum() { return (*StoredRecord("Gold"))["Num"].get<double>(); }
};

TEST_F(FishManagerTest, ANewPlayerStartsWithTheInitialFishNotYetWritten)
{
    Fish().LoadData();
    EXPECT_EQ(Fish().FishNum(), 300);
    EXPECT_EQ(Fish().FishAccNum(), 300);
    EXPECT_FALSE(StoredRecord("Gold"));
    PlaySeconds(5);
    EXPECT_FALSE(StoredRecord("Gold"));  // nothing changed: nothing to write

    Fish().SaveData();
    EXPECT_EQ(*StoredRecord("Gold"), nlohmann::json::parse(R"({"Num":300.0,"Acc":300.0})"));
}

TEST_F(FishManagerTest, CreditsGrowBothFiguresAndSpendingOnlyTheBalance)
{
    Fish().LoadData();
    EventCounter<FishManager::FishDataChangeEvent> events;
    Fish().IncreaseNum(200);
    Fish().IncreaseNum(50.5);
    EXPECT_EQ(Fish().FishNum(), 550.5);
    EXPECT_EQ(Fish().FishAccNum(), 550.5);
    EXPECT_TRUE(Fish().HasNum(550.5));
    EXPECT_FALSE(Fish().HasNum(551));
    EXPECT_TRUE(Fish().HasAccNum(550));

    Fish().DecreaseNum(600);
    EXPECT_EQ(Fish().FishNum(), -49.5);
    EXPECT_EQ(Fish().FishAccNum(), 550.5);
    EXPECT_EQ(Fish().FishText(), "-50");
    EXPECT_EQ(events.Count(), 3);
    // Spending writes at once, with the gains before it.
    EXPECT_EQ(*StoredRecord("Gold"), nlohmann::json::parse(R"({"Num":-49.5,"Acc":550.5})"));
}

TEST_F(FishManagerTest, GainsAreWrittenAfterAFewSecondsOfPlayNotAtEveryCredit)
{
    Fish().LoadData();
    Fish().IncreaseNum(10);
    EXPECT_TRUE(Fish().HasUnsavedChanges());
    PlaySeconds(FishManager::SaveIntervalSeconds - 0.5);
    EXPECT_FALSE(StoredRecord("Gold"));

    PlaySeconds(0.6);  // a frame past the interval, whatever the rounding of the frame sum
    ASSERT_TRUE(StoredRecord("Gold"));
    EXPECT_EQ(StoredNum(), 310);
    EXPECT_FALSE(Fish().HasUnsavedChanges());

    // A steady trickle is written every interval, not every frame.
    for (int i = 0; i < 60; ++i) {
        Fish().IncreaseNum(1);
        PlaySeconds(1.0 / 60.0);
    }
    EXPECT_EQ(Fish().FishNum(), 370);
    EXPECT_EQ(StoredNum(), 310);
    PlaySeconds(FishManager::SaveIntervalSeconds);
    EXPECT_EQ(StoredNum(), 370);
}

TEST_F(FishManagerTest, GoingToTheBackgroundOrQuittingWritesTheRecord)
{
    Fish().LoadData();
    Engine::GameLoop::Instance().NotifySuspend();
    EXPECT_EQ(StoredNum(), 300);  // a new player's record is there from the first suspend on

    Fish().IncreaseNum(25);
    Engine::GameLoop::Instance().NotifySuspend();
    EXPECT_EQ(StoredNum(), 325);

    // The next process starts from what was written.
    ResetProcess();
    OverrideGlobals({{"fish_init_num", "300"}});
    Fish().LoadData();
    EXPECT_EQ(Fish().FishNum(), 325);
    EXPECT_EQ(Fish().FishAccNum(), 325);
}

TEST_F(FishManagerTest, AReloadKeepsGainsNotWrittenYet)
{
    Fish().LoadData();
    Fish().IncreaseNum(40);
    Fish().LoadData();
    EXPECT_EQ(Fish().FishNum(), 340);
}

TEST_F(FishManagerTest, AStoredRecordLoadsWithItsValues)
{
    StoreRecord("Gold", FishStoData{12345.5, 99999});
    Fish().LoadData();
    EXPECT_EQ(Fish().FishNum(), 12345.5);
    EXPECT_EQ(Fish().FishAccNum(), 99999);
    EXPECT_EQ(Fish().FishText(), "1.235万");
}

}  // namespace
}  // namespace CatModelTest
