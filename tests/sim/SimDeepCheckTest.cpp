#include <gtest/gtest.h>

#include <sstream>

#include "SimDeepCheck.h"
#include "sim/SimFixture.h"

namespace SimTest {
namespace {

using Velkgame::Sim::RunDeepTableCheck;
using Velkgame::Sim::UnreachedInARun;

class SimDeepCheckTest : public SimFixture {};

std::string Lines(const std::vector<Velkgame::Records::TableIssue>& issues)
{
    std::string text;
    for (const auto& issue : issues) text += issue.ToString() + "\n";
    return text;
}

// A single day reaches the middle cat levels, not the top ones, and no
// bonus track is finished; the warnings name the rows that are not reached,
// every gear on its own.
TEST_F(SimDeepCheckTest, ADayLeavesTheTopCatsAndEveryTrackUnreached)
{
    const std::string text = Lines(UnreachedInARun(ShippedTables(), 1));
    EXPECT_NE(text.find("TableCat.json: Id 30: Lv: cat level 30 is not reached within 1 day by the built-in active "
                        "player\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Id 10: Lv"), std::string::npos) << text;
    EXPECT_EQ(text.find("Id 31:"), std::string::npos) << "special cats are not levels of their own";
    EXPECT_NE(text.find("TableWithdraw.json: Id 507: Gear: gear 7 of the sign track is not withdrawn within 1 day by "
                        "the built-in active player\n"),
              std::string::npos)
        << text;
}

// A gear in the middle of a track that needs more task coins than a player
// can earn: the gears before it are withdrawn and not named, it and every
// gear after it are, and the other tracks' reached gears stay unnamed.
TEST_F(SimDeepCheckTest, AnUnreachableMiddleGearIsNamedWithTheGearsBehindIt)
{
    const auto tables = TablesWith("middle", "TableWithdraw.json", [](nlohmann::json& row) {
        if (row["Id"] == 602) row["CashOutCoin"] = 1'000'000;
    });
    std::ostringstream out;
    ASSERT_EQ(RunDeepTableCheck(tables, out), 0) << out.str();
    const std::string text = out.str();
    for (const int id : {602, 603, 604, 605}) {
        const std::string gear = "Id " + std::to_string(id) + ": Gear: gear " + std::to_string(id - 600) +
                                 " of the cash task track is not withdrawn within 30 days";
        EXPECT_NE(text.find(gear), std::string::npos) << gear << "\n" << text;
    }
    // The line of the row, as every finding of the check.
    EXPECT_NE(text.find("warning: TableWithdraw.json:23: Id 602: Gear:"), std::string::npos) << text;
    for (const int id : {101, 501, 507, 601}) {
        EXPECT_EQ(text.find("Id " + std::to_string(id) + ": Gear"), std::string::npos) << id << "\n" << text;
    }
    EXPECT_NE(text.find("tables OK: 11 files"), std::string::npos) << text;
}

TEST_F(SimDeepCheckTest, BrokenTablesGetThePlainChecksFindings)
{
    const auto broken =
        TablesWith("broken", "TableCat.json", [](nlohmann::json& row) { row["GoldPerSecend"] = "many"; });
    std::ostringstream out;
    EXPECT_EQ(RunDeepTableCheck(broken, out), 1);
    EXPECT_NE(out.str().find("GoldPerSecend"), std::string::npos) << out.str();
    EXPECT_EQ(out.str().find("built-in active player"), std::string::npos) << out.str();
}

}  // namespace
}  // namespace SimTest
