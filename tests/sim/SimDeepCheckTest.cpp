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
// bonus track is finished; the warnings name the rows that are not reached.
TEST_F(SimDeepCheckTest, ADayLeavesTheTopCatsAndEveryTrackUnreached)
{
    const std::string text = Lines(UnreachedInARun(ShippedTables(), 1));
    EXPECT_NE(text.find("TableCat.json: Id 30: Lv: cat level 30 is not reached within 1 day by the built-in active "
                        "player\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(text.find("Id 10: Lv"), std::string::npos) << text;
    EXPECT_EQ(text.find("Id 31:"), std::string::npos) << "special cats are not levels of their own";
    EXPECT_NE(text.find("TableWithdraw.json: the sign track's last gear is not withdrawn"), std::string::npos) << text;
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
