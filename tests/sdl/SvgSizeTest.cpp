// An SVG's natural size from its root element, without rasterising it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "SvgSize.h"

using namespace Engine;
using Engine::Sdl::SvgSize;

// A table of SVG texts goes through SvgSize one by one, and each answer is compared with the
// expected size or with the expected lack of one. The accepted rows vary quotes, spacing, units
// and the source of each dimension. The refused rows hold relative or physical units, zero,
// incomplete or missing data.
TEST(SvgSize, FromWidthAndHeightOrTheViewBox)
{
    struct Case {
        std::string svg;
        std::optional<Vec2> size;
    };
    // A dimension that is missing comes from the viewBox unscaled: width 128 with a 64 by 32 box
    // gives 128 by 32, not 128 by 64.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280" viewBox="0 0 720 1280">)",
         Vec2{720, 1280}},
        {R"(<?xml version="1.0"?><!-- <svgs> --><svg width='100px' height = '80.5'><rect/></svg>)", Vec2{100, 80.5f}},
        {R"(<svg viewBox="-150 -150 300 200">)", Vec2{300, 200}},
        {R"(<svg viewBox="0,0,64,32" width="128">)", Vec2{128, 32}},
        {"<svg\n  width=\"48\"\n  height=\"24\"\n>", Vec2{48, 24}},
        // stroke-width on the root is not its width
        {R"(<svg stroke-width="4" width="10" height="20">)", Vec2{10, 20}},
        // sizes the header cannot give: rasterising decides
        {R"(<svg width="100%" height="100%" viewBox="0 0 10 10">)", std::nullopt},
        {R"(<svg width="10mm" height="10mm">)", std::nullopt},
        {R"(<svg width="0" height="10">)", std::nullopt},
        {R"(<svg xmlns="http://www.w3.org/2000/svg">)", std::nullopt},
        {R"(<svg viewBox="0 0 10">)", std::nullopt},
        {"<svg width=\"10\" height=\"10", std::nullopt},
        {"not a picture", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Vec2> size = SvgSize(c.svg);
        // Both must be present or both absent, which makes the two dereferences below valid; the
        // text names the failing row.
        ASSERT_EQ(size.has_value(), c.size.has_value()) << c.svg;
        if (size) {
            EXPECT_EQ(*size, *c.size) << c.svg;
        }
    }
}

TEST(SvgSize, StretchedToAnotherSizeOverItsViewBox)
{
    using Engine::Sdl::StretchedSvg;
    struct Case {
        std::string svg;
        std::string stretched;  // at 30x10
    };
    const Case cases[] = {
        // width, height and an old preserveAspectRatio give way; the viewBox stays
        {R"(<svg xmlns="x" width="720" height="200" preserveAspectRatio="xMidYMid" viewBox="0 0 720 200"><rect/></svg>)",
         R"(<svg xmlns="x" viewBox="0 0 720 200" width="30" height="10" preserveAspectRatio="none"><rect/></svg>)"},
        // without a viewBox, the former size becomes one
        {"<svg width='40' height='20.5'/>",
         R"(<svg viewBox="0 0 40 20.5" width="30" height="10" preserveAspectRatio="none"/>)"},
        // stroke-width is kept
        {R"(<?xml version="1.0"?><svg stroke-width="4" width="10" height="10">)",
         R"(<?xml version="1.0"?><svg stroke-width="4" viewBox="0 0 10 10" width="30" height="10" preserveAspectRatio="none">)"},
        // no size of its own: nothing to stretch
        {R"(<svg width="100%" height="100%">)", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(StretchedSvg(c.svg, 30, 10), c.stretched) << c.svg;
}
