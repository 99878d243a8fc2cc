/*
 * Packs a player's result into one flat run of doubles and rebuilds it. The numbers carry no tags,
 * so both functions must visit the same fields in the same order.
 */
#include "SimMetrics.h"

namespace Velkgame::Sim {

// Layout: hour count, the rows, then each milestone list as its length
// followed by its values.
std::vector<double> Flatten(const PlayerResult& result)
{
    std::vector<double> out;
    out.push_back(static_cast<double>(result.hours.size()));
    for (const HourRow& row : result.hours) out.insert(out.end(), row.begin(), row.end());
    for (const auto* list :
         {&result.catLevelHour, &result.catteryLevelHour, &result.trackDoneDay, &result.gearsWithdrawn}) {
        // An empty list still writes its 0: a result with no hours and four empty lists becomes
        // five zeros.
        out.push_back(static_cast<double>(list->size()));
        out.insert(out.end(), list->begin(), list->end());
    }
    return out;
}

bool Unflatten(const std::vector<double>& numbers, PlayerResult& result)
{
    std::size_t at = 0;
    // Only asks whether n more numbers remain; the reads below move `at` themselves.
    const auto take = [&](std::size_t n) { return at + n <= numbers.size(); };
    if (!take(1)) return false;
    const auto hours = static_cast<std::size_t>(numbers[at++]);
    if (!take(hours * ColumnCount)) return false;
    result.hours.assign(hours, HourRow{});
    for (HourRow& row : result.hours) {
        for (double& value : row) value = numbers[at++];
    }
    for (auto* list : {&result.catLevelHour, &result.catteryLevelHour, &result.trackDoneDay, &result.gearsWithdrawn}) {
        if (!take(1)) return false;
        const auto n = static_cast<std::size_t>(numbers[at++]);
        if (!take(n)) return false;
        list->assign(numbers.begin() + static_cast<std::ptrdiff_t>(at),
                     numbers.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
    }
    // Numbers left over mean a different layout, so they fail too. After false, `result` may
    // already be partly overwritten.
    return at == numbers.size();
}

}  // namespace Velkgame::Sim
