// The rank screen on the real game: the level board and the money board in
// the podium and the list, the player's row, the portrait rules of local
// mode, and a board shorter than the podium.
#include <gtest/gtest.h>

#include <string>

#include "FakeRankNameTableDataItem.h"
#include "GameObject.h"
#include "RankManager.h"
#include "events/PortraitEvents.h"
#include "harness/HomeHelpers.h"
#include "rank/RankItem.h"
#include "rank/RankUI.h"
#include "tablestore/TableManager.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

class RankScreenTest : public ::testing::Test {
protected:
    void SetUp() override { Harness::BootToHome(_game); }

    RankUI* Open()
    {
        UIManager::OpenUI(UINameCode::RankUI);
        RankUI* ui = Harness::WaitForScreen<RankUI>(_game, UINameCode::RankUI);
        // The rows are shown when the screen first becomes active.
        _game.Step();
        return ui;
    }

    std::string Label(const std::string& path) const
    {
        Engine::GameObject* node = _game.FindNode(path);
        auto* text = node ? node->GetComponent<Engine::UI::Text>() : nullptr;
        return text ? text->text() : "<missing>";
    }

    bool Shown(const std::string& path) const
    {
        Engine::GameObject* node = _game.FindNode(path);
        return node && node->ActiveInHierarchy();
    }

    Harness::GameHarness _game;
};

TEST_F(RankScreenTest, LevelBoardThenMoneyBoardInPodiumAndList)
{
    RankUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    const FakeRankStoData& data = RankManager::Instance().FakeStoData();
    ASSERT_GE(data.FakeLevelList.size(), 4u);
    EXPECT_EQ(Label("RankUI/panel/podium/first/nameTxt"), data.FakeLevelList[0].Name);
    EXPECT_EQ(Label("RankUI/panel/podium/first/valueTxt"), std::to_string(data.FakeLevelList[0].Level));
    EXPECT_EQ(Label("RankUI/panel/podium/second/rankTxt"), "2");
    EXPECT_EQ(Label("RankUI/panel/podium/third/nameTxt"), data.FakeLevelList[2].Name);
    ASSERT_EQ(ui->Others().size(), data.FakeLevelList.size() - 3);
    EXPECT_EQ(ui->Others().front().Rank, "4");
    EXPECT_EQ(Label("RankUI/panel/self/nameTxt"), "我");
    EXPECT_EQ(Label("RankUI/panel/self/valueTxt"), "???");
    EXPECT_EQ(Label("RankUI/panel/self/rankTxt"), "???");

    ASSERT_TRUE(_game.ClickNode("RankUI/panel/tabs/withdrawTab"));
    EXPECT_EQ(ui->RankType(), RankUI::RankDisplayType::Withdraw);
    const auto& money = data.FakeMoneyList;
    EXPECT_EQ(Label("RankUI/panel/podium/first/nameTxt"), money[0].Name);
    // Yuan with two decimals, and the unit said.
    const std::string unit = "元";
    const auto yuan = [&unit](const std::string& shown) {
        EXPECT_TRUE(shown.ends_with(unit)) << shown;
        const std::string number = shown.substr(0, shown.size() - unit.size());
        EXPECT_EQ(number[number.size() - 3], '.') << shown << ": two decimals";
    };
    yuan(Label("RankUI/panel/podium/first/valueTxt"));
    auto* list = _game.FindNode("RankUI/panel/list")->GetComponent<RankScrollView>();
    ASSERT_NE(list, nullptr);
    RankScrollViewCell* cell = list->CellAt(0);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->Data().Name, money[3].Name);
    yuan(cell->Data().Value);
    // Fake rows have no portrait: the image hides and nothing is fetched.
    EXPECT_FALSE(cell->gameObject()->Find("portrait")->ActiveSelf());
    // In local mode the player has no portrait: the kit keeps the layout's picture.
    EXPECT_TRUE(Shown("RankUI/panel/self/myPortrait"));

    ASSERT_TRUE(_game.ClickNode("RankUI/panel/tabs/missionTab"));
    EXPECT_EQ(Label("RankUI/panel/podium/first/valueTxt"), std::to_string(data.FakeLevelList[0].Level));
    ASSERT_TRUE(_game.ClickNode("RankUI/panel/closeBtn"));
    _game.Step(2);
    EXPECT_EQ(UIManager::GetUI(UINameCode::RankUI), nullptr);
}

TEST_F(RankScreenTest, ABoardOfTwoLeavesTheThirdPlaceBlank)
{
    FakeRankNameTableDataItem a, b;
    a.Id = 1, a.Name = "甲", a.Money = {9, 9}, a.Level = {5, 6};
    b.Id = 2, b.Name = "乙", b.Money = {3, 3}, b.Level = {2, 3};
    TableManager::CacheTable<FakeRankNameTableDataItem>({a, b});
    RankManager::Instance().RegenerateFakeRankList();
    RankUI* ui = Open();
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(Label("RankUI/panel/podium/first/nameTxt"), "甲");
    EXPECT_EQ(Label("RankUI/panel/podium/second/valueTxt"), "2");
    EXPECT_EQ(Label("RankUI/panel/podium/third/nameTxt"), "");
    EXPECT_EQ(Label("RankUI/panel/podium/third/rankTxt"), "");
    EXPECT_TRUE(ui->Others().empty());
    EXPECT_FALSE(_game.Log().Contains("is null"));
}

// The podium rows, the list's cells and the portrait kit listen for
// portraits; once the closed screen is freed a portrait reaches none of
// them (ASan reports a freed one that is still called), and the screen
// opens again with its board.
TEST_F(RankScreenTest, AClosedScreensRowsHearNoMorePortraits)
{
    ASSERT_NE(Open(), nullptr);
    const std::string first = Label("RankUI/panel/podium/first/nameTxt");
    ASSERT_TRUE(_game.ClickNode("RankUI/panel/closeBtn"));
    _game.Step(2);
    ASSERT_EQ(UIManager::GetUI(UINameCode::RankUI), nullptr);

    PortraitDownloadedEvent::NotifyEvent("https://portraits.example/a.png");

    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(Label("RankUI/panel/podium/first/nameTxt"), first);
}

}  // namespace

namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

TEST(RankBoardDaysTest, ANewDayRegeneratesTheBoardsOnceAndASecondLoadTheSameDayKeepsThem)
{
    const Harness::KeptDataDir dir;
    std::string first;
    {
        Harness::GameHarness morning(dir.At(Engine::ToTicks({2026, 12, 22, 9, 0, 0})));
        Harness::BootToHome(morning);
        first = *morning.ReadRecord("FakeRank");
        EXPECT_EQ(nlohmann::json::parse(first)["FakeLevelList"].size(), 50u) << "the name table has 60 rows";
        // Stamped at the first load (the clock runs on during the boot's frames).
        const auto stamp = nlohmann::json::parse(first)["LastUpdateTicks"].get<std::int64_t>();
        EXPECT_GE(stamp, Engine::ToTicks({2026, 12, 22, 9, 0, 0}));
        EXPECT_LT(stamp, Engine::ToTicks({2026, 12, 22, 9, 1, 0}));
    }
    {
        Harness::GameHarness evening(dir.At(Engine::ToTicks({2026, 12, 22, 21, 0, 0})));
        Harness::BootToHome(evening);
        const std::string kept = *evening.ReadRecord("FakeRank");
        EXPECT_TRUE(kept == first) << "a second load the same day keeps the boards and their stamp";
    }
    Harness::GameHarness nextDay(dir.At(Engine::ToTicks({2026, 12, 23, 9, 0, 0})));
    Harness::BootToHome(nextDay);
    const std::string regenerated = *nextDay.ReadRecord("FakeRank");
    EXPECT_TRUE(regenerated != first);
    // Midnight while the game runs regenerates them once more, and the open screen shows it.
    UIManager::OpenUI(UINameCode::RankUI);
    ASSERT_NE(Harness::WaitForScreen<RankUI>(nextDay, UINameCode::RankUI), nullptr);
    nextDay.Clock().Set(Engine::ToTicks({2026, 12, 24, 0, 0, 1}));
    Harness::StepSeconds(nextDay, 1.5);
    const auto after = nlohmann::json::parse(*nextDay.ReadRecord("FakeRank"));
    EXPECT_TRUE(after.dump() != regenerated);
    auto* name = nextDay.FindNode("RankUI/panel/podium/first/nameTxt")->GetComponent<Engine::UI::Text>();
    EXPECT_EQ(name->text(), after["FakeLevelList"][0]["Name"].get<std::string>());
}

}  // namespace
