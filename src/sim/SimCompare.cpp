/*
 * Reads two simulation output folders into memory and writes their differences as a markdown
 * report plus overlaid SVG curves. ReadOutput parses each summary and its CSVs, and both folders
 * are read before the output folder is created, so refused input leaves nothing behind. Everything
 * is paired by text: sections by profile name, tables by their first head cell, rows by their
 * first cell, CSV columns by name. Figures stay strings until Side parses them, which lets a
 * difference be printed with the decimals the summary used.
 */
#include "SimCompare.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "SimConfig.h"
#include "SvgPlot.h"

namespace Velkgame::Sim {
namespace {

// One markdown table of a summary: its head row and its rows of cells.
struct Table {
    std::vector<std::string> head;
    std::vector<std::vector<std::string>> rows;
};

// A summary by profile section ("" before the first), its tables in order.
using Summary = std::map<std::string, std::vector<Table>>;

// `last` runs parallel to `names`: ReadCsv refuses a row of another width, so a column index found
// in `names` also fits `last` and each row. With no rows, `last` is empty and must not be indexed.
struct Csv {
    std::vector<std::string> names;
    std::vector<std::vector<double>> rows;  // NaN for "never"
    std::vector<std::string> last;          // the last row as written
};

// `csv` holds only the profiles whose file exists, so test with count() before using operator[],
// which would insert an empty Csv.
struct Output {
    Summary summary;
    std::vector<std::string> profiles;  // in the summary's order
    std::map<std::string, Csv> csv;
};

// The line must start with a bar, which substr drops. The closing bar yields no extra cell,
// because getline finds nothing after it: "| a | b |" gives "a" and "b". A blank inner cell stays
// as "", keeping later cells in their columns.
std::vector<std::string> Cells(const std::string& line)
{
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line.substr(1));
    while (std::getline(in, cell, '|')) {
        const std::size_t a = cell.find_first_not_of(' ');
        const std::size_t b = cell.find_last_not_of(' ');
        cells.push_back(a == std::string::npos ? "" : cell.substr(a, b - a + 1));
    }
    return cells;
}

// The profile's name from a "## name (N player(s))" heading.
std::string SectionName(const std::string& line)
{
    const std::string name = line.substr(3);
    // Searching from the end keeps brackets that belong to the name: "a (b) (2 players)" gives "a
    // (b)".
    const std::size_t paren = name.rfind(" (");
    return paren == std::string::npos ? name : name.substr(0, paren);
}

// True only when the whole text is a number, so "12%" fails. On failure `value` may still have
// been overwritten.
bool ParseNumber(const std::string& text, double& value)
{
    // strtod consumes nothing from an empty text, which the end check below would accept as 0.
    if (text.empty()) return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    return end == text.c_str() + text.size();
}

Csv ReadCsv(const std::filesystem::path& file)
{
    std::ifstream in(file);
    if (!in) throw SimInputError(file.string() + ": cannot be read");
    Csv csv;
    std::string line;
    if (std::getline(in, line)) {
        std::istringstream head(line);
        for (std::string name; std::getline(head, name, ',');) csv.names.push_back(name);
    }
    while (std::getline(in, line)) {
        std::vector<double> row;
        // Cleared for each row, so that after the loop only the final row's text is left.
        csv.last.clear();
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, ',');) {
            double v = 0;
            row.push_back(ParseNumber(cell, v) ? v : std::nan(""));
            csv.last.push_back(cell);
        }
        // A blank line is a row without cells and is refused here as well.
        if (row.size() != csv.names.size()) throw SimInputError(file.string() + ": a row of another width");
        csv.rows.push_back(std::move(row));
    }
    return csv;
}

Output ReadOutput(const std::filesystem::path& dir)
{
    std::ifstream in(dir / "summary.md");
    if (!in) throw SimInputError(dir.string() + " is not the output of a simulation (no summary.md)");
    Output output;
    std::string section;
    bool inTable = false;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("## ", 0) == 0) {
            section = SectionName(line);
            output.profiles.push_back(section);
            // Creates the entry even when no table follows, because RunCompare takes a key in
            // `summary` as proof that the run has this profile.
            output.summary[section];
            inTable = false;
        } else if (line.rfind("|", 0) == 0) {
            std::vector<Table>& tables = output.summary[section];
            // The first bar line after any other kind of line is a head. Two tables therefore need
            // a line between them, or the second one's head is read as a row.
            if (!inTable) {
                tables.push_back({Cells(line), {}});
                inTable = true;
            } else if (line.rfind("|---", 0) != 0) {
                tables.back().rows.push_back(Cells(line));
            }
        } else {
            inTable = false;
        }
    }
    for (const std::string& profile : output.profiles) {
        const std::filesystem::path file = dir / (profile + ".csv");
        if (std::filesystem::exists(file)) output.csv[profile] = ReadCsv(file);
    }
    return output;
}

// "before → after (+difference ↑)", in the figures' own precision.
std::string Side(const std::string& before, const std::string& after)
{
    // Compared as text, so unchanged figures and equal words are shown once, without a difference.
    if (before == after) return before;
    double a = 0;
    double b = 0;
    if (!ParseNumber(before, a) || !ParseNumber(after, b)) return before + " → " + after;
    char diff[48];
    // Exponent form is handled apart because counting characters after the dot would include the
    // exponent: "1.5e+06" would ask for five decimals.
    if (after.find_first_of("eE") != std::string::npos) {
        std::snprintf(diff, sizeof diff, "%+.4g", b - a);
    } else {
        const std::size_t dot = after.find('.');
        // The decimals come from the after figure: "1.50" and "1.75" give "1.50 → 1.75 (+0.25 ↑)",
        // while "7" has no dot and gives none.
        const int decimals = dot == std::string::npos ? 0 : static_cast<int>(after.size() - dot - 1);
        std::snprintf(diff, sizeof diff, "%+.*f", decimals, b - a);
    }
    // The arrow compares the parsed values, so "5.0" against "5.00" shows +0.00 and no arrow.
    return before + " → " + after + " (" + diff + (b > a ? " ↑" : b < a ? " ↓" : "") + ")";
}

// The before table sets the rows and columns. A null `after` means no table matched, and each
// figure is then set against "(absent)".
void WriteTable(std::ostream& out, const Table& before, const Table* after)
{
    out << "\n|";
    for (const std::string& h : before.head) out << " " << h << " |";
    out << "\n|";
    for (std::size_t i = 0; i < before.head.size(); ++i) out << "---|";
    out << "\n";
    for (const auto& row : before.rows) {
        const std::vector<std::string>* other = nullptr;
        if (after) {
            for (const auto& r : after->rows) {
                // No break here, so among rows with the same label the last one is taken.
                if (!r.empty() && !row.empty() && r[0] == row[0]) other = &r;
            }
        }
        out << "|";
        for (std::size_t c = 0; c < row.size(); ++c) {
            const std::string b = other && c < other->size() ? (*other)[c] : "(absent)";
            // The first cell is the row's label, by which the rows were matched, and is written
            // unchanged.
            out << " " << (c == 0 ? row[c] : Side(row[c], b)) << " |";
        }
        out << "\n";
    }
}

// The final figures of both CSVs, the columns named without a band suffix.
void WriteFinal(std::ostream& out, const Csv& before, const Csv& after)
{
    // Also protects the indexing of `last` below, which is empty without rows.
    if (before.rows.empty() || after.rows.empty()) return;
    out << "\n| at the end of the run | before → after |\n|---|---|\n";
    // The first three columns are left out of the table.
    for (std::size_t c = 3; c < before.names.size(); ++c) {
        const std::string& name = before.names[c];
        if (name.size() > 4 && (name.ends_with("_p10") || name.ends_with("_p90"))) continue;
        std::size_t d = 0;
        while (d < after.names.size() && after.names[d] != name) ++d;
        // `d` stops at names.size() when the after run lacks the column. The text from `last` is
        // used instead of the parsed row, so Side sees the original decimals.
        const std::string b = d < after.names.size() ? after.last[d] : "(absent)";
        out << "| " << name << " | " << Side(before.last[c], b) << " |\n";
    }
}

// A column the CSV lacks gives a series without points, so the other run's curve can still be
// drawn.
PlotSeries Curve(const Csv& csv, const std::string& column, std::string name, std::string color)
{
    PlotSeries s{std::move(name), std::move(color), {}, {}, {}, {}};
    std::size_t c = 0;
    while (c < csv.names.size() && csv.names[c] != column) ++c;
    if (c == csv.names.size()) return s;
    for (std::size_t h = 0; h < csv.rows.size(); ++h) {
        // Each row counts as one hour: row 0 lies at 1/24 day and row 23 at exactly day 1. NaN
        // values are passed on as they are.
        s.x.push_back(static_cast<double>(h + 1) / 24);
        s.y.push_back(csv.rows[h][c]);
    }
    return s;
}

void WritePlots(const std::filesystem::path& outDir, const std::string& profile, const Csv& before, const Csv& after)
{
    // This local type hides the function Curve, which is why the calls below are written
    // Sim::Curve.
    struct Curve {
        const char* column;
        const char* what;
        bool logY;
    };
    for (const Curve& c :
         {Curve{"cat_level", "cat level", false}, Curve{"cattery_level", "cattery level", false},
          Curve{"fish_per_sec", "fish per second", true}, Curve{"purchases", "purchases", false},
          Curve{"videos_total", "videos watched, in all", false}, Curve{"yuan_earned", "yuan earned, in all", false},
          Curve{"yuan_withdrawn", "yuan withdrawn, in all", false}}) {
        const Plot plot{profile + ": " + c.what + " (median), before and after",
                        "day",
                        c.what,
                        c.logY,
                        {Sim::Curve(before, c.column, "before", "#1f77b4"),
                         Sim::Curve(after, c.column, "after", "#d62728")}};
        const std::filesystem::path file = outDir / (profile + "-" + c.column + ".svg");
        // Not a SimInputError: RunCompare reports it as a failure to write, with exit code 1.
        if (!WriteSvg(plot, file)) throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace

int RunCompare(const std::filesystem::path& before, const std::filesystem::path& after,
               const std::filesystem::path& outDir, std::ostream& out, std::ostream& err)
{
    Output a;
    Output b;
    try {
        // Input has its own try block because its failures return 2, and those while writing
        // return 1.
        a = ReadOutput(before);
        b = ReadOutput(after);
    } catch (const SimInputError& e) {
        err << "--compare: " << e.what() << "\n";
        return 2;
    }
    try {
        std::filesystem::create_directories(outDir);
        const std::filesystem::path file = outDir / "compare.md";
        std::ofstream md(file);
        md << "# Simulation compared\n\nBefore: " << before.string() << "\nAfter: " << after.string() << "\n";
        for (const std::string& profile : a.profiles) {
            md << "\n## " << profile << "\n";
            if (b.summary.count(profile) == 0) {
                md << "\nOnly in the run before.\n";
                continue;
            }
            const std::vector<Table>& tablesA = a.summary[profile];
            const std::vector<Table>& tablesB = b.summary[profile];
            for (const Table& t : tablesA) {
                const Table* match = nullptr;
                for (const Table& u : tablesB) {
                    // An after table pairs with the before table whose first head cell is the
                    // same, wherever it stands in the section.
                    if (!u.head.empty() && !t.head.empty() && u.head[0] == t.head[0]) match = &u;
                }
                WriteTable(md, t, match);
            }
            // Final figures and plots need both CSVs; with one missing, the section still has its
            // tables.
            if (a.csv.count(profile) != 0 && b.csv.count(profile) != 0) {
                WriteFinal(md, a.csv[profile], b.csv[profile]);
                WritePlots(outDir, profile, a.csv[profile], b.csv[profile]);
            }
        }
        for (const std::string& profile : b.profiles) {
            if (a.summary.count(profile) == 0) md << "\n## " << profile << "\n\nOnly in the run after.\n";
        }
        // Stream errors persist, so this one check covers a failed open as well as each write to
        // the report.
        if (!md.flush()) throw std::runtime_error("cannot write " + file.string());
        out << "comparison written to " << outDir.string() << "\n";
        return 0;
    } catch (const std::exception& e) {
        err << "--compare: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace Velkgame::Sim
