#include "wheel/LotteryCursorPath.h"

namespace Velkgame::Screens {
namespace {

constexpr int Cells = 8;
// Fewer slow steps than this and the slow-down would look like a stop: a
// full extra round is added.
constexpr int MinSlowSteps = 4;

}  // namespace

std::vector<LotteryCursorStep> BuildLotteryCursorPath(int start, int targetCell, int speedUp, int race)
{
    std::vector<LotteryCursorStep> path;
    int c = start;
    double t = 0.1 + 0.05 * speedUp;
    for (int i = 0; i < speedUp; ++i) {
        path.push_back({++c, t});
        t -= 0.05;
    }
    for (int i = 0; i < race; ++i) path.push_back({++c, 0.1});
    const int k = ((targetCell - c) % Cells + Cells) % Cells;
    const int slow = k >= MinSlowSteps ? k : k + Cells;
    t = 0.1;
    for (int i = 0; i < slow; ++i) {
        t += 0.1;
        path.push_back({++c, t});
    }
    return path;
}

}  // namespace Velkgame::Screens
