// Line charts as SVG text, written by the game's own code so a designer
// needs no plotting package: one or more series over a shared x axis, a
// linear or log-10 y axis, ticks, labels and a legend. A band (the 10th to
// 90th percentile) can be drawn under a series.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Velkgame::Sim {

struct PlotSeries {
    std::string name;
    std::string color;  // an SVG colour, "#d9534f"
    std::vector<double> x;
    std::vector<double> y;
    // Optional band around the line, as long as y (empty: none).
    std::vector<double> low;
    std::vector<double> high;
};

struct Plot {
    std::string title;
    std::string xLabel;
    std::string yLabel;
    // Points at or below 0 are left out on a log scale.
    bool logY = false;
    std::vector<PlotSeries> series;
};

std::string RenderSvg(const Plot& plot);
// false when the file cannot be written.
bool WriteSvg(const Plot& plot, const std::filesystem::path& file);

}  // namespace Velkgame::Sim
