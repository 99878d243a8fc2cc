/*
 * Plays short simulations into folders below the test's scratch folder, compares two of those
 * folders and reads back what the comparison wrote. Simulate has to run before Compare, because
 * the comparison takes output folders, not results in memory. One test checks the figures and the
 * plot made from two good runs, the other the exit code and error text when one side holds no run.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "SimCompare.h"
#include "SimRun.h"
#include "sim/SimFixture.h"

namespace SimTest {
namespace {

using Velkgame::Sim::RunCompare;
using Velkgame::Sim::RunSimulation;

class SimCompareTest : public SimFixture {
protected:
    // Returns void because ASSERT_EQ leaves the function with a plain return; a failure here ends
    // this helper, not the test that called it.
    void Simulate(const nlohmann::json& json, const std::string& out)
    {
        std::ostringstream o;
        std::ostringstream e;
        ASSERT_EQ(RunSimulation(Write(out + ".json", json), _dir / out, "", o, e), 0) << e.str();
    }
    int Compare(const std::string& a, const std::string& b)
    {
        std::ostringstream o;
        // Drops the text of an earlier call, so a test that compares twice reads the errors of the
        // latest one.
        _err.str("");
        return RunCompare(_dir / a, _dir / b, _dir / "compared", o, _err);
    }
    std::ostringstream _err;
};

TEST_F(SimCompareTest, ADearerCatShowsFewerPurchasesOnTheAfterSide)
{
    const auto dearer = TablesWith("dearer", "TableCat.json", [](nlohmann::json& row) {
        row["BuyFisrtPrice"] = row["BuyFisrtPrice"].get<double>() * 2;
    });
    Simulate(ShortConfig(), "before");
    Simulate(ShortConfig(dearer), "after");
    ASSERT_EQ(Compare("before", "after"), 0) << _err.str();
    std::ostringstream text;
    text << std::ifstream(_dir / "compared" / "compare.md").rdbuf();
    const std::string md = text.str();
    std::smatch m;
    // The pattern itself demands a fall, by its minus sign and down arrow; the groups are before,
    // after and the size of the drop.
    ASSERT_TRUE(std::regex_search(md, m, std::regex(R"(\| purchases \| (\d+) → (\d+) \(-(\d+) ↓\) \|)"))) << md;
    EXPECT_GT(std::stoi(m[1]), std::stoi(m[2]));
    EXPECT_EQ(std::stoi(m[1]) - std::stoi(m[2]), std::stoi(m[3]));
    // The summary's own tables come across, levels matched by their row.
    EXPECT_NE(md.find("| cat level | hours from the first start |"), std::string::npos) << md;
    EXPECT_NE(md.find("| 1 | 0.0 |"), std::string::npos) << md;
    // The plot overlays both runs.
    std::ostringstream svg;
    svg << std::ifstream(_dir / "compared" / "eager-purchases.svg").rdbuf();
    EXPECT_NE(svg.str().find(">before<"), std::string::npos);
    EXPECT_NE(svg.str().find(">after<"), std::string::npos);
}

TEST_F(SimCompareTest, AFolderThatHoldsNoRunIsRefusedAndNothingIsWritten)
{
    Simulate(ShortConfig(), "run");
    std::filesystem::create_directories(_dir / "empty");
    EXPECT_EQ(Compare("run", "empty"), 2);
    EXPECT_NE(_err.str().find("is not the output of a simulation"), std::string::npos) << _err.str();
    EXPECT_EQ(Compare("absent", "run"), 2);
    EXPECT_FALSE(std::filesystem::exists(_dir / "compared"));
}

}  // namespace
}  // namespace SimTest
