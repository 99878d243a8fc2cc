// The design space every screen is laid out and drawn in. It is 720 design
// pixels wide and as tall as the screen's proportions make it (at least
// 1280), so a taller phone gets a taller design instead of bars; a screen
// wider than 9:16 gets a wider design, up to MaxWidth, and bars beside it
// only beyond that. One design pixel has the same size on screen across and
// down, so circles stay round and text keeps its size.
//
// It also keeps the screen's unsafe insets (a notch, a gesture bar): the
// layout keeps controls anchored to an edge inside them.
#pragma once

#include "Vector.h"

namespace Engine::DesignSpace {

inline constexpr float BaseWidth = 720;
inline constexpr float BaseHeight = 1280;
// Wide enough for a foldable's inner screen (1768x2208); the room's art is
// painted this wide.
inline constexpr float MaxWidth = 1080;

// The design size for a screen of `width` x `height` pixels.
Vec2 ForScreen(int width, int height);
// Where the design space lands in such a screen, in its pixels: as large as
// fits, centred (bars only beside a design at MaxWidth).
Rect Viewport(int width, int height);

// The current design size (720x1280 until a screen is fitted).
Vec2 Size();
// Takes the design size from the screen the game draws on.
void FitScreen(int width, int height);
// That screen's height in pixels.
int ScreenHeight();

struct Insets {
    float top = 0;
    float bottom = 0;
    constexpr bool operator==(const Insets&) const = default;
};
// The unsafe insets in screen pixels, as the platform, the host or a flag
// reports them; kept in pixels so they follow the screen's fit.
void SetSafeAreaPixels(int top, int bottom);
// The same insets in design pixels of the current fit.
Insets SafeInsets();

}  // namespace Engine::DesignSpace
