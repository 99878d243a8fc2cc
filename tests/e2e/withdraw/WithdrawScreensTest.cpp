// The withdraw screens on the real game: opened from the money bar with the
// balances and the gears of the tracks, the action button chosen from the
// selected gear, a later gear refused, a used-up special gear masked, the
// confirmation's balance tips, and the history with its payouts, states and
// empty hint.
#include <gtest/gtest.h>

#include "ClientDataManager.h"
#include "GameObject.h"
#include "Resources.h"
#include "Strings.h"
#include "UserManager.h"
#include "WithdrawFixture.h"
#include "harness/HomeHelpers.h"
#include "harness/PanelHelpers.h"
#include "widgets/Text.h"
#include "widgets/Toggle.h"
#include "withdraw/WithdrawHistoryUI.h"
#include "withdraw/WithdrawInfoCell.h"
#include "withdraw/WithdrawInfoUI.h"
#include "withdraw/WithdrawPrepareUI.h"

namespace WithdrawTest {
namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

constexpr const char* WithdrawBtn = "WithdrawInfoUI/actions/withdrawBtn";
constexpr const char* DrawPointVideoBtn = "WithdrawInfoUI/actions/drawPointVideoBtn";
constexpr const char* VipUpgradeBtn = "WithdrawInfoUI/actions/vipUpgradeBtn";

// Boots with these records and opens the withdraw screen from the money bar.
WithdrawInfoUI* OpenFromMoneyBar(Harness::GameHarness& game, const nlohmann::json& currency,
                                 const nlohmann::json& special = nullptr)
{
    // The records have to be in place before the boot, which is when the game picks them up. A
    // null `special` leaves the special track without a record, as for a new player.
    Harness::WriteRecord(game, "ClientCurrency", currency);
    if (!special.is_null()) Harness::WriteRecord(game, "ClientTlbSpecialDraw", special);
    Harness::BootToHome(game);
    // EXPECT is used because gtest's ASSERT macros return without a value and cannot stand in a
    // function that returns a pointer. Callers therefore assert on the returned screen before
    // using it.
    EXPECT_TRUE(game.ClickNode("HomeUI/moneyBar"));
    auto* screen = Harness::WaitForScreen<WithdrawInfoUI>(game, UINameCode::WithdrawInfoUI);
    game.Step(2);
    return screen;
}

// Which of the three action buttons shows.
std::string Action(const Harness::GameHarness& game)
{
    // The names are joined, so two buttons showing at once give a text such as
    // "withdrawdrawPointVideo" that matches no expected value. Comparing with one name thus also
    // checks that the other two are hidden.
    std::string shown;
    if (Harness::IsShown(game, WithdrawBtn)) shown += "withdraw";
    if (Harness::IsShown(game, DrawPointVideoBtn)) shown += "drawPointVideo";
    if (Harness::IsShown(game, VipUpgradeBtn)) shown += "vipUpgrade";
    return shown;
}

bool Masked(const WithdrawInfoCell& cell)
{
    // A cell without a mask node counts as unmasked.
    Engine::GameObject* mask = cell.gameObject()->Find("mask");
    return mask && mask->ActiveSelf();
}

std::string CellLabel(const Engine::Component* cell, std::string_view child)
{
    // A missing cell, node or label gives a marker text instead of a crash. It must differ from
    // the empty string, which is a valid status text for an unknown state.
    Engine::GameObject* node = cell ? cell->gameObject()->Find(child) : nullptr;
    auto* label = node ? node->GetComponent<Engine::UI::Text>() : nullptr;
    return label ? label->text() : "<missing>";
}

class WithdrawScreensTest : public ::testing::Test {
protected:
    // gtest builds a new fixture object for each test, so every test gets a game of its own that
    // has not been booted yet.
    Harness::GameHarness game;
};

TEST_F(WithdrawScreensTest, TheMoneyBarOpensTheScreenWithBalancesGearsAndTheCurrentGearChosen)
{
    WithdrawInfoUI* screen = OpenFromMoneyBar(game, Currency(3117, 12));
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/balance/redPointTxt"), "3117");
    // 10000 red points make one yuan, so 3117 shows as 0.3117; the same rate makes the 0.3 yuan
    // gear cost 3000.
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/balance/moneyTxt"), "约可兑换0.3117元");
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/balance/drawCard/drawPointTxt"), "12");
    // One cell per money gear of the table (201..208 make six), the special cell apart.
    ASSERT_EQ(screen->NormalCells().size(), 6u);
    // The current gear shows its current row, later gears their first row.
    const int shownIds[] = {201, 203, 205, 206, 207, 208};
    // Ids 202 and 204 are absent because a cell can stand for two rows: 201 and 202 share the
    // first cell, 203 and 204 the second, which turns eight rows into six cells.
    for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(screen->NormalCells()[i]->WithdrawId(), shownIds[i]);
    ASSERT_NE(screen->SelectedCell(), nullptr);
    EXPECT_EQ(screen->SelectedCell()->WithdrawId(), 201);
    EXPECT_TRUE(screen->SelectedCell()->Toggle()->isOn());
    EXPECT_TRUE(Harness::IsShown(game, "WithdrawInfoUI/body/gears/normalCells/cell/badge"));
    // Both rows of the first gear are still open, hence two left; the count falls with each
    // withdrawal.
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/gears/normalCells/cell/badge/leftTxt"), "剩余2次");
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/gears/costTxt"), "10");
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/gears/specialCell/extraTxt"), "额外提现次数+1");
    EXPECT_EQ(screen->SpecialCell()->WithdrawId(), 101);
    EXPECT_EQ(Action(game), "withdraw");
}

TEST_F(WithdrawScreensTest, TheActionButtonFollowsTheSelectedGear)
{
    struct Case {
        const char* name;
        float redPoint;
        int drawPoint;
        bool special;
        const char* action;
    };
    // The draw point rows sit on both sides of each price: 10 and 9 for normal gear 201, which
    // costs 10, and 5 and 4 for special gear 101, which costs 5. A comparison off by one would
    // fail here.
    const Case cases[] = {
        {"the current gear, draw points enough", 3000, 10, false, "withdraw"},
        {"the current gear, one draw point short", 3000, 9, false, "drawPointVideo"},
        // The red points are checked by the confirmation screen, not here.
        {"red points short, draw points enough", 10, 10, false, "withdraw"},
        {"the special gear, draw points enough", 3000, 5, true, "withdraw"},
        {"the special gear, draw points short", 3000, 4, true, "drawPointVideo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The balances are laid down before a boot, so each row needs a new game; the fixture's
        // own game stays unused in this test.
        Harness::GameHarness each;
        WithdrawInfoUI* screen = OpenFromMoneyBar(each, Currency(c.redPoint, c.drawPoint));
        ASSERT_NE(screen, nullptr);
        if (c.special) {
            ASSERT_TRUE(each.ClickNode("WithdrawInfoUI/body/gears/specialCell"));
            each.Step(2);
            // Both sides are the same cell object, so this proves the click moved the selection
            // before the button is judged.
            EXPECT_EQ(screen->SelectedCell(), screen->SpecialCell());
        }
        EXPECT_EQ(Action(each), c.action);
    }
}

TEST_F(WithdrawScreensTest, TheDrawPointVideoButtonRaisesTheBalanceUntilWithdrawShows)
{
    WithdrawInfoUI* screen = OpenFromMoneyBar(game, Currency(3000, 8));
    ASSERT_NE(screen, nullptr);
    // Each video adds one draw point: the button still offers a video at 8 and at 9, and changes
    // to withdraw at 10, the price of the first gear.
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(Action(game), "drawPointVideo");
        ASSERT_TRUE(game.ClickNode(DrawPointVideoBtn));
        game.Step(2);
        // The popup has to be gone before the next round, because it is accepting the reward that
        // lets the tracks see the new balance.
        AcceptRewardPopups(game);
    }
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/balance/drawCard/drawPointTxt"), "10");
    EXPECT_EQ(Action(game), "withdraw");
}

TEST_F(WithdrawScreensTest, TheVipVideoRaisesTheBarAndKeepsThePlayersChoice)
{
    WithdrawInfoUI* screen = OpenFromMoneyBar(game, Currency(3000, 10));
    ASSERT_NE(screen, nullptr);
    ASSERT_TRUE(game.ClickNode("WithdrawInfoUI/body/gears/specialCell"));
    game.Step(2);
    ASSERT_EQ(screen->SelectedCell(), screen->SpecialCell());
    ASSERT_TRUE(game.ClickNode("WithdrawInfoUI/body/vipBar/videoBtn"));
    game.Step(3);
    EXPECT_EQ(ClientDataManager::CurrencyManager().VipExp(), 10);
    EXPECT_TRUE(game.Log().Contains("普通-用户vip等级条"));
    // The special cell is chosen beforehand because the screen starts on the first normal cell. If
    // the refresh after the video fell back to that default, these checks would catch it,
    // including the toggle of the first cell and the cost, which would read 10 instead of 5.
    EXPECT_EQ(screen->SelectedCell(), screen->SpecialCell());
    EXPECT_TRUE(screen->SpecialCell()->Toggle()->isOn());
    EXPECT_FALSE(screen->NormalCells()[0]->Toggle()->isOn());
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/gears/costTxt"), "5");
}

TEST_F(WithdrawScreensTest, ALaterGearCanBeChosenButIsRefusedUntilTheOneBeforeIsDone)
{
    WithdrawInfoUI* screen = OpenFromMoneyBar(game, Currency(20000, 100));
    ASSERT_NE(screen, nullptr);
    // Index 1 is the second money gear, whose first row is 203. It can be chosen before the first
    // gear is done; only the submit step turns it down.
    WithdrawInfoCell* later = screen->NormalCells()[1];
    EXPECT_TRUE(later->IsSelectable());
    EXPECT_FALSE(Masked(*later));
    later->Toggle()->Click();
    game.Step();
    EXPECT_EQ(screen->SelectedCell(), later);
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/gears/costTxt"), "50");
    ASSERT_TRUE(game.ClickNode(WithdrawBtn));
    game.Step(3);
    // The 100 draw points cover the 50 shown as the cost, so the refusal is about the order of the
    // gears, and the tip has to say so.
    EXPECT_NE(game.FindText("请先完成前一档提现"), nullptr);
    EXPECT_FALSE(UIManager::IsUIOpen(UINameCode::WithdrawPrepareUI));
}

TEST_F(WithdrawScreensTest, AWithdrawalMovesTheScreenToTheNextGearAndAPassedGearIsMasked)
{
    WithdrawInfoUI* screen = OpenFromMoneyBar(game, Currency(20000, 100));
    ASSERT_NE(screen, nullptr);
    // The two rounds withdraw rows 201 and 202 of the same cell. The badge is read before each
    // withdrawal, so it counts 2 and then 1.
    for (int expectedLeft : {2, 1}) {
        EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/gears/normalCells/cell/badge/leftTxt"),
                  "剩余" + std::to_string(expectedLeft) + "次");
        ASSERT_TRUE(game.ClickNode(WithdrawBtn));
        // The confirm button exists only once the confirmation has opened, so the click has to
        // wait for it.
        ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::WithdrawPrepareUI); }, 30));
        game.Step(2);
        ASSERT_TRUE(game.ClickNode("WithdrawPrepareUI/panel/confirmBtn"));
        game.Step(3);
    }
    // Both rows of gear 1 withdrawn: gear 1 is passed, gear 2 is chosen.
    EXPECT_FALSE(screen->NormalCells()[0]->IsSelectable());
    EXPECT_TRUE(Masked(*screen->NormalCells()[0]));
    EXPECT_EQ(screen->SelectedCell(), screen->NormalCells()[1]);
    EXPECT_TRUE(screen->NormalCells()[1]->Toggle()->isOn());
    // Two withdrawals of 3000 red points each take 20000 down to 14000.
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/balance/redPointTxt"), "14000");
    // Row 201 costs 10 draw points and row 202 costs 20, so 100 ends at 70.
    EXPECT_EQ(Harness::LabelText(game, "WithdrawInfoUI/body/balance/drawCard/drawPointTxt"), "70");
}

TEST_F(WithdrawScreensTest, AUsedUpSpecialGearIsMaskedAndCannotBeChosen)
{
    // VIP 1 allows one special withdrawal a day; today's is taken.
    WithdrawInfoUI* screen = OpenFromMoneyBar(game, Currency(20000, 100),
                                              {{"Progress", 2}, {"LastUpdateTicks", Harness::DefaultStartTicks}});
    // LastUpdateTicks is the harness's start time, so the progress in the record belongs to the
    // day being played and the special withdrawal counts as today's.
    ASSERT_NE(screen, nullptr);
    WithdrawInfoCell* special = screen->SpecialCell();
    EXPECT_EQ(special->WithdrawId(), 102);
    EXPECT_TRUE(Masked(*special));
    EXPECT_FALSE(special->IsSelectable());
    // The click itself is expected to land. That way the next check shows the cell refusing the
    // selection, not a path that found no node.
    EXPECT_TRUE(game.ClickNode("WithdrawInfoUI/body/gears/specialCell"));
    game.Step(2);
    EXPECT_NE(screen->SelectedCell(), special);
    // Chosen anyway (the VIP fell below the gear): the VIP button replaces withdraw.
    screen->SetSelectedCell(special);
    EXPECT_EQ(Action(game), "vipUpgrade");
}

TEST_F(WithdrawScreensTest, TheConfirmationOpensOnlyWhenTheBalancesCoverTheGear)
{
    struct Case {
        const char* name;
        float redPoint;
        int drawPoint;
        ClientWithdrawType type;
        const char* tip;
    };
    // The short rows miss by exactly one: 2999 of 3000 red points and 9 of 10 draw points, while
    // the other balance is enough, so each tip has a single cause. The sign row has ample points
    // and fails only for lack of today's video.
    const Case cases[] = {
        {"red points short", 2999, 100, ClientWithdrawType::Normal, "账户红包币不足"},
        {"draw points short", 3000, 9, ClientWithdrawType::Normal, "账户提现币不足"},
        {"no sign video today", 3000, 100, ClientWithdrawType::Sign, "未达成提现条件"},
        {"both covered", 3000, 10, ClientWithdrawType::Normal, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness::GameHarness each;
        Harness::WriteRecord(each, "ClientCurrency", Currency(c.redPoint, c.drawPoint));
        Harness::BootToHome(each);
        // The confirmation is opened directly, without the track's submit step, so the tips come
        // from this screen's own checks.
        WithdrawPrepareUI::Open(c.type);
        each.Step(3);
        // A null tip marks the row that must open the screen; every other row must keep it closed.
        EXPECT_EQ(UIManager::IsUIOpen(UINameCode::WithdrawPrepareUI), c.tip == nullptr);
        if (c.tip) {
            EXPECT_NE(each.FindText(c.tip), nullptr);
        } else {
            EXPECT_EQ(Harness::LabelText(each, "WithdrawPrepareUI/panel/amountCard/amountTxt"), "0.3");
            // The offline edition says its withdrawals are recorded, not paid.
            EXPECT_EQ(Harness::LabelText(each, "WithdrawPrepareUI/panel/hintTxt"),
                      Engine::Strings::Shown(std::string(WithdrawPrepareUI::OfflineHint)));
        }
    }
    // The log is checked before the LuckyWheel call as well, so the line found afterwards can only
    // come from that call.
    EXPECT_FALSE(game.Log().Contains("td==null"));
    WithdrawPrepareUI::Open(ClientWithdrawType::LuckyWheel);
    EXPECT_TRUE(game.Log().Contains("ZZ[WithdrawPrepareUI]: td==null"));
}

TEST_F(WithdrawScreensTest, TheHistoryIsEmptyAtFirstAndListsEachPayoutAfterwards)
{
    WithdrawInfoUI* screen = OpenFromMoneyBar(game, Currency(20000, 100));
    ASSERT_NE(screen, nullptr);
    // Attached after the boot, which starts the bridge afresh.
    const CountingHost host;
    ASSERT_TRUE(game.ClickNode("WithdrawInfoUI/header/historyBtn"));
    auto* history = Harness::WaitForScreen<WithdrawHistoryUI>(game, UINameCode::WithdrawHistoryUI);
    ASSERT_NE(history, nullptr);
    game.Step(2);
    EXPECT_TRUE(history->IsEmptyHintShown());
    EXPECT_EQ(history->List()->ItemCount(), 0);
    // Opening the history asks the host for the list once. The counting host passes the call on,
    // so the screen still gets its answer from the local host.
    EXPECT_EQ(host.Count("cashOutRecordList"), 1);
    // The history is closed first, so that the later click is a new opening and not the same
    // screen still showing.
    ASSERT_TRUE(game.ClickNode("WithdrawHistoryUI/panel/closeBtn"));
    game.Step(2);

    ASSERT_TRUE(WithdrawThroughPrepare(game, ClientWithdrawType::Normal));
    ASSERT_TRUE(WithdrawThroughPrepare(game, ClientWithdrawType::Normal));
    ASSERT_TRUE(game.ClickNode("WithdrawInfoUI/header/historyBtn"));
    history = Harness::WaitForScreen<WithdrawHistoryUI>(game, UINameCode::WithdrawHistoryUI);
    ASSERT_NE(history, nullptr);
    game.Step(2);
    // The count goes from 1 to 2 although two withdrawals lie in between, so withdrawing does not
    // ask for the list by itself.
    EXPECT_EQ(host.Count("cashOutRecordList"), 2) << "asked again at every opening";
    EXPECT_FALSE(history->IsEmptyHintShown());
    ASSERT_EQ(history->List()->ItemCount(), 2);
    EXPECT_EQ(Harness::LabelText(game, "WithdrawHistoryUI/panel/list/cell/amountTxt"), "提现金额：0.3元");
    // The offline edition's history is a record, not a payout.
    EXPECT_EQ(Harness::LabelText(game, "WithdrawHistoryUI/panel/list/cell/statusTxt"),
              Engine::Strings::Shown(std::string(WithdrawHistoryScrollViewCell::OfflineStatusText)));
    EXPECT_TRUE(Harness::IsShown(game, "WithdrawHistoryUI/panel/offlineTxt"));
    // Only the date is compared, because the time of day moves with the frames that have run.
    EXPECT_EQ(Harness::LabelText(game, "WithdrawHistoryUI/panel/list/cell/dateTxt").substr(0, 10), "2026-12-22");
}

TEST_F(WithdrawScreensTest, AHostsHistoryShowsItsStateTexts)
{
    Harness::BootToHome(game);
    // A host's history: the states are the server's. The bridge's mode is
    // set before a start; switched here only for what the screen shows.
    SdkManager::IsLocalDebug = false;
    // The mode is a static flag shared by all tests. A failed ASSERT returns from the test early,
    // so the flag is put back by a destructor, which runs on that path too; otherwise later tests
    // would run with the host's mode.
    struct LocalAgain {
        ~LocalAgain() { SdkManager::IsLocalDebug = true; }
    } localAgain;
    UIManager::OpenUI(UINameCode::WithdrawHistoryUI);
    auto* history = Harness::WaitForScreen<WithdrawHistoryUI>(game, UINameCode::WithdrawHistoryUI);
    ASSERT_NE(history, nullptr);
    CashOutRecordListApiBean answer;
    // The list is optional and starts out absent, so it has to be created before entries are added
    // through it.
    answer.list.emplace();
    const int states[] = {1, 5, 9};
    for (int state : states) {
        CashOutDetail detail;
        // In hundredths of a yuan: 1250 is shown as 12.5, without a trailing zero.
        detail.cashOutMoney = 1250;
        detail.cashOutStatus = state;
        detail.updateTime = "2026-12-21 08:00:00";
        answer.list->push_back(detail);
    }
    // The answer arrives while the screen is already open, as a host's late reply would, and the
    // open list has to take it up within the next frames.
    UserManager::InitHistoryInfo(answer);
    game.Step(2);
    ASSERT_EQ(history->List()->ItemCount(), 3);
    EXPECT_FALSE(history->IsEmptyHintShown());
    EXPECT_FALSE(Harness::IsShown(game, "WithdrawHistoryUI/panel/offlineTxt"));
    // The texts are compared raw, including the colour tag. State 9 has no text of its own, yet
    // its amount and date must still show.
    const char* texts[] = {"<color=#E05F4A>审批中", "打款成功", ""};
    for (int i = 0; i < 3; ++i) {
        const auto* cell = history->List()->CellAt(i);
        EXPECT_EQ(CellLabel(cell, "statusTxt"), texts[i]) << i;
        EXPECT_EQ(CellLabel(cell, "amountTxt"), "提现金额：12.5元") << i;
        EXPECT_EQ(CellLabel(cell, "dateTxt"), "2026-12-21 08:00:00") << i;
    }
}

TEST(WithdrawHistoryStatusTest, EachStateHasItsTextAndUnknownStatesNone)
{
    // The texts come from the shipped string files.
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    // Clearing after the root is set keeps strings loaded by an earlier test from being the ones
    // compared. This test starts no game, so it has to set up the string files itself.
    Engine::Strings::Clear();
    const struct {
        int status;
        const char* text;
    } cases[] = {{-1, ""},
                 {0, ""},
                 {1, "<color=#E05F4A>审批中"},
                 {2, "审批通过"},
                 {3, "审批驳回"},
                 {4, "<color=#E05F4A>打款中"},
                 {5, "打款成功"},
                 {6, "打款失败"},
                 {7, "<color=#E05F4A>售后处理中"},
                 {8, "售后处理成功"},
                 {9, ""},
                 {42, ""}};
    // States 1 to 8 have texts; -1, 0, 9 and 42 lie around and far outside that range and must
    // give an empty string. The status is added to the message, since a failure in a loop would
    // not otherwise name its row.
    for (const auto& c : cases) EXPECT_EQ(WithdrawHistoryScrollViewCell::StatusText(c.status), c.text) << c.status;
}

}  // namespace
}  // namespace WithdrawTest
