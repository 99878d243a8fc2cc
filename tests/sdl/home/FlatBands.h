// Finds flat bars in a screenshot: a run of whole rows (or whole columns)
// of one colour, such as a letterbox bar or art that stops short of the
// screen's edge. A band counts when it is thicker than the given share of
// the screen across it.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

namespace FlatBandsCheck {

struct Band {
    bool columns;   // a band of columns (beside the picture), else of rows
    int first;      // the first row or column
    int thickness;  // how many
    Uint32 colour;  // ARGB
};

// The bands thicker than `share` of the surface's height (rows) or width
// (columns). A line is flat when every pixel's channels are within 2 of its
// first pixel's; `surface` is ARGB8888.
std::vector<Band> FlatBands(const SDL_Surface& surface, float share);

std::string Describe(const Band& band);

}  // namespace FlatBandsCheck
