// Where the values of a JSON text stand, by line and column, so that a
// message about a value can point the reader at it: the JSON library keeps
// no positions of what it parsed.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Engine {

struct TextPosition {
    int line = 1;
    int column = 1;
};

// Paths name values as a reader writes them: "" for the root, "days",
// "profiles[0].sessionMinutes". A member stands where its key starts, an
// array element where its value starts.
class JsonPositions {
public:
    // The text is expected to be JSON; past the first fault nothing more is
    // indexed.
    explicit JsonPositions(std::string_view text);

    // The position of `path`, else of the nearest enclosing value known.
    TextPosition Of(std::string path) const;

    // The line and column of byte `offset` of `text` (both from 1).
    static TextPosition At(std::string_view text, std::size_t offset);

private:
    std::unordered_map<std::string, TextPosition> _at;
};

}  // namespace Engine
