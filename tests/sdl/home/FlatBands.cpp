/*
 * Scans a surface for flat lines, first all rows and then all columns, and joins neighbours of
 * near colour into bands, so row bands come first in the result. A line is compared with its own
 * first pixel, and its colour with that of the run's first line.
 */
#include "FlatBands.h"

#include <cstdio>
#include <cstdlib>

namespace FlatBandsCheck {
namespace {

Uint32 Pixel(const SDL_Surface& s, int x, int y)
{
    const auto* row = static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    return reinterpret_cast<const Uint32*>(row)[x];
}

bool Near(Uint32 a, Uint32 b)
{
    for (const int shift : {24, 16, 8, 0}) {
        const int d = static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF);
        if (std::abs(d) > 2) return false;
    }
    return true;
}

// Row `i` (or column `i`) is one colour; that colour.
bool FlatLine(const SDL_Surface& s, bool columns, int i, Uint32& colour)
{
    const int length = columns ? s.h : s.w;
    colour = columns ? Pixel(s, i, 0) : Pixel(s, 0, i);
    for (int j = 1; j < length; ++j) {
        if (!Near(columns ? Pixel(s, i, j) : Pixel(s, j, i), colour)) return false;
    }
    return true;
}

}  // namespace

std::vector<Band> FlatBands(const SDL_Surface& surface, float share)
{
    std::vector<Band> bands;
    for (const bool columns : {false, true}) {
        const int across = columns ? surface.w : surface.h;
        const float longest = share * static_cast<float>(across);
        Band run{columns, 0, 0, 0};
        // Ends the current run, keeping it only if strictly thicker: at a share of 0.02, 200 rows
        // give 4, so 4 rows are dropped and 5 kept. With no run open it adds nothing.
        const auto close = [&] {
            if (static_cast<float>(run.thickness) > longest) bands.push_back(run);
            run.thickness = 0;
        };
        for (int i = 0; i < across; ++i) {
            Uint32 colour = 0;
            if (!FlatLine(surface, columns, i, colour)) {
                close();
            } else if (run.thickness > 0 && Near(colour, run.colour)) {
                // The run keeps its first line's colour, so a slow gradient cannot drift on as one
                // band.
                ++run.thickness;
            } else {
                close();
                run = {columns, i, 1, colour};
            }
        }
        // A band reaching the last line has no differing line after it to close it.
        close();
    }
    return bands;
}

std::string Describe(const Band& band)
{
    char text[96];
    std::snprintf(text, sizeof text, "%d %s from %d of colour #%08X", band.thickness, band.columns ? "columns" : "rows",
                  band.first, static_cast<unsigned>(band.colour));
    return text;
}

}  // namespace FlatBandsCheck
