// Finds the one font the game draws all its text with: it must cover Latin
// and CJK, because SDL2_ttf does not fall back between fonts.
#pragma once

#include <memory>
#include <optional>
#include <string>

namespace Engine::Sdl {

struct FontFile {
    std::string path;  // a resource file name, or a file found through fontconfig
    int index = 0;     // the face inside a collection (.ttc)
    std::string family;
    // The font's bytes when it ships among the resources; a font opened
    // from memory reads them for as long as it is open.
    std::shared_ptr<const std::string> bytes;
};

// The font the game ships ("Fonts/wqy-microhei"), read through the
// resource reader, else the fontconfig lookup below (desktop only).
std::optional<FontFile> FindGameFont(std::string& error);

// WenQuanYi Micro Hei first, Droid Sans Fallback next, through fontconfig.
// When neither is installed, returns nothing and sets `error` to a message
// that says what to install. A build without fontconfig (Android) finds
// none and says the shipped font is missing.
std::optional<FontFile> FindCjkFont(std::string& error);

}  // namespace Engine::Sdl
