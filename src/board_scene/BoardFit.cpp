/*
 * Turns the design space's size and safe insets from pixels into world units through the main
 * camera, and shifts places by how far the screen's half size exceeds the base one. Nothing is
 * cached, so each call follows the current screen.
 */
#include "BoardFit.h"

#include "DesignSpace.h"
#include "render/Camera.h"

namespace Velkgame::Board::BoardFit {
namespace {

constexpr float BaseHalfWidth = 3.6f;
constexpr float BaseHalfHeight = 6.4f;

float PixelsPerUnit() { return Engine::Camera::Main().PixelsPerUnit(); }

}  // namespace

float ScreenTop() { return Engine::DesignSpace::Size().y / 2 / PixelsPerUnit(); }

// Half the growth of the screen's height (0 exactly on 720x1280).
float HalfTaller() { return ScreenTop() - BaseHalfHeight; }

float FromTop(float y) { return y + HalfTaller() - Engine::DesignSpace::SafeInsets().top / PixelsPerUnit(); }

float FromBottom(float y) { return y - HalfTaller() + Engine::DesignSpace::SafeInsets().bottom / PixelsPerUnit(); }

// On a screen 9.2 units wide `grown` is 4.6 - 3.6 = 1, so -1.55 becomes -2.55; 0 counts as the
// right side.
float FromSide(float x)
{
    const float grown = Engine::DesignSpace::Size().x / 2 / PixelsPerUnit() - BaseHalfWidth;
    return x < 0 ? x - grown : x + grown;
}

Engine::Vec2 Growth()
{
    const float pixels = PixelsPerUnit();
    const Engine::DesignSpace::Insets insets = Engine::DesignSpace::SafeInsets();
    return {Engine::DesignSpace::Size().x / pixels - 2 * BaseHalfWidth,
            (Engine::DesignSpace::Size().y - insets.top - insets.bottom) / pixels - 2 * BaseHalfHeight};
}

}  // namespace Velkgame::Board::BoardFit
