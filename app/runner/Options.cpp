/*
 * Turns the command line into an Options value, or into an error message for the user.
 * ParseOptions walks the arguments once from left to right, stores what each option brings and
 * stops at the first it cannot accept. ParseSize and ParseInsets split a pair of numbers and leave
 * each half to ParseNumber. Rules that tie options together are checked after the walk, so they
 * hold in whatever order the options were given. The caller must look at the error before it uses
 * the options, which may be only partly filled.
 */
#include "Options.h"

#include <charconv>

namespace App {
namespace {

// Succeeds only when the whole text is one number that fits T. "12px" fails because parsing stops
// before the end, and an empty text, a leading space or plus sign and an overflow fail through the
// error code. After a failure out may already be changed, as "12px" leaves 12 in it.
template <typename T>
bool ParseNumber(const std::string& text, T& out)
{
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

// "WxH" within what a phone or a desktop window can be.
std::optional<ScreenSize> ParseSize(const std::string& text)
{
    constexpr int MinWidth = 360, MinHeight = 640, Max = 4096;
    // The first "x" splits the text: "720x1280" gives 720 and 1280. In "720x1280x2" the second
    // half is "1280x2", which ParseNumber refuses. A capital X is not a separator.
    const size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    ScreenSize size;
    if (!ParseNumber(text.substr(0, x), size.width) || !ParseNumber(text.substr(x + 1), size.height)) {
        return std::nullopt;
    }
    // The limits themselves are allowed: 360x640 and 4096x4096 pass, while 1280x600 fails on its
    // height.
    if (size.width < MinWidth || size.height < MinHeight || size.width > Max || size.height > Max) return std::nullopt;
    return size;
}

// "TOP,BOTTOM": two whole numbers of pixels, 0 or more.
std::optional<std::pair<int, int>> ParseInsets(const std::string& text)
{
    const size_t comma = text.find(',');
    if (comma == std::string::npos) return std::nullopt;
    std::pair<int, int> insets;
    // "40,20" gives 40 at the top and 20 at the bottom. "40, 20" fails, as the second half starts
    // with a space.
    if (!ParseNumber(text.substr(0, comma), insets.first) || !ParseNumber(text.substr(comma + 1), insets.second)) {
        return std::nullopt;
    }
    // ParseNumber reads a minus sign for an int, so negatives are refused here. Whether the insets
    // fit the screen is checked in ParseOptions, because --size may come later in the arguments.
    if (insets.first < 0 || insets.second < 0) return std::nullopt;
    return insets;
}

}  // namespace

// The runner prints this to stdout for --help and to stderr after a usage error. The sizes and
// languages in the text are typed by hand: a change to DefaultSize, to the limits in ParseSize or
// to the --lang check must be repeated here.
std::string Usage()
{
    return "usage: catmerge [options]\n"
           "  --data-dir DIR      keep the player's records under DIR (default: the per-user app folder)\n"
           "  --resources DIR     read the built-in resources from DIR\n"
           "  --seed N            seed the random generator (repeatable runs)\n"
           "  --headless          run without a window, at a fixed 1/60 s per frame\n"
           "  --frames N          run N frames, then exit\n"
           "  --screenshot FILE   after the frames, render the screen offscreen to the PNG FILE\n"
           "  --size WxH          the window's size in pixels, and the screenshot's (default 720x1280);\n"
           "                      360x640 to 4096x4096\n"
           "  --safe-area T,B     the screen's unsafe insets at the top and the bottom, in pixels of\n"
           "                      --size (default 720x1280): controls stay out of them\n"
           "  --input FILE        replay input: one event a line, FRAME down|move|up X Y in design\n"
           "                      pixels (720 wide, as tall as the size's proportions), FRAME key back, or FRAME "
           "background SECONDS\n"
           "                      (away that long, then back); '#' starts a comment\n"
           "  --host-messages FILE  deliver host messages: one a line, FRAME MethodName JSON-text\n"
           "  --open NAME         open the screen NAME (HomeUI, SettingUI, ...) once the home screen is up\n"
           "  --lang LANG         show the game in LANG (zh-Hans, en) whatever the player or system chose\n"
           "  --large-text        draw every text a quarter larger, as the settings' switch does\n"
           "  --check-tables DIR  check the balancing tables in DIR and exit (0: clean, 1: findings)\n"
           "  --deep              with --check-tables: warn for cat levels and bonus tracks a built-in\n"
           "                      active player does not reach in 30 days (a quick simulation)\n"
           "  --simulate FILE     run the economy simulation FILE describes (JSON) and exit;\n"
           "                      needs --out\n"
           "  --out DIR           the folder the simulation writes its CSV, summary and plots to\n"
           "  --shard K/N         with --simulate: play only shard K of N of the players and write\n"
           "                      the shard's results to --out, for --merge\n"
           "  --merge DIR...      merge the shard folders into the report one run writes; needs --out\n"
           "  --compare A B       put the outputs A (before) and B (after) of two simulations side by\n"
           "                      side: summary tables with differences, overlaid plots; needs --out\n"
           "  --export-save FILE  write every record of the current user into the archive FILE and exit\n"
           "  --import-save FILE  check the archive FILE and put its records in place of the current\n"
           "                      user's (those are kept beside them) and exit\n"
           "  --verbose           write debug lines to the log (a release build writes from info up)\n"
           "  --version           show the game's version\n"
           "  --help              show this text\n";
}

// A repeated option replaces its earlier value, so "--seed 1 --seed 2" leaves 2; only --merge adds
// to what it has.
ParseResult ParseOptions(const std::vector<std::string>& args)
{
    ParseResult result;
    Options& o = result.options;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as the option's value, whatever it looks like. "--frames -3"
        // therefore reaches the check for --frames and gets that message instead of "needs a
        // value".
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return false;
            }
            // Moving i makes the loop skip the value. The reference arg still names the option
            // afterwards, so the messages below can use it.
            out = args[++i];
            return true;
        };
        std::string text;
        // Help and version do not end the walk. "--help --bogus" is a usage error, because the
        // runner looks at the error before the help flag.
        if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--deep") {
            o.deep = true;
        } else if (arg == "--lang") {
            // This break, like the others in the chain, leaves the for loop. The error is then
            // set, so the checks after the loop leave it alone.
            if (!value(o.language)) break;
            if (o.language != "zh-Hans" && o.language != "en") {
                result.error = "--lang needs zh-Hans or en, not '" + o.language + "'";
                break;
            }
        } else if (arg == "--large-text") {
            o.largeText = true;
        } else if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--verbose") {
            o.verbose = true;
        } else if (arg == "--data-dir") {
            if (!value(o.dataDir)) break;
        } else if (arg == "--resources") {
            if (!value(o.resourcesDir)) break;
        } else if (arg == "--host-messages") {
            if (!value(o.hostMessages)) break;
        } else if (arg == "--open") {
            if (!value(o.openScreen)) break;
        } else if (arg == "--check-tables") {
            if (!value(o.checkTables)) break;
        } else if (arg == "--simulate") {
            if (!value(o.simulate)) break;
        } else if (arg == "--export-save") {
            if (!value(o.exportSave)) break;
        } else if (arg == "--import-save") {
            if (!value(o.importSave)) break;
        } else if (arg == "--shard") {
            if (!value(o.shard)) break;
        } else if (arg == "--merge") {
            // Every folder up to the next option.
            while (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) o.merge.push_back(args[++i]);
            // For "--merge a b --out c" the loop above has taken a and b and left i on b, so --out
            // is read next as an option. The list is empty only when no folder followed.
            if (o.merge.empty()) {
                result.error = "--merge needs the shard folders";
                break;
            }
        } else if (arg == "--compare") {
            // Both places must exist before value writes into them. Once parsing succeeds, the
            // list is either empty or holds exactly two folders, which the runner relies on when
            // it reads both.
            o.compare.resize(2);
            if (!value(o.compare[0]) || !value(o.compare[1])) break;
        } else if (arg == "--out") {
            if (!value(o.outDir)) break;
        } else if (arg == "--input") {
            if (!value(o.inputScript)) break;
        } else if (arg == "--screenshot") {
            if (!value(o.screenshot)) break;
        } else if (arg == "--seed") {
            if (!value(text)) break;
            // Parsed into a local first, so o.seed is set only by a valid number and a given 0
            // stays distinct from no seed. The type is unsigned, so "-1" is refused.
            std::uint64_t seed = 0;
            if (!ParseNumber(text, seed)) {
                result.error = "--seed needs a whole number, not '" + text + "'";
                break;
            }
            o.seed = seed;
        } else if (arg == "--size") {
            if (!value(text)) break;
            o.size = ParseSize(text);
            // ParseSize returns nothing both for a malformed text and for a size out of range, so
            // the message states the form and the limits together.
            if (!o.size) {
                result.error = "--size needs WIDTHxHEIGHT in pixels, from 360x640 to 4096x4096, not '" + text + "'";
                break;
            }
        } else if (arg == "--safe-area") {
            if (!value(text)) break;
            o.safeArea = ParseInsets(text);
            if (!o.safeArea) {
                result.error = "--safe-area needs TOP,BOTTOM in pixels (whole numbers, 0 or more), not '" + text + "'";
                break;
            }
        } else if (arg == "--frames") {
            if (!value(text)) break;
            // The default of -1 means no limit, and a user cannot ask for it by number. 0 is valid
            // and runs no frame.
            if (!ParseNumber(text, o.frames) || o.frames < 0) {
                result.error = "--frames needs a count of 0 or more, not '" + text + "'";
                break;
            }
        } else {
            // An argument without dashes ends up here too, since nothing is taken by position
            // alone.
            result.error = "unknown option '" + arg + "'";
            break;
        }
    }
    // From here on each check runs only while there is no error, so the first problem found is the
    // one reported.
    if (result.error.empty() && !o.simulate.empty() && o.outDir.empty()) result.error = "--simulate needs --out DIR";
    if (result.error.empty() && !o.merge.empty() && o.outDir.empty()) result.error = "--merge needs --out DIR";
    if (result.error.empty() && o.deep && o.checkTables.empty()) result.error = "--deep needs --check-tables DIR";
    if (result.error.empty() && !o.compare.empty() && o.outDir.empty()) result.error = "--compare needs --out DIR";
    if (result.error.empty() && !o.shard.empty() && o.simulate.empty()) result.error = "--shard needs --simulate FILE";
    // The runner tests for a simulation first, so with both given the merge would be silently
    // ignored.
    if (result.error.empty() && !o.merge.empty() && !o.simulate.empty()) {
        result.error = "--merge and --simulate cannot be used together";
    }
    if (result.error.empty() && o.safeArea) {
        // Without --size the insets are measured against the default height of 1280. "700,500"
        // leaves 80 px and passes; "700,600" makes 1300 and is refused. A sum equal to the height
        // is refused too, as nothing would be left for controls.
        const int height = o.size ? o.size->height : DefaultSize.height;
        if (o.safeArea->first + o.safeArea->second >= height) {
            result.error = "--safe-area " + std::to_string(o.safeArea->first) + "," +
                           std::to_string(o.safeArea->second) + " covers the whole " + std::to_string(height) +
                           " px height of the screen";
        }
    }
    // The runner exports whenever an export file is named, so an import given beside it would
    // never happen.
    if (result.error.empty() && !o.exportSave.empty() && !o.importSave.empty()) {
        result.error = "--export-save and --import-save cannot be used together";
    }
    return result;
}

}  // namespace App
