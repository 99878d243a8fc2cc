/*
 * Checks the arithmetic and the files of the simulator's report on made-up results, so no game is
 * played and each expected figure can be worked out by hand. Steady builds a player whose counters
 * grow evenly; the tests pass such players to the percentile, per-day and flattening functions
 * directly, or through WriteReport, whose CSV, SVG and Markdown files are then read back from the
 * scratch folder. The expected strings depend on Steady's numbers, so a change there has to be
 * carried through the tests.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <limits>
#include <sstream>

#include "SimMetrics.h"
#include "SimReport.h"
#include "SvgPlot.h"
#include "sim/SimFixture.h"

namespace SimTest {
namespace {

using namespace Velkgame::Sim;

// Stands for a value never reached. It sorts after every finite number, which puts such players
// last in a percentile.
constexpr double kInf = std::numeric_limits<double>::infinity();

// A file that is missing gives an empty string, not an error, so it shows up as a failed search in
// the test that reads it.
std::string Read(const std::filesystem::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

// A player whose cumulative videos grow by `perHour` an hour for `days` days.
PlayerResult Steady(double perHour, int days)
{
    PlayerResult p;
    for (int h = 0; h < days * 24; ++h) {
        HourRow row{};
        // Row h holds the total at the end of that hour, hence h + 1: at 2 an hour the row with
        // index 23 holds 48.
        row[VideosTotal] = perHour * (h + 1);
        // Half a yuan withdrawn at the end of each day.
        row[YuanWithdrawn] = 0.5 * ((h + 1) / 24);
        // Integer division keeps level 1 for rows 0 to 23 and moves to level 2 at row 24, in step
        // with the hour 24 given for level 2 below.
        row[CatLevel] = 1 + h / 24;
        p.hours.push_back(row);
    }
    // The index is the level and the value the hour it was first reached; -1 means never and also
    // fills the unused index 0.
    p.catLevelHour = {-1, 0, 24};
    p.catteryLevelHour = {-1, 0};
    // The cash task done on day `days`, the others never.
    p.trackDoneDay = {static_cast<double>(days), -1, -1, -1};
    return p;
}

TEST(SimReportMath, PercentilesByNearestRankWithNeverLast)
{
    struct Case {
        std::vector<double> values;
        double p10, p50, p90;
    };
    // The rank is the share times the count, rounded up. For the 11 values, 1.1, 5.5 and 9.9
    // become ranks 2, 6 and 10, which are 1, 5 and 9 in sorted order. The inputs are partly
    // unsorted, so the function has to order them itself.
    const std::vector<Case> cases{
        {{5}, 5, 5, 5},
        {{3, 1, 2}, 1, 2, 3},
        {{10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0}, 1, 5, 9},
        {{1, kInf, kInf}, 1, kInf, kInf},
    };
    for (const Case& c : cases) {
        const Percentiles p = PercentilesOf(c.values);
        // Exact equality also works for infinity, where a check on the difference would compare
        // with NaN.
        EXPECT_EQ(p.p10, c.p10);
        EXPECT_EQ(p.p50, c.p50);
        EXPECT_EQ(p.p90, c.p90);
    }
}

TEST(SimReportMath, PerDayIsTheRiseOfEachWholeDay)
{
    PlayerResult p = Steady(2, 3);
    // 60 rows are two whole days and 12 hours. Each whole day rises by 2 * 24 = 48, and the first
    // day is measured from zero.
    p.hours.resize(60);  // a day cut short is left out
    EXPECT_EQ(PerDay(p, VideosTotal), (std::vector<double>{48, 48}));
}

TEST(SimReportMath, ResultsSurviveFlatteningAndDamageIsRefused)
{
    const PlayerResult p = Steady(1.5, 2);
    PlayerResult back;
    ASSERT_TRUE(Unflatten(Flatten(p), back));
    EXPECT_EQ(back.hours, p.hours);
    EXPECT_EQ(back.catLevelHour, p.catLevelHour);
    EXPECT_EQ(back.catteryLevelHour, p.catteryLevelHour);
    EXPECT_EQ(back.trackDoneDay, p.trackDoneDay);
    // One number too few and one too many must both be refused, so the length has to match exactly
    // what the flattened counts announce.
    std::vector<double> cut = Flatten(p);
    cut.pop_back();
    EXPECT_FALSE(Unflatten(cut, back));
    std::vector<double> longer = Flatten(p);
    longer.push_back(0);
    EXPECT_FALSE(Unflatten(longer, back));
}

TEST(SvgPlotTest, LogScaleLeavesOutPointsAtOrBelowZeroAndEscapesText)
{
    // The y values 0 and -5 have no logarithm, which leaves 10 and 100, at x 2 and 3, to be drawn.
    Plot plot{"fish & <cats>", "day", "fish", true, {{"a", "#000", {1, 2, 3, 4}, {0, 10, 100, -5}, {}, {}}}};
    const std::string svg = RenderSvg(plot);
    EXPECT_NE(svg.find("fish &amp; &lt;cats&gt;"), std::string::npos);
    EXPECT_EQ(svg.find("<cats>"), std::string::npos);
    // Two points drawn, one line from the first to the second.
    const auto d = svg.find("stroke-width=\"2\"");
    ASSERT_NE(d, std::string::npos);
    // Cuts out the series' own path, from the last path start before the stroke width up to it, so
    // that M and L in other paths or in labels are not counted.
    const std::string line = svg.substr(svg.rfind("<path d=\"", d), d - svg.rfind("<path d=\"", d));
    EXPECT_EQ(std::count(line.begin(), line.end(), 'M'), 1);
    EXPECT_EQ(std::count(line.begin(), line.end(), 'L'), 1);
    EXPECT_NE(svg.find(">1e1<"), std::string::npos);
    EXPECT_NE(svg.find(">1e2<"), std::string::npos);
    EXPECT_NE(svg.find("(log scale)"), std::string::npos);
}

class SimReportTest : public SimFixture {};

TEST_F(SimReportTest, FiguresAreRoundedToWhatTheyMean)
{
    SimConfig config;
    config.days = 1;
    config.players = 1;
    config.profiles.resize(1);
    config.profiles[0].name = "one";
    // A first start at hour 0 makes the hours from the first start equal to the hour of the row,
    // so the last row begins with 24, day 1 and 24.0.
    config.profiles[0].firstHour = 0;
    PlayerResult p = Steady(1, 1);
    for (HourRow& row : p.hours) {
        row[Yuan] = 0.0148001;
        row[FishPerSec] = 12.3499;
        row[Fish] = 3.6e20;
        row[Merges] = 41.9999;
    }
    WriteReport(config, {{p}}, _dir);
    const std::string csv = Read(_dir / "one.csv");
    // The leading newline ties the match to the start of a row; a 24 in another column cannot
    // match.
    const std::string row = csv.substr(csv.rfind("\n24,"));
    EXPECT_EQ(row.find("\n24,1,24.0,3.6e+20,"), 0U) << row;
    EXPECT_NE(row.find(",12.3,"), std::string::npos) << row;
    EXPECT_NE(row.find(",0.01,"), std::string::npos) << row;
    EXPECT_NE(row.find(",42,"), std::string::npos) << row;
    // Searches the whole file, so no row may carry the unrounded digits.
    EXPECT_EQ(csv.find("0.0148"), std::string::npos);
    EXPECT_EQ(csv.find("12.34"), std::string::npos);
}

TEST_F(SimReportTest, WritesACsvPerProfileWithBandsForManyPlayersThePlotsAndTheSummary)
{
    SimConfig config;
    config.days = 2;
    config.players = 4;
    config.profiles.resize(2);
    config.profiles[0].name = "crowd";
    config.profiles[1].name = "solo";
    // The outer list runs parallel to config.profiles: three players for crowd, one for solo. The
    // number of players in a list decides whether the report shows bands or single figures.
    ResultsByProfile results{{Steady(1, 2), Steady(2, 2), Steady(3, 2)}, {Steady(4, 2)}};
    WriteReport(config, results, _dir);

    const std::string crowd = Read(_dir / "crowd.csv");
    EXPECT_EQ(crowd.substr(0, crowd.find('\n')).find("hour,day,hours_from_first_start,fish,fish_p10,fish_p90,"), 0U);
    // A header and one row for each of the 48 hours, however many players are folded into a row.
    EXPECT_EQ(std::count(crowd.begin(), crowd.end(), '\n'), 1 + 48);
    const std::string solo = Read(_dir / "solo.csv");
    EXPECT_EQ(solo.find("hour,day,hours_from_first_start,fish,fish_earned,fish_per_sec,"), 0U);
    // The default profile first starts at 8:00: hour 9 ends an hour in.
    EXPECT_NE(solo.find("\n9,1,1.0,"), std::string::npos);
    for (const char* plot : {"best-cat", "fish-per-sec", "videos-per-day", "yuan-per-day", "withdrawn-per-day"}) {
        EXPECT_TRUE(std::filesystem::exists(_dir / ("crowd-" + std::string(plot) + ".svg"))) << plot;
    }
    // Bands read as median, 10th and 90th percentile. With three players the nearest ranks are the
    // second, first and third, so the three figures are the middle, lowest and highest player.
    const std::string summary = Read(_dir / "summary.md");
    EXPECT_NE(summary.find("## crowd (3 player(s))"), std::string::npos);
    // Videos per day of day 1: 24, 48, 72 over the crowd.
    EXPECT_NE(summary.find("| 1 | 48 | 24 | 72 |"), std::string::npos) << summary;
    // Level 2 at hour 24 for everyone: 16 hours after the first start at 8:00.
    EXPECT_NE(summary.find("| 2 | 16.0 | 16.0 | 16.0 |"), std::string::npos) << summary;
    // Half a yuan withdrawn on day 1 by each; the cash task on day 2, the rest never.
    EXPECT_NE(summary.find("| 0.50 | 0.50 | 0.50 |\n"), std::string::npos) << summary;
    // Steady puts the first track's finish on day 2 for a two-day run, and the -1 of the others is
    // printed as never.
    EXPECT_NE(summary.find("| cash task | 2 | 2 | 2 |"), std::string::npos) << summary;
    EXPECT_NE(summary.find("| special draw | never | never | never |"), std::string::npos) << summary;
    // A single player has one column of figures.
    const std::string soloPart = summary.substr(summary.find("## solo"));
    EXPECT_NE(soloPart.find("| cat level | hours from the first start |\n|---|---|\n"), std::string::npos) << soloPart;
    // Four videos an hour make 96 for day 1, and the last figure is the half yuan withdrawn that
    // day.
    EXPECT_NE(soloPart.find("| 1 | 96 | 0.00 | 0.50 |\n"), std::string::npos) << soloPart;
    EXPECT_EQ(soloPart.find("percentile"), std::string::npos) << soloPart;
    // Day 7 and 30 are past the run.
    EXPECT_EQ(summary.find("| 7 |"), std::string::npos);
}

}  // namespace
}  // namespace SimTest
