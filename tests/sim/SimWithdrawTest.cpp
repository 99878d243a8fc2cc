#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>

#include "ClientWithdrawType.h"
#include "LocalWithdrawHistory.h"
#include "SimConfig.h"
#include "SimPlayer.h"
#include "SimTables.h"
#include "sim/SimFixture.h"

namespace SimTest {
namespace {

using namespace Velkgame::Sim;
using Velkgame::Host::LocalWithdrawHistory;
using Velkgame::Records::ClientWithdrawType;

// The bonus tracks and the local withdrawals as the simulated player meets them.
class SimWithdrawTest : public SimFixture {
protected:
    struct Played {
        PlayerResult result;
        // The player's local withdrawal history at the end of each day.
        std::vector<Velkgame::Host::CashOutRecordListApiBean> histories;
    };

    // The short day with ten track videos of each kind a session: more than
    // the day's limit of draw-point videos allows.
    static nlohmann::json Config()
    {
        nlohmann::json json = ShortConfig();
        json["profiles"][0]["trackVideosPerSession"] = 10;
        return json;
    }

    Played Play(const nlohmann::json& json)
    {
        const SimConfig config = LoadSimConfig(Write("sim.json", json));
        const SimTables tables(config.tables);
        Played played;
        // The records of the day's last session are still in the store.
        played.result = SimPlayer(config, tables, config.profiles[0], 0).Run([&played](int) {
            played.histories.push_back(LocalWithdrawHistory::Load());
        });
        return played;
    }

    // The creation time of the first withdrawal of `type`, "YYYY-MM-DD hh:mm:ss".
    static std::optional<std::string> FirstOf(const Played& played, ClientWithdrawType type)
    {
        const auto& list = played.histories.back().list;
        if (!list) return std::nullopt;
        // Newest first.
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            if (it->cashOutType == static_cast<int>(type)) return it->createTime;
        }
        return std::nullopt;
    }
};

TEST_F(SimWithdrawTest, AnActivePlayerWithdrawsOnDayOneAndTheHistoryHoldsIt)
{
    const Played played = Play(Config());
    ASSERT_EQ(played.histories.size(), 1U);
    const auto& history = played.histories[0];
    ASSERT_TRUE(history.list.has_value());
    ASSERT_FALSE(history.list->empty());
    // The yuan column is the history's sum, in hundredths there.
    const HourRow& end = played.result.hours.back();
    EXPECT_GT(end[YuanWithdrawn], 0);
    EXPECT_DOUBLE_EQ(end[YuanWithdrawn] * 100, history.cashOutMoneySucc);
    int sum = 0;
    for (const auto& detail : *history.list) sum += detail.cashOutMoney;
    EXPECT_EQ(sum, history.cashOutMoneySucc);
    // Each gear at most once, and the first gears of the first day's tracks:
    // the special withdrawal's first gear (5 draw points) and the sign's
    // first day. The normal withdrawal's first gear (10 more) waits: the
    // table allows 10 draw-point videos a day.
    std::set<std::int64_t> gears;
    for (const auto& detail : *history.list) EXPECT_TRUE(gears.insert(detail.cashOutSettingId).second);
    EXPECT_TRUE(gears.contains(101));
    EXPECT_FALSE(gears.contains(201));
    EXPECT_TRUE(gears.contains(501));
    // The track videos that paid for them were watched and counted.
    EXPECT_EQ(end[VideosDrawPoint], 10) << "the day's limit, and no video past it";
    EXPECT_GE(end[VideosSign], 1);
    EXPECT_GE(end[VideosCashTask], 3);
    EXPECT_GE(end[VideosTotal], end[VideosDrawPoint] + end[VideosSign] + end[VideosCashTask]);
    // Draw withdrawals spend red points: what was earned is more than is left.
    EXPECT_GT(end[YuanEarned], end[Yuan]);
}

TEST_F(SimWithdrawTest, APlayerWhoDoesNotWithdrawKeepsAnEmptyHistoryAndNoTrackFinishes)
{
    nlohmann::json json = Config();
    json["profiles"][0]["withdraws"] = false;
    const Played played = Play(json);
    const auto& list = played.histories.back().list;
    EXPECT_TRUE(!list || list->empty());
    EXPECT_EQ(played.result.hours.back()[YuanWithdrawn], 0);
    for (const double day : played.result.trackDoneDay) EXPECT_LT(day, 0);
}

TEST_F(SimWithdrawTest, ADoubledDrawPointCostOfTheFirstNormalGearMovesItsWithdrawalLater)
{
    nlohmann::json json = Config();
    json["days"] = 2;
    const std::optional<std::string> shipped = FirstOf(Play(json), ClientWithdrawType::Normal);
    ASSERT_TRUE(shipped.has_value());
    const auto dearer = TablesWith("dearer", "TableWithdraw.json", [](nlohmann::json& row) {
        if (row["Id"] == 201) row["CashOutCoin"] = row["CashOutCoin"].get<int>() * 2;
    });
    json["tables"] = dearer.string();
    const std::optional<std::string> later = FirstOf(Play(json), ClientWithdrawType::Normal);
    // The special draw's cheaper gears take the draw points first, so the
    // dearer gear may not be reached within the two days at all.
    if (later) {
        EXPECT_GT(*later, *shipped);
    }
}

TEST_F(SimWithdrawTest, TheCashTaskFinishesOnTheDayItsLastGearIsWithdrawn)
{
    nlohmann::json json = Config();
    json["days"] = 7;
    const Played played = Play(json);
    const double day = played.result.trackDoneDay[CashTask];
    ASSERT_GE(day, 1);
    // Its last gear is in the history of that day and not of the day before.
    const auto holds605 = [&played](std::size_t index) {
        for (const auto& detail : *played.histories[index].list) {
            if (detail.cashOutSettingId == 605) return true;
        }
        return false;
    };
    const auto index = static_cast<std::size_t>(day) - 1;
    EXPECT_TRUE(holds605(index));
    if (index > 0) {
        EXPECT_FALSE(holds605(index - 1));
    }
}

}  // namespace
}  // namespace SimTest
