// The panels that act on the board: selling a cat, releasing a wild cat
// and the buy button, through the real board scene.
#include <gtest/gtest.h>

#include "CatController.h"
#include "CatManager.h"
#include "FishManager.h"
#include "GlobalParamManager.h"
#include "GoldUtils.h"
#include "SdkManager.h"
#include "cat/BuyCatButtons.h"
#include "cat/SellCatUI.h"
#include "cat/WildCatUI.h"
#include "harness/PanelHelpers.h"
#include "widgets/ProgressBar.h"

namespace {

using namespace Velkgame;
using Core::UINameCode;
using Economy::TaskCondTypeEnum;

// Plays the sell panel, the wild-cat panel and the buy buttons against a booted board and checks
// their effect on fish, cats and task counters. The base fixture boots the board and gives access
// to the cat manager; the derived ones add a wild cat or mount the buy buttons. A typical test
// notes the amounts first, opens a panel on a slot, clicks a node by path, and compares the new
// amounts with the noted ones. Panels that close are expected to be gone after one more frame.
class BoardPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Harness::BootToBoard(game);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests can use the board
        // controller without checking it again.
        ASSERT_NE(Board::CatController::Instance(), nullptr);
    }
    Cat::CatManager& Cats() { return Cat::CatManager::Instance(); }

    Harness::GameHarness game;
};

// One row for each button of the sell panel: the node to click, the multiple of the sell price it
// pays, and the video location to expect. A row without a location skips that check.
struct SellCase {
    const char* button;
    int rate;
    const char* location;
};

class SellCatUITest : public BoardPanelsTest, public ::testing::WithParamInterface<SellCase> {};

TEST_P(SellCatUITest, SellsTheSlotsCatAtItsRateAndCloses)
{
    const SellCase& c = GetParam();
    // The test relies on the booted board having a cat in slot 1. The first argument of Open below
    // is that slot and the second is the cat id whose table row sets the price.
    ASSERT_TRUE(Cats().CatPool().Contains(1));
    const auto td = Cat::CatManager::GetCatTableDataItem(1);
    ASSERT_NE(Harness::OpenPanel<Screens::SellCatUI>(game, UINameCode::SellCatUI,
                                                     [] { Screens::SellCatUI::Open(1, 1); }),
              nullptr);
    EXPECT_EQ(Harness::LabelText(game, "SellCatUI/panel/nameTMP"), td->Name);
    // The panel states what selling at rate 1 pays, checked against the payment below.
    const std::string shown = Harness::LabelText(game, "SellCatUI/panel/priceRow/priceTMP");
    const double fish = Harness::Fish();
    const int daily = Harness::TaskCounter(TaskCondTypeEnum::D_SellCat);
    const int lifetime = Harness::TaskCounter(TaskCondTypeEnum::L_SellCat);

    ASSERT_TRUE(game.ClickNode(std::string("SellCatUI/panel/") + c.button));
    EXPECT_DOUBLE_EQ(Harness::Fish(), fish + td->SellPrice * c.rate);
    // Dividing the payment by the rate brings it back to the single price. With a price of 50, the
    // video button pays 100, and 100 / 2 is again the 50 on the label.
    EXPECT_EQ(shown, Cat::GoldUtils::ConvertNumAbbreviation((Harness::Fish() - fish) / c.rate));
    EXPECT_FALSE(Cats().CatPool().Contains(1));
    EXPECT_EQ(Harness::TaskCounter(TaskCondTypeEnum::D_SellCat), daily + 1);
    EXPECT_EQ(Harness::TaskCounter(TaskCondTypeEnum::L_SellCat), lifetime + 1);
    if (*c.location) {
        EXPECT_EQ(Host::SdkManager::VideoLocation(), c.location);
    }
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::SellCatUI));
}

// The button name becomes the test name, so it has to be unique among the rows and made of
// characters gtest allows in names.
INSTANTIATE_TEST_SUITE_P(Buttons, SellCatUITest,
                         ::testing::Values(SellCase{"sellBtn", 1, ""}, SellCase{"videoSellBtn", 2, "普通-卖猫"}),
                         [](const auto& param) { return std::string(param.param.button); });

TEST_F(BoardPanelsTest, SellPanelOfACatWithoutARowLogsAndClosesWithoutSelling)
{
    // Slot 1 does hold a cat, but the id 4242 has no table row, so the panel must open without a
    // price and leave the slot alone.
    ASSERT_NE(Harness::OpenPanel<Screens::SellCatUI>(game, UINameCode::SellCatUI,
                                                     [] { Screens::SellCatUI::Open(1, 4242); }),
              nullptr);
    // Find gives a position, so zero or more means the line was logged.
    EXPECT_GE(game.Log().Find("ZZ[SellCatUI]: td=null"), 0);
    ASSERT_TRUE(game.ClickNode("SellCatUI/panel/closeBtn"));
    EXPECT_TRUE(Cats().CatPool().Contains(1));
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::SellCatUI));
}

class WildCatUITest : public BoardPanelsTest {
protected:
    // A wild cat comes onto the board the way merges bring it.
    int AddWildCat()
    {
        // Puts the merge counter at the interval, so the check on the next line finds a wild cat
        // due without real merges being played.
        Cats().Data().WildCatMergeCounter = Tables::GlobalParamManager::Instance().Wild_Interval_Num();
        Board::CatController::Instance()->CheckWildCat();
        for (const auto& [slot, catId] : Cats().CatPool().Items()) {
            if (catId == Cats().WildCatId()) return slot;
        }
        return -1;
    }
};

TEST_F(WildCatUITest, AWatchedVideoReleasesTheWildCatForFish)
{
    // Created before the panel opens, so that the sound played on opening is caught.
    Harness::HeardSounds sounds;
    const int slot = AddWildCat();
    ASSERT_GT(slot, 0);
    // Worked out before the click, from the price of the waiting cat at this moment, and used for
    // both the label and the payment.
    const double reward = Cats().WaitingCatPrice() * Tables::GlobalParamManager::Instance().Wild_Reward_Rate();
    ASSERT_NE(Harness::OpenPanel<Screens::WildCatUI>(game, UINameCode::WildCatUI,
                                                     [&] { Screens::WildCatUI::Open(slot); }),
              nullptr);
    game.Step(3);
    EXPECT_TRUE(sounds.Heard("wild_cat_1"));
    EXPECT_EQ(Harness::LabelText(game, "WildCatUI/panel/amountRow/fishTMP"),
              "+" + Cat::GoldUtils::ConvertNumAbbreviation(reward));
    const double fish = Harness::Fish();
    const int daily = Harness::TaskCounter(TaskCondTypeEnum::D_WildCat);

    ASSERT_TRUE(game.ClickNode("WildCatUI/panel/videoBtn"));
    EXPECT_EQ(Host::SdkManager::VideoLocation(), "普通-野猫");
    EXPECT_DOUBLE_EQ(Harness::Fish(), fish + reward);
    EXPECT_FALSE(Cats().CatPool().Contains(slot));
    EXPECT_EQ(Cats().Data().WildCatNum, 0);
    EXPECT_EQ(Harness::TaskCounter(TaskCondTypeEnum::D_WildCat), daily + 1);
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::WildCatUI));
}

TEST_F(WildCatUITest, WithoutAWatchedVideoTheWildCatStays)
{
    const int slot = AddWildCat();
    ASSERT_GT(slot, 0);
    ASSERT_NE(Harness::OpenPanel<Screens::WildCatUI>(game, UINameCode::WildCatUI,
                                                     [&] { Screens::WildCatUI::Open(slot); }),
              nullptr);
    const double fish = Harness::Fish();
    // While a video counts as playing, the click cannot start another one, so it ends without a
    // reward. The flag is shared by the whole program and is put back right after the click, or
    // later tests would get no video either.
    Host::SdkManager::SetIsVideoPlaying(true);
    ASSERT_TRUE(game.ClickNode("WildCatUI/panel/videoBtn"));
    Host::SdkManager::SetIsVideoPlaying(false);
    // The panel closes even though nothing was paid; the cat and the fish are what must stay
    // unchanged.
    EXPECT_TRUE(Harness::IsGoneAfterFrame(game, UINameCode::WildCatUI));
    EXPECT_TRUE(Cats().CatPool().Contains(slot));
    EXPECT_DOUBLE_EQ(Harness::Fish(), fish);

    // Closing by the cross leaves it too.
    ASSERT_NE(Harness::OpenPanel<Screens::WildCatUI>(game, UINameCode::WildCatUI,
                                                     [&] { Screens::WildCatUI::Open(slot); }),
              nullptr);
    ASSERT_TRUE(game.ClickNode("WildCatUI/panel/closeBtn"));
    EXPECT_TRUE(Cats().CatPool().Contains(slot));
}

class BuyCatButtonsTest : public BoardPanelsTest {
protected:
    // The base boot comes first, since the UI root that the buttons are mounted under belongs to
    // the running game. The frame at the end lets them fill their labels before a test reads them.
    void SetUp() override
    {
        BoardPanelsTest::SetUp();
        buttons = Screens::BuyCatButtons::Mount(Core::UIManager::UIRoot()->GetChild(1));
        ASSERT_NE(buttons, nullptr);
        game.Step();
    }
    // Writing the amount into the data tells nobody, so the event is sent by hand to make the
    // buttons refresh. Labels can be read straight after this call, without a frame.
    void SetFish(double num)
    {
        Cat::FishManager::Instance().Data().Num = num;
        Cat::FishManager::Instance().NotifyEvent();
    }
    bool Shown(const char* view) { return Harness::IsShown(game, std::string("BuyCatButtons/") + view); }

    Screens::BuyCatButtons* buttons = nullptr;
};

TEST_F(BuyCatButtonsTest, FishEqualToThePriceShowsTheBuyViewAndLessTheVideoView)
{
    const double price = Cats().WaitingCatPrice();
    EXPECT_EQ(buttons->WaitingCatId(), Cats().WaitingCatId());
    // The boundary case: fish equal to the price is enough to buy, so the buy view shows.
    SetFish(price);
    EXPECT_TRUE(Shown("normal"));
    EXPECT_FALSE(Shown("video"));
    EXPECT_EQ(Harness::LabelText(game, "BuyCatButtons/normal/levelBadge/levelTMP"),
              std::to_string(Cats().WaitingCatTd()->Lv));
    EXPECT_EQ(Harness::LabelText(game, "BuyCatButtons/normal/priceTMP"), Cats().WaitingCatPriceText());

    // A quarter of the price fixes both values below. For a price of 100 the player has 25, the
    // label asks for the missing 75 and the bar stands at 0.25.
    SetFish(price / 4);
    EXPECT_FALSE(Shown("normal"));
    EXPECT_TRUE(Shown("video"));
    // The video offer keeps the price in sight, and says what is missing.
    EXPECT_EQ(Harness::LabelText(game, "BuyCatButtons/video/speedTMP"),
              "需" + Cats().WaitingCatPriceText() + " · " + Cats().AutoFishOutputSumPerSecText());
    EXPECT_EQ(Harness::LabelText(game, "BuyCatButtons/video/progressBar/needTMP"),
              "还差" + Cat::GoldUtils::ConvertNumAbbreviation(price - price / 4));
    auto* bar = game.FindNode("BuyCatButtons/video/progressBar")->GetComponent<Engine::UI::ProgressBar>();
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
}

TEST_F(BuyCatButtonsTest, TheBuyViewBuysTheWaitingCatOntoTheBoard)
{
    const double price = Cats().WaitingCatPrice();
    // One fish more than the price, so the remainder of 1 shows that exactly the price was taken.
    SetFish(price + 1);
    const int cats = Cats().CurrentCatInSlot();
    ASSERT_TRUE(game.ClickNode("BuyCatButtons/normal"));
    EXPECT_EQ(Cats().CurrentCatInSlot(), cats + 1);
    EXPECT_DOUBLE_EQ(Harness::Fish(), 1);
    // The next waiting cat's price shows: the purchase raised it or moved on.
    EXPECT_EQ(buttons->WaitingCatId(), Cats().WaitingCatId());
}

TEST_F(BuyCatButtonsTest, TheVideoViewPaysFishForTheNextCat)
{
    // Starting from zero makes the final amount equal to the reward. The video pays fish towards
    // the cat; the cat itself still has to be bought.
    SetFish(0);
    const double reward = Cats().WaitingCatPrice() * Tables::GlobalParamManager::Instance().Cat_Buy_Video_Rate();
    ASSERT_TRUE(game.ClickNode("BuyCatButtons/video"));
    EXPECT_EQ(Host::SdkManager::VideoLocation(), "普通-买猫钱不够");
    EXPECT_DOUBLE_EQ(Harness::Fish(), reward);
}

}  // namespace
