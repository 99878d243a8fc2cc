/*
 * Finds the font for the game's text, the shipped resource first and an installed CJK family
 * second. FindGameFont reads the shipped file into memory and turns to FindCjkFont when that
 * fails. FindCjkFont has two bodies, chosen by CATMERGE_FONTCONFIG: one asks FindFamily for each
 * known family in turn, the other just reports the missing font.
 */
#include "FontLocator.h"

#include <memory>

#include "Log.h"
#include "Resources.h"

// The desktop build may fall back to an installed font; a phone has only
// the shipped one, and no fontconfig.
#if CATMERGE_FONTCONFIG
#include <fontconfig/fontconfig.h>

#include <array>
#endif

namespace Engine::Sdl {

#if CATMERGE_FONTCONFIG
namespace {

// These deleters let unique_ptr release each fontconfig object with its own destroy call, on early
// returns as well.
struct ConfigDeleter {
    void operator()(FcConfig* c) const { FcConfigDestroy(c); }
};
struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
struct FontSetDeleter {
    void operator()(FcFontSet* s) const { FcFontSetDestroy(s); }
};
struct ObjectSetDeleter {
    void operator()(FcObjectSet* s) const { FcObjectSetDestroy(s); }
};

// The installed font files of exactly this family (FcFontMatch would hand
// back some other font instead of saying there is none).
std::optional<FontFile> FindFamily(FcConfig* config, const char* family)
{
    std::unique_ptr<FcPattern, PatternDeleter> pattern(
        FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, reinterpret_cast<const FcChar8*>(family), nullptr));
    // FcFontList returns patterns holding just the properties named here, so whatever the loop
    // below reads has to be in this list.
    std::unique_ptr<FcObjectSet, ObjectSetDeleter> objects(FcObjectSetBuild(FC_FILE, FC_INDEX, FC_STYLE, nullptr));
    if (!pattern || !objects) return std::nullopt;
    std::unique_ptr<FcFontSet, FontSetDeleter> fonts(FcFontList(config, pattern.get(), objects.get()));
    if (!fonts) return std::nullopt;
    std::optional<FontFile> found;
    for (int i = 0; i < fonts->nfont; ++i) {
        // The strings read below belong to the pattern; FontFile copies the path, which therefore
        // outlives the font set.
        FcChar8* file = nullptr;
        int index = 0;
        FcChar8* style = nullptr;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch) continue;
        // The result is not tested: without an index the value stays 0, the first face.
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        const bool regular = FcPatternGetString(fonts->fonts[i], FC_STYLE, 0, &style) == FcResultMatch &&
                             std::string(reinterpret_cast<char*>(style)) == "Regular";
        // Prefer the regular face; bold is synthesised by SDL2_ttf.
        if (!found || regular) found = FontFile{reinterpret_cast<char*>(file), index, family, {}};
        // For styles Bold, Regular, Light the loop takes Bold as the first find, replaces it with
        // Regular and stops. Without a Regular face the first find stays.
        if (regular) break;
    }
    return found;
}

}  // namespace

std::optional<FontFile> FindCjkFont(std::string& error)
{
    static constexpr std::array<const char*, 2> Families{"WenQuanYi Micro Hei", "Droid Sans Fallback"};
    // A configuration of our own, released after the lookup: the process-wide
    // one would stay allocated until exit.
    std::unique_ptr<FcConfig, ConfigDeleter> config(FcInitLoadConfigAndFonts());
    if (!config) {
        error = "fontconfig could not start, so no CJK font can be found; install fontconfig and fonts-wqy-microhei";
        return std::nullopt;
    }
    // The order is the preference: a later family is tried when the earlier ones gave no file.
    for (const char* family : Families) {
        if (auto font = FindFamily(config.get(), family)) return font;
    }
    error =
        "no CJK font found through fontconfig (looked for WenQuanYi Micro Hei and Droid Sans Fallback); "
        "install fonts-wqy-microhei";
    return std::nullopt;
}
#else
std::optional<FontFile> FindCjkFont(std::string& error)
{
    error = "the shipped font Fonts/wqy-microhei.ttf is missing, and this build has no installed fonts to fall back to";
    return std::nullopt;
}
#endif

std::optional<FontFile> FindGameFont(std::string& error)
{
    if (const auto file = Resources::Locate("Fonts/wqy-microhei", {".ttf", ".ttc"})) {
        // A file that is located but unreadable is not fatal; it leads to the warning and the
        // lookup below.
        if (auto bytes = Resources::Read(*file)) {
            Log::Write(LogLevel::Debug, "[SdlCanvas] text uses the shipped font " + *file);
            return FontFile{*file, 0, "WenQuanYi Micro Hei", std::make_shared<const std::string>(std::move(*bytes))};
        }
        Log::Write(LogLevel::Warning,
                   "[SdlCanvas] the shipped font " + *file + " cannot be read; looking for an installed one");
    }
    // The error text is set in FindCjkFont alone, so it means something just when the result is
    // empty.
    auto installed = FindCjkFont(error);
    if (installed) Log::Write(LogLevel::Debug, "[SdlCanvas] text uses the installed font " + installed->path);
    return installed;
}

}  // namespace Engine::Sdl
