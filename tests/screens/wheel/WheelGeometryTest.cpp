// Where the wheel comes to rest and where the lottery cursor stops, for
// every row of the shipped table and every start: tables of cases over the
// screens' own formulas.
#include <gtest/gtest.h>

#include <cmath>

#include "Resources.h"
#include "StaticState.h"
#include "WheelRows.h"
#include "tablestore/TableManager.h"
#include "wheel/LotteryCursorPath.h"
#include "wheel/LuckyWheelUI.h"

namespace {

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Economy;
using namespace Velkgame::Screens;

float Normalised(float degrees)
{
    const float r = std::fmod(degrees, 360.0f);
    return r < 0 ? r + 360 : r;
}

TEST(WheelGeometryTest, TheRolledRowsSegmentRestsUnderTheTargetForEveryRowAndJitter)
{
    Engine::StaticState::ResetAll();
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    TableManager::LoadTableSync<WheelTableDataItem>();
    const WheelRows::List rows = WheelRows::OfType(WheelRows::LuckyWheelType);
    ASSERT_EQ(rows.size(), 8u);
    for (int k = 0; k < static_cast<int>(rows.size()); ++k) {
        for (int jitter : {-20, -7, 0, 13, 20}) {
            const float rest = LuckyWheelUI::SpinTarget(rows[static_cast<std::size_t>(k)]->Id, jitter);
            EXPECT_FLOAT_EQ(Normalised(LuckyWheelUI::SegmentAngle(k, rest)), Normalised(static_cast<float>(jitter)))
                << "row " << rows[static_cast<std::size_t>(k)]->Id << " in segment " << k << ", jitter " << jitter;
        }
    }
    // Row 3 with no jitter: the second rotation aims at -1170, at rest 270.
    EXPECT_FLOAT_EQ(LuckyWheelUI::SpinTarget(3, 0), -1170);
    EXPECT_FLOAT_EQ(Normalised(LuckyWheelUI::SpinTarget(3, 0)), 270);
    Engine::StaticState::ResetAll();
}

TEST(WheelGeometryTest, TheCursorEndsOnTheRolledCellForEveryStart)
{
    for (int start = 0; start <= 8; ++start) {
        for (int target = 0; target < 8; ++target) {
            for (int speedUp = 4; speedUp <= 7; ++speedUp) {
                for (int race = 16; race <= 23; ++race) {
                    const auto path = BuildLotteryCursorPath(start, target, speedUp, race);
                    ASSERT_FALSE(path.empty());
                    const int moves = static_cast<int>(path.size());
                    const int slow = moves - speedUp - race;
                    EXPECT_EQ(path.back().cursor % 8, target) << "start " << start << " target " << target;
                    EXPECT_GE(slow, 4);
                    EXPECT_LE(slow, 11);
                    EXPECT_GE(moves, 24);
                    EXPECT_LE(moves, 41);
                    for (int i = 0; i < moves; ++i) {
                        EXPECT_EQ(path[static_cast<std::size_t>(i)].cursor, start + i + 1) << "one cell a step";
                    }
                }
            }
        }
    }
}

TEST(WheelGeometryTest, TheCursorSpeedsUpRacesAndSlowsDown)
{
    // Start 8 is cell 0; 4 + 16 steps reach 28 (cell 4): target 4 is reached
    // exactly after the race, so the slow phase runs a full round of 8.
    const auto path = BuildLotteryCursorPath(8, 4, 4, 16);
    ASSERT_EQ(path.size(), 28u);
    const double speedUp[] = {0.30, 0.25, 0.20, 0.15};
    for (int i = 0; i < 4; ++i) EXPECT_NEAR(path[static_cast<std::size_t>(i)].wait, speedUp[i], 1e-9);
    for (int i = 4; i < 20; ++i) EXPECT_NEAR(path[static_cast<std::size_t>(i)].wait, 0.1, 1e-9);
    for (int i = 0; i < 8; ++i) EXPECT_NEAR(path[static_cast<std::size_t>(20 + i)].wait, 0.2 + 0.1 * i, 1e-9);
    EXPECT_EQ(path.back().cursor, 36);
}

}  // namespace
