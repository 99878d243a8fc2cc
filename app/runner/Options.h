// The command line of the catmerge executable.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace App {

// A screen size in pixels.
struct ScreenSize {
    int width = 0;
    int height = 0;
};
// The headless screen's size when no --size is given.
inline constexpr ScreenSize DefaultSize{720, 1280};

struct Options {
    std::string dataDir;       // empty: the platform's per-user folder
    std::string resourcesDir;  // empty: the built-in default
    std::optional<std::uint64_t> seed;
    bool headless = false;
    bool verbose = false;      // debug log lines in a release build too
    int frames = -1;           // -1: run until the window closes
    std::string screenshot;    // PNG written after the frames
    std::string inputScript;   // pointer input replayed through the real input path
    std::string hostMessages;  // inbound host messages delivered between frames
    std::string openScreen;    // a screen opened once the home screen is up
    std::string language;      // the language shown, over the player's and the system's
    bool largeText = false;    // texts a quarter larger
    std::string checkTables;   // validate the tables of this folder and exit
    std::string simulate;      // run the economy simulation of this file and exit
    std::string outDir;        // where the simulation writes its results
    std::string exportSave;    // write the current user's records to this archive and exit
    std::string importSave;    // replace the current user's records with this archive's and exit
    // The window's and the screenshot's size; none: the defaults.
    std::optional<ScreenSize> size;
    // The screen's unsafe insets in pixels, top and bottom, for testing.
    std::optional<std::pair<int, int>> safeArea;
    bool help = false;
    // The simulator's crowd over many machines: "K/N" plays only shard K of
    // N; merge lists the shard folders combined into one report.
    std::string shard;
    std::vector<std::string> merge;
    // The two output folders --compare puts side by side (before, after).
    std::vector<std::string> compare;
    bool version = false;
    // With --check-tables: also a month of a built-in player on the tables.
    bool deep = false;
};

struct ParseResult {
    Options options;
    std::string error;  // non-empty: a usage error
};

ParseResult ParseOptions(const std::vector<std::string>& args);
std::string Usage();

}  // namespace App
