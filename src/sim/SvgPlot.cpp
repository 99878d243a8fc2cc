/*
 * Turns a Plot into the text of one SVG image of fixed size. RenderSvg first finds the data
 * ranges, then fixes the mapping from data to pixels, and then writes the grid, labels, series and
 * legend in that order, as later SVG elements cover earlier ones. Drawn decides for both the
 * ranges and the paths which points count, so a point left out of the line does not stretch the
 * axis either. WriteSvg saves the same text to a file.
 */
#include "SvgPlot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <limits>
#include <sstream>

namespace Velkgame::Sim {
namespace {

// The margins leave a plotting area of 550 by 380: 800 - 80 - 170 wide and 480 - 40 - 60 high. The
// wide right margin holds the legend.
constexpr double kWidth = 800;
constexpr double kHeight = 480;
constexpr double kLeft = 80;
constexpr double kRight = 170;
constexpr double kTop = 40;
constexpr double kBottom = 60;

// Works on single characters of the input, so the ampersand of an inserted entity is not escaped a
// second time.
std::string Escape(const std::string& text)
{
    std::string out;
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Four significant digits, used for tick labels and path coordinates alike: 123.456 becomes
// "123.5" and 1234567 becomes "1.235e+06".
std::string Number(double value)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.4g", value);
    return buffer;
}

// The y value as drawn: its log for a log axis; NaN for a point left out.
double Drawn(double y, bool logY)
{
    if (!std::isfinite(y)) return std::numeric_limits<double>::quiet_NaN();
    if (!logY) return y;
    return y > 0 ? std::log10(y) : std::numeric_limits<double>::quiet_NaN();
}

// Starts inverted, with min above max, so a range that received no value can be told from one
// holding a single value. NaN is skipped because Drawn uses it to mark points left out.
struct Range {
    double min = std::numeric_limits<double>::infinity();
    double max = -std::numeric_limits<double>::infinity();
    void Add(double v)
    {
        if (std::isnan(v)) return;
        min = std::min(min, v);
        max = std::max(max, v);
    }
    bool Empty() const { return min > max; }
};

// About five round steps over the range.
std::vector<double> LinearTicks(double min, double max)
{
    // Needs max above min: a zero span would take the logarithm of 0. RenderSvg widens flat ranges
    // before it asks for ticks.
    const double span = max - min;
    const double raw = span / 5;
    const double magnitude = std::pow(10, std::floor(std::log10(raw)));
    double step = magnitude;
    // Takes the first round step not below the raw one. For 0 to 7 the raw step is 1.4 and the
    // magnitude 1, so 2 is chosen and the ticks are 0, 2, 4, 6. The factor 10 serves raw steps
    // between 5 and 10 magnitudes.
    for (const double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * magnitude;
        if (step >= raw) break;
    }
    std::vector<double> ticks;
    // Starts at the first multiple of the step inside the range. The small tolerance keeps the
    // last tick when repeated addition lands just above max.
    for (double t = std::ceil(min / step) * step; t <= max + step * 1e-9; t += step) ticks.push_back(t);
    return ticks;
}

}  // namespace

std::string RenderSvg(const Plot& plot)
{
    Range xs;
    Range ys;
    for (const PlotSeries& s : plot.series) {
        for (const double x : s.x) xs.Add(x);
        // The band values count too, so the dashed lines stay within the frame.
        for (const auto* values : {&s.y, &s.low, &s.high}) {
            for (const double y : *values) ys.Add(Drawn(y, plot.logY));
        }
    }
    // With nothing to draw, a range of 0 to 1 still gives a chart with axes.
    if (xs.Empty()) xs = {0, 1};
    if (ys.Empty()) ys = {0, 1};
    // A log axis covers whole decades: values from 3 to 2000 give exponents 0 to 4. If all values
    // are 100, both ends are 2 and the upper one is raised to 3.
    if (plot.logY) {
        ys.min = std::floor(ys.min);
        ys.max = std::max(std::ceil(ys.max), ys.min + 1);
    } else {
        // A linear axis includes zero even when all values lie far above it, and reaches lower
        // only for negative values.
        ys.min = std::min(ys.min, 0.0);
        if (ys.max <= ys.min) ys.max = ys.min + 1;
    }
    // A single x value would make px divide by zero.
    if (xs.max <= xs.min) xs.max = xs.min + 1;

    const double plotW = kWidth - kLeft - kRight;
    const double plotH = kHeight - kTop - kBottom;
    const auto px = [&](double x) { return kLeft + (x - xs.min) / (xs.max - xs.min) * plotW; };
    // SVG counts y downward, so the smallest value lands at the bottom, 420, and the largest at
    // the top, 40. The argument is a value already passed through Drawn, an exponent on a log
    // axis.
    const auto py = [&](double drawn) { return kTop + plotH - (drawn - ys.min) / (ys.max - ys.min) * plotH; };

    std::ostringstream svg;
    svg << R"(<svg xmlns="http://www.w3.org/2000/svg" width=")" << kWidth << R"(" height=")" << kHeight
        << R"(" font-family="sans-serif" font-size="12">)"
        << "\n";
    svg << R"(<rect width="100%" height="100%" fill="white"/>)"
        << "\n";
    svg << R"(<text x=")" << kWidth / 2 << R"(" y="24" text-anchor="middle" font-size="16">)" << Escape(plot.title)
        << "</text>\n";

    // Grid and ticks.
    std::vector<double> yTicks;
    if (plot.logY) {
        // The ends are whole exponents, so the ticks are the powers of ten, labelled like "1e3".
        for (double e = ys.min; e <= ys.max; e += 1) yTicks.push_back(e);
    } else {
        yTicks = LinearTicks(ys.min, ys.max);
    }
    for (const double t : yTicks) {
        const double y = py(t);
        svg << R"(<line x1=")" << kLeft << R"(" x2=")" << kLeft + plotW << R"(" y1=")" << y << R"(" y2=")" << y
            << R"(" stroke="#e5e5e5"/>)"
            << "\n";
        svg << R"(<text x=")" << kLeft - 6 << R"(" y=")" << y + 4 << R"(" text-anchor="end">)"
            << (plot.logY ? "1e" + Number(t) : Number(t)) << "</text>\n";
    }
    for (const double t : LinearTicks(xs.min, xs.max)) {
        const double x = px(t);
        svg << R"(<line x1=")" << x << R"(" x2=")" << x << R"(" y1=")" << kTop << R"(" y2=")" << kTop + plotH
            << R"(" stroke="#f0f0f0"/>)"
            << "\n";
        svg << R"(<text x=")" << x << R"(" y=")" << kTop + plotH + 18 << R"(" text-anchor="middle">)" << Number(t)
            << "</text>\n";
    }
    svg << R"(<rect x=")" << kLeft << R"(" y=")" << kTop << R"(" width=")" << plotW << R"(" height=")" << plotH
        << R"(" fill="none" stroke="#333"/>)"
        << "\n";
    svg << R"(<text x=")" << kLeft + plotW / 2 << R"(" y=")" << kHeight - 16 << R"(" text-anchor="middle">)"
        << Escape(plot.xLabel) << "</text>\n";
    svg << "<text transform=\"translate(18," << kTop + plotH / 2 << ") rotate(-90)\" text-anchor=\"middle\">"
        << Escape(plot.yLabel + (plot.logY ? " (log scale)" : "")) << "</text>\n";

    // A path of the points that can be drawn; a gap breaks the line.
    const auto path = [&](const std::vector<double>& x, const std::vector<double>& y) {
        std::string d;
        // False means that the next point starts a new piece with M instead of continuing with L.
        // For y values 5, NaN, 7, 8 the path is M, M, L, with nothing drawn across the gap.
        bool pen = false;
        for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
            const double drawn = Drawn(y[i], plot.logY);
            if (std::isnan(drawn)) {
                pen = false;
                continue;
            }
            d += (pen ? " L" : " M") + Number(px(x[i])) + "," + Number(py(drawn));
            pen = true;
        }
        return d;
    };
    for (std::size_t k = 0; k < plot.series.size(); ++k) {
        const PlotSeries& s = plot.series[k];
        // The band goes first, so the series' own line is painted over it.
        for (const auto* band : {&s.low, &s.high}) {
            if (band->empty()) continue;
            svg << R"(<path d=")" << path(s.x, *band) << R"(" fill="none" stroke=")" << s.color
                << R"(" stroke-opacity="0.45" stroke-dasharray="4 3"/>)"
                << "\n";
        }
        svg << R"(<path d=")" << path(s.x, s.y) << R"(" fill="none" stroke=")" << s.color << R"(" stroke-width="2"/>)"
            << "\n";
        // Legend rows are 20 apart from y = 50, so the third series sits at 90.
        const double ly = kTop + 10 + static_cast<double>(k) * 20;
        svg << R"(<line x1=")" << kWidth - kRight + 12 << R"(" x2=")" << kWidth - kRight + 36 << R"(" y1=")" << ly
            << R"(" y2=")" << ly << R"(" stroke=")" << s.color << R"(" stroke-width="2"/>)"
            << "\n";
        svg << R"(<text x=")" << kWidth - kRight + 42 << R"(" y=")" << ly + 4 << R"(">)" << Escape(s.name)
            << "</text>\n";
    }
    svg << "</svg>\n";
    return svg.str();
}

bool WriteSvg(const Plot& plot, const std::filesystem::path& file)
{
    std::ofstream out(file);
    out << RenderSvg(plot);
    // The flush forces the buffered text out before the state is read; a file that could not be
    // opened also gives false.
    return static_cast<bool>(out.flush());
}

}  // namespace Velkgame::Sim
