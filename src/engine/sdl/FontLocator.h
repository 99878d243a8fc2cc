// Finds the one font the game draws all its text with: it must cover Latin
// and CJK, because SDL2_ttf does not fall back between fonts.
#pragma once

#include <optional>
#include <string>

namespace Engine::Sdl {

struct FontFile {
    std::string path;
    int index = 0;  // the face inside a collection (.ttc)
    std::string family;
};

// WenQuanYi Micro Hei first, Droid Sans Fallback next, through fontconfig.
// When neither is installed, returns nothing and sets `error` to a message
// that says what to install.
std::optional<FontFile> FindCjkFont(std::string& error);

}  // namespace Engine::Sdl
