/*
 * Turns a screen size in pixels into a design size, a centred viewport and safe insets. FitScreen
 * and SetSafeAreaPixels store raw pixels in one shared State; Size and SafeInsets work out their
 * answers from it on each call, so the two setters may come in either order.
 */
#include "DesignSpace.h"

#include <algorithm>

#include "StaticState.h"

namespace Engine::DesignSpace {
namespace {

struct State {
    int screenWidth = static_cast<int>(BaseWidth);
    int screenHeight = static_cast<int>(BaseHeight);
    int insetTop = 0;
    int insetBottom = 0;
};

State& Current()
{
    static State state;
    static const bool registered = [] {
        StaticState::Register([] { state = State(); });
        return true;
    }();
    (void)registered;
    return state;
}

}  // namespace

Vec2 ForScreen(int width, int height)
{
    if (width <= 0 || height <= 0) return {BaseWidth, BaseHeight};
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    if (aspect <= BaseWidth / BaseHeight) return {BaseWidth, BaseWidth / aspect};
    // A 1768x2208 screen has an aspect of about 0.80 and gets a design of about 1025x1280; from
    // 27:32 on the width stays at 1080.
    return {std::min(BaseHeight * aspect, MaxWidth), BaseHeight};
}

Rect Viewport(int width, int height)
{
    const Vec2 design = ForScreen(width, height);
    const auto w = static_cast<float>(width), h = static_cast<float>(height);
    const float scale = std::min(w / design.x, h / design.y);
    const float vw = design.x * scale, vh = design.y * scale;
    return {(w - vw) / 2, (h - vh) / 2, vw, vh};
}

Vec2 Size()
{
    const State& s = Current();
    return ForScreen(s.screenWidth, s.screenHeight);
}

void FitScreen(int width, int height)
{
    // Keeping the last fit here means the stored size stays positive, so SafeInsets never divides
    // by a zero viewport height.
    if (width <= 0 || height <= 0) return;
    Current().screenWidth = width;
    Current().screenHeight = height;
}

int ScreenHeight() { return Current().screenHeight; }

void SetSafeAreaPixels(int top, int bottom)
{
    Current().insetTop = std::max(top, 0);
    Current().insetBottom = std::max(bottom, 0);
}

Insets SafeInsets()
{
    const State& s = Current();
    const Rect viewport = Viewport(s.screenWidth, s.screenHeight);
    // On a 1080x2400 screen the design is 720x1600, so a 90 pixel inset becomes 60.
    const float perPixel = Size().y / viewport.h;
    // An inset reaching into the design space only by what the bars above
    // and below it do not already cover.
    const float top = std::max(static_cast<float>(s.insetTop) - viewport.y, 0.f) * perPixel;
    const float bottom = std::max(static_cast<float>(s.insetBottom) - viewport.y, 0.f) * perPixel;
    return {top, bottom};
}

}  // namespace Engine::DesignSpace
