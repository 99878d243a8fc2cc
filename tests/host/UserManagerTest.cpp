// Account data: the defaults, a user-info answer with its events, the
// withdraw gears installed as the withdraw table, the coin updates, and the
// records' user id changing between the switch hooks.
#include <string>
#include <vector>

#include "HostFixture.h"
#include "UserManager.h"
#include "WithdrawGears.h"
#include "storage/CurrentUser.h"
#include "storage/RecordOwners.h"
#include "tablestore/TableManager.h"

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Host;

namespace {

using UserManagerTest = HostTest::HostFixture;

// The money is given in hundredths: 30 becomes 0.3 in cashOutMoneyDouble. The node matters only
// for types other than 2, since gears of type 2 get their number from the amounts.
WithdrawConfDTO Gear(int id, int type, int money, int node = 0)
{
    WithdrawConfDTO gear;
    gear.id = id;
    gear.cashOutType = type;
    gear.cashOutMoney = money;
    gear.cashOutTypeNode = node;
    gear.cashOutMoneyDouble = static_cast<float>(money) / 100.0f;
    return gear;
}

// The cash_out_coin entry carries two different numbers, 7 and 9, so a test can tell which one is
// read: DrawVideoPoint gives 7. There is no gear list, so a test that needs one adds it.
GetUserInfoApiBean Account(std::string userId)
{
    GetUserInfoApiBean info;
    // The user part is optional and empty at first; emplace creates it and returns the reference
    // that is filled below.
    UserInfoDTO& user = info.userInfo.emplace();
    user.userId = std::move(userId);
    user.account = "name";
    user.headImgUrl = "";
    user.userSignContinuityDays = 4;
    info.userCoinInfo = std::vector<UserCoinInfoDTO>{{1, "", "cash_out_coin", "", 7, 9},
                                                     {2, "", "sign_in_coin", "", 2, 2},
                                                     {3, "", "real_money_task_coin", "", 5, 5}};
    return info;
}

TEST_F(UserManagerTest, WithoutAccountDataTheDefaultsHold)
{
    EXPECT_EQ(UserManager::UserID(), "user1");
    EXPECT_EQ(UserManager::UserName(), "用户1");
    EXPECT_EQ(UserManager::UserPortraitUrl(), "");
    EXPECT_EQ(UserManager::UserPortrait(), nullptr);
    EXPECT_EQ(UserManager::ServerSignProgress(), 0);
    // -1 stands for a coin the account data does not hold, which keeps it apart from a real amount
    // of 0.
    EXPECT_EQ(UserManager::DrawVideoPoint(), -1);
    EXPECT_EQ(UserManager::SignVideoPoint(), -1);
    EXPECT_EQ(UserManager::CashTaskVideoPoint(), -1);
    EXPECT_EQ(UserManager::HistoryWithdrwawList(), nullptr);
}

TEST_F(UserManagerTest, AnAnswerFillsTheAccountAndAnnouncesGearsThenEachCoinInOrder)
{
    HostTest::EventRecorder<UserManager::ServerWithdrawConfigRespEvent> gears;
    HostTest::EventRecorder<UserManager::ServerVideoCoinRespEvent> coins;
    GetUserInfoApiBean info = Account("u1");
    UserManager::InitUserInfo(&info);
    EXPECT_EQ(UserManager::UserID(), "u1");
    EXPECT_EQ(UserManager::ServerSignProgress(), 4);
    EXPECT_EQ(UserManager::DrawVideoPoint(), 7);
    EXPECT_EQ(UserManager::SignVideoPoint(), 2);
    EXPECT_EQ(UserManager::CashTaskVideoPoint(), 5);
    // Listeners are told about the gears even if none came, so they must not take the event as
    // proof of a changed table.
    EXPECT_EQ(gears.Count(), 1) << "published also without a gear list";
    EXPECT_EQ(coins.Payloads(), (std::vector<std::string>{"cash_out_coin", "sign_in_coin", "real_money_task_coin"}));
    EXPECT_TRUE(_log->Contains("ParseWithdrawDict; s_info.cashOutSettingList==null"));
    EXPECT_TRUE(TableManager::GetTableItem<WithdrawTableDataItem>(203)) << "the table keeps its rows";

    UserManager::ClearUserData();
    EXPECT_EQ(UserManager::UserID(), "user1");
    EXPECT_EQ(UserManager::DrawVideoPoint(), -1);
}

TEST_F(UserManagerTest, TheRecordsUserIdChangesBetweenTheFlushAndTheReload)
{
    // A loaded record owner writing down under which id each step runs.
    struct RecordedSteps final : RecordOwner {
        // The steps are written to the test's own vector through a reference, so that vector is
        // declared before the owner and outlives it.
        explicit RecordedSteps(std::vector<std::string>& steps) : seen(steps) {}
        void Load() override { seen.push_back("load " + CurrentUser::Id()); }
        void Save() override { seen.push_back("flush " + CurrentUser::Id()); }
        void Reload() override { seen.push_back("reload " + CurrentUser::Id()); }
        bool IsLoaded() const override { return loaded; }
        std::vector<std::string>& seen;
        // While this is false a change of user moves only the id; neither the flush nor the reload
        // runs.
        bool loaded = false;
    };
    std::vector<std::string> seen;
    RecordedSteps records(seen);
    RecordOwners::Register(RecordOwners::Stage::AfterTables, records);
    UserManager::SetServerUserId("u3");  // nothing loaded yet: nothing to carry
    EXPECT_EQ(CurrentUser::Id(), "u3");
    EXPECT_TRUE(seen.empty());
    // Back to "user1" while nothing is loaded, so this step leaves no trace either and the
    // recorded list starts with the switch to "u2".
    UserManager::ClearUserData();
    records.loaded = true;
    UserManager::SetServerUserId("u2");
    EXPECT_EQ(CurrentUser::Id(), "u2");
    UserManager::SetServerUserId("u2");  // the same user: nothing to switch
    GetUserInfoApiBean noId = Account("");
    UserManager::InitUserInfo(&noId);  // refused: the id stays
    EXPECT_EQ(CurrentUser::Id(), "u2");
    UserManager::ClearUserData();
    EXPECT_EQ(CurrentUser::Id(), "user1");
    // The switch to "u2" flushes under "user1" and reloads under "u2"; clearing the data flushes
    // under "u2" and reloads under "user1". Were the id changed before the flush, one user's
    // progress would be written into the other's records. The repeated "u2" and the empty id add
    // nothing.
    EXPECT_EQ(seen, (std::vector<std::string>{"flush user1", "reload u2", "flush u2", "reload user1"}));
}

TEST_F(UserManagerTest, NormalGearsAreNumberedByAmountAndOtherTypesKeepTheirNode)
{
    // A gear of type 2 takes the next number when its amount differs from that of the type 2 gear
    // before it, counting from number 0 at amount 0. So 30, 30, 100 gives 1, 1, 2, and a first
    // amount of 0 stays at 0. The list is not sorted and earlier amounts are not looked up: 30,
    // 100, 30 gives 1, 2, 3. The gear of type 1 keeps its node 4.
    const struct {
        std::vector<WithdrawConfDTO> gears;
        std::vector<int> expected;
    } cases[] = {
        {{Gear(1, 2, 30), Gear(2, 2, 30), Gear(3, 1, 50, 4), Gear(4, 2, 100)}, {1, 1, 4, 2}},
        {{Gear(1, 2, 30), Gear(2, 2, 30), Gear(3, 2, 100), Gear(4, 2, 500), Gear(5, 2, 500)}, {1, 1, 2, 3, 3}},
        {{Gear(1, 2, 0), Gear(2, 2, 10)}, {0, 1}},
        {{Gear(1, 2, 30), Gear(2, 2, 100), Gear(3, 2, 30)}, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        std::vector<int> numbered;
        for (const auto& row : BuildWithdrawRows(c.gears)) numbered.push_back(row.Gear);
        EXPECT_EQ(numbered, c.expected);
    }
}

TEST_F(UserManagerTest, TheServerGearsReplaceTheWithdrawTable)
{
    GetUserInfoApiBean info = Account("u1");
    WithdrawConfDTO gear = Gear(77, 2, 30);
    gear.cashOutTypeName = "普通提现";
    gear.cashOutCoin = 15;
    gear.statusDesc = "ok";
    info.cashOutSettingList = std::vector<WithdrawConfDTO>{gear};
    UserManager::InitUserInfo(&info);
    // Row 203 belongs to the table in place before the answer; its absence shows that the server's
    // gears replace the rows and are not merged into them.
    EXPECT_EQ(TableManager::GetTableItem<WithdrawTableDataItem>(203), nullptr);
    auto row = TableManager::GetTableItem<WithdrawTableDataItem>(77);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->CashOutCoin, 15);
    EXPECT_FLOAT_EQ(row->CashOutMoneyDouble, 0.3f);
    EXPECT_EQ(row->CashOutTypeName, "普通提现");
    // The gear was built with node 0, so the 1 comes from the numbering by amount.
    EXPECT_EQ(row->Gear, 1);
}

TEST_F(UserManagerTest, RepeatedGearIdsLeaveTheTableAsItWasAndStillAnnounce)
{
    HostTest::EventRecorder<UserManager::ServerWithdrawConfigRespEvent> gears;
    GetUserInfoApiBean info = Account("u1");
    // Two gears share id 5. The list is refused as a whole: not even the first of them gets in,
    // and the old row 203 stays.
    info.cashOutSettingList = std::vector<WithdrawConfDTO>{Gear(5, 2, 30), Gear(5, 2, 40)};
    UserManager::InitUserInfo(&info);
    EXPECT_TRUE(TableManager::GetTableItem<WithdrawTableDataItem>(203));
    EXPECT_EQ(TableManager::GetTableItem<WithdrawTableDataItem>(5), nullptr);
    EXPECT_EQ(gears.Count(), 1);
    EXPECT_TRUE(_log->Contains("ParseWithdrawDict; gears refused"));
}

TEST_F(UserManagerTest, CoinUpdatesOfUnknownTypesAreLoggedAndIgnored)
{
    HostTest::EventRecorder<UserManager::ServerVideoCoinRespEvent> coins;
    // The type is valid elsewhere but unknown here, because no account data has arrived: a coin is
    // known only if the account's list holds it.
    UserManager::UpdateSeverVideoCoin("cash_out_coin", 3);
    EXPECT_TRUE(_log->Contains("UpdateSeverVideoCoin; unknown coinType = cash_out_coin"));
    GetUserInfoApiBean info = Account("u1");
    info.userCoinInfo = std::vector<UserCoinInfoDTO>{{1, "", "sign_in_coin", "", 2, 2}};
    UserManager::InitUserInfo(&info);
    UserManager::UpdateSeverVideoCoin("cash_out_coin", 3);
    // The account now lists only sign_in_coin, so the update was dropped and no cash_out_coin
    // entry was created for it.
    EXPECT_EQ(UserManager::DrawVideoPoint(), -1);
    UserManager::UpdateSeverVideoCoin("sign_in_coin", 6);
    EXPECT_EQ(UserManager::SignVideoPoint(), 6);
    // One event comes from InitUserInfo and one from the update to 6; the two ignored updates
    // announce nothing.
    EXPECT_EQ(coins.Payloads(), (std::vector<std::string>{"sign_in_coin", "sign_in_coin"}));
}

}  // namespace
