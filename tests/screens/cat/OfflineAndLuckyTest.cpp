// The offline award panel (its text, single and double payment, the award
// computed again when taken) and the lucky cat's three rewards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "CatController.h"
#include "CatManager.h"
#include "Clock.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "GoldUtils.h"
#include "Random.h"
#include "SdkManager.h"
#include "UnitCat.h"
#include "UnitLuckyCat.h"
#include "cat/LuckyCatUI.h"
#include "cat/OfflineUI.h"
#include "harness/HomeHelpers.h"
#include "harness/PanelHelpers.h"
#include "timer/TimerManager.h"

namespace {

using namespace Velkgame;
using Core::UINameCode;

// 7384 seconds, which the panel has to show as 02:03:04.
constexpr std::int64_t AwaySeconds = 2 * 3600 + 3 * 60 + 4;

class OfflineUITest : public ::testing::Test {
protected:
    // The saved file must be complete before the boot, since that is when the time away is worked
    // out from it. Both the file and the clock start from the same startTicks, so the difference
    // is exactly AwaySeconds.
    void SetUp() override
    {
        // The last frame of an earlier session, 2:03:04 before this start.
        const auto dir = game.DataDir() / "Save" / "user1";
        // Creates the whole path, because opening an ofstream does not create folders.
        std::filesystem::create_directories(dir);
        // The stream is a temporary: it is destroyed, and the file flushed and closed, at the end
        // of this statement and therefore before the boot.
        std::ofstream(dir / "TimerStorageData")
            << R"({"LastTicks": )"
            << (Harness::GameHarness::Options{}.startTicks - AwaySeconds * Engine::TicksPerSecond)
            << R"(, "LoginCount": 1})";
        Harness::BootToBoard(game);
        // Checks the set-up itself. If the file had not been picked up, the tests below would fail
        // for reasons that have nothing to do with the panel.
        ASSERT_EQ(Core::TimerManager::OfflineSeconds(), AwaySeconds);
    }
    bool Open()
    {
        return Harness::OpenPanel<Screens::OfflineUI>(game, UINameCode::OfflineUI, [] { Screens::OfflineUI::Open(); });
    }

    Harness::GameHarness game;
};

TEST_F(OfflineUITest, ShowsTheRawTimeAwayAndTheAward)
{
    ASSERT_TRUE(Open());
    // The expected text is built from the manager's own figure, so the test holds whatever the
    // tables say; the check that it is above 0 keeps it from passing on an empty award.
    const double award = Cat::CatManager::Instance().GetOfflineFishAward();
    EXPECT_GT(award, 0);
    EXPECT_EQ(Harness::LabelText(game, "OfflineUI/panel/timeTMP"), "您已经离线02:03:04，");
    EXPECT_EQ(Harness::LabelText(game, "OfflineUI/panel/amountRow/numTMP"),
              "+" + Cat::GoldUtils::ConvertNumAbbreviation(award));
    EXPECT_GE(game.Log().Find("ZZOfflineUI: num = "), 0);
}

// The button to press and how many times the award it pays. The button's name also becomes the
// test's name.
struct ReceiveCase {
    const char* button;
    int rate;
};

// OfflineUITest is already a ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in Test a second time.
class OfflineReceiveTest : public OfflineUITest, public ::testing::WithParamInterface<ReceiveCase> {};

TEST_P(OfflineReceiveTest, PaysTheAwardOfThatMomentOnceOrTwiceAndClearsTheTime)
{
    const ReceiveCase& c = GetParam();
    ASSERT_TRUE(Open());
    // The board changed after the panel opened: the award is the new one.
    Cat::CatManager::Instance().AddNewCat(3);
    // Has to be read after the new cat is added and before the click: earlier it would be the old
    // figure, and afterwards the time away is 0 and nothing is left to compute from.
    const double award = Cat::CatManager::Instance().GetOfflineFishAward();
    const double before = Harness::Fish();
    ASSERT_TRUE(game.ClickNode(std::string("OfflineUI/panel/") + c.button));
    EXPECT_DOUBLE_EQ(Harness::Fish(), before + award * c.rate);
    EXPECT_EQ(Core::TimerManager::OfflineSeconds(), 0);
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::OfflineUI));
    // Only the doubled payment goes through a video, so only then is there a location to check.
    if (c.rate == 2) {
        EXPECT_EQ(Host::SdkManager::VideoLocation(), "普通-离线加倍");
    }

    // Opened again, the panel has nothing left to pay.
    ASSERT_TRUE(Open());
    const double after = Harness::Fish();
    // Both cases press the plain button on this second visit. The time away was cleared by the
    // first payment, so it must add nothing.
    ASSERT_TRUE(game.ClickNode("OfflineUI/panel/receiveBtn"));
    EXPECT_DOUBLE_EQ(Harness::Fish(), after);
}

INSTANTIATE_TEST_SUITE_P(Rates, OfflineReceiveTest,
                         ::testing::Values(ReceiveCase{"receiveBtn", 1}, ReceiveCase{"videoBtn", 2}),
                         [](const auto& param) { return std::string(param.param.button); });

class LuckyCatUITest : public ::testing::Test {
protected:
    void SetUp() override { Harness::BootToBoard(game); }
    Harness::GameHarness game;
};

TEST_F(LuckyCatUITest, TheVideoGrantsEachOfTheThreeRewardsAndCountsTheTasks)
{
    // Starts listening before the panel opens, so the sound made on opening is not missed.
    Harness::HeardSounds sounds;
    ASSERT_NE(Harness::OpenPanel<Screens::LuckyCatUI>(game, UINameCode::LuckyCatUI,
                                                      [] { Screens::LuckyCatUI::Open(); }),
              nullptr);
    game.Step(3);
    EXPECT_TRUE(sounds.Heard("lucky_cat_1"));
    const int daily = Harness::TaskCounter(Economy::TaskCondTypeEnum::D_LuckyCat);
    const int lifetime = Harness::TaskCounter(Economy::TaskCondTypeEnum::L_LuckyCat);
    ASSERT_TRUE(game.ClickNode("LuckyCatUI/panel/videoBtn"));
    EXPECT_EQ(Host::SdkManager::VideoLocation(), "普通-招财猫");
    EXPECT_EQ(Harness::TaskCounter(Economy::TaskCondTypeEnum::D_LuckyCat), daily + 1);
    EXPECT_EQ(Harness::TaskCounter(Economy::TaskCondTypeEnum::L_LuckyCat), lifetime + 1);
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::LuckyCatUI));

    // Collects the different outcomes. The loop ends as soon as all three have come up and gives
    // up after 60 draws, so a reward that is never drawn shows as a size below 3.
    std::set<Screens::LuckyCatUI::Outcome> seen;
    const double fishRate = Tables::GlobalParamManager::Instance().Lucky_Reward_Gold_Rate();
    for (int i = 0; i < 60 && seen.size() < 3; ++i) {
        // The balances and the price are taken anew for each draw, as the draws before may have
        // changed them. The price must be read before the grant, since a free cat changes the
        // board.
        const double fish = Harness::Fish();
        const float redPoints = Harness::RedPoints();
        const double price = Cat::CatManager::Instance().WaitingCatPrice();
        // Calls the grant directly, without a panel or a video, so that many draws can be made in
        // a row.
        const auto outcome = Screens::LuckyCatUI::GrantReward({0, 0});
        seen.insert(outcome);
        switch (outcome) {
        // Fish pay the price of the waiting cat times the table's rate, exactly. For red points
        // the test asks only that the balance does not fall, and a free cat must leave the fish
        // alone.
        case Screens::LuckyCatUI::Outcome::Fish: EXPECT_DOUBLE_EQ(Harness::Fish(), fish + price * fishRate); break;
        case Screens::LuckyCatUI::Outcome::RedPoint: EXPECT_GE(Harness::RedPoints(), redPoints); break;
        case Screens::LuckyCatUI::Outcome::FreeCat: EXPECT_DOUBLE_EQ(Harness::Fish(), fish); break;
        }
    }
    EXPECT_EQ(seen.size(), 3u);
}

TEST_F(LuckyCatUITest, AFreeCatFliesFromTheLuckyCatToItsPlaceAndATipNamesIt)
{
    Board::UnitLuckyCat* lucky = Board::UnitLuckyCat::Instance();
    ASSERT_NE(lucky, nullptr);
    const Engine::Vec2 luckyAt = lucky->gameObject()->Position();
    for (int i = 0; i < 60; ++i) {
        // A copy, not a reference, because it is compared with the pool as it stands after the
        // draw.
        const std::map<int, int> before = Cat::CatManager::Instance().CatPool().Items();
        if (Screens::LuckyCatUI::GrantReward({0, 0}) != Screens::LuckyCatUI::Outcome::FreeCat) continue;
        // Finds the new cat as the slot that was not taken before: with slot 0 before and slots 0
        // and 3 after, index becomes 3. If no new slot turns up, index stays at -1 and the
        // assertion below stops the test.
        int index = -1;
        int catId = 0;
        for (const auto& [slot, id] : Cat::CatManager::Instance().CatPool().Items()) {
            if (!before.count(slot)) std::tie(index, catId) = std::pair{slot, id};
        }
        ASSERT_GE(index, 0);
        Board::UnitCat* unit = Board::CatController::Instance()->UnitAt(index);
        ASSERT_NE(unit, nullptr);
        // It starts at the lucky cat, neither walking nor draggable in flight ...
        EXPECT_LT(Engine::Vec2::Distance(unit->gameObject()->Position(), luckyAt), 0.5f);
        EXPECT_FALSE(unit->CanDrag);
        const auto td = Cat::CatManager::GetCatTableDataItem(catId);
        ASSERT_TRUE(td);
        // The expected tip comes from the same row as the new cat, and is then looked for on
        // screen as a whole.
        const std::string tip = Screens::LuckyCatUI::GiftTip(*td);
        EXPECT_NE(tip.find(td->Name), std::string::npos);
        EXPECT_TRUE(game.StepUntil([&] { return game.FindText(tip) != nullptr; }, 10)) << tip;
        // ... and is the player's once it has landed.
        Harness::StepSeconds(game, Board::CatController::GiftFlightSeconds + 0.2);
        // By now the flight time and 0.2 s more have passed, so the landing does not have to fall
        // on an exact frame.
        EXPECT_TRUE(unit->CanDrag);
        EXPECT_TRUE(unit->CanMove);
        // One free cat is enough. The FAIL below is reached only if none of the 60 draws gave one.
        return;
    }
    FAIL() << "no free cat in 60 draws";
}

TEST_F(LuckyCatUITest, WithAFullBoardNoFreeCatIsDrawn)
{
    // The board is filled before the first draw. With no place left for a cat, each draw has to
    // come out as one of the other two rewards.
    Harness::FillBoard(1);
    for (int i = 0; i < 60; ++i)
        EXPECT_NE(Screens::LuckyCatUI::GrantReward({0, 0}), Screens::LuckyCatUI::Outcome::FreeCat);
}

}  // namespace
