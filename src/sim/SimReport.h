// What a simulation writes for the designer: per profile a CSV with one
// row per simulated hour (the median player, and the 10th and 90th
// percentiles when there are several players), the SVG plots of the main
// curves, and one summary.md over all profiles: hours from the first start
// to each cattery and cat level, the day each bonus track was finished,
// videos, yuan earned and yuan withdrawn for days 1, 7 and 30, and how much
// of the play time is waiting. Figures are rounded to what they mean; one
// player gets one column.
#pragma once

#include <filesystem>
#include <vector>

#include "SimConfig.h"
#include "SimMetrics.h"
#include "SimRun.h"

namespace Velkgame::Sim {

struct Percentiles {
    double p10 = 0;
    double p50 = 0;
    double p90 = 0;
};
// Nearest-rank percentiles; infinity stands for "never" and sorts last.
Percentiles PercentilesOf(std::vector<double> values);

// Per player, the rise of a cumulative column during each day (day 1 first).
std::vector<double> PerDay(const PlayerResult& result, Column column);

// Writes every file; std::runtime_error when one cannot be written.
void WriteReport(const SimConfig& config, const ResultsByProfile& results, const std::filesystem::path& outDir);

}  // namespace Velkgame::Sim
