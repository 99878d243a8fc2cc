// Pictures on the software-rendered SDL canvas: placement, tint, fills,
// nine-slice, clipping, SVG rasters per size, atlas frames, the letterbox.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <vector>

#include "FullRateHold.h"
#include "GameLoop.h"
#include "Log.h"
#include "Scene.h"
#include "SdlTestCanvas.h"
#include "render/DrawRecord.h"

using namespace Engine;
using SdlTest::Near;

namespace {

// Draws pictures and rectangles on a canvas backed by an SDL renderer, then reads single pixels
// back or checks the counters in GetStats. The tests write their own PNG, SVG and JSON files and
// refer to pictures by path without the extension. The counters add up over a test, so the order
// of the draws is part of what is checked. The tests of cache limits and stepped sizes build their
// own SdlPictures on the fixture's renderer, which lets them set the byte budget and step the
// frames themselves.
constexpr SDL_Color White{255, 255, 255, 255}, Black{0, 0, 0, 255}, Red{255, 0, 0, 255}, Blue{0, 0, 255, 255};

class SdlCanvasPictures : public SdlTest::CanvasTest {};

TEST_F(SdlCanvasPictures, TintedPictureLandsInItsRectangle)
{
    WritePng("pics/white", 10, 10, White);
    ImageStyle style;
    // The tint multiplies the picture's colour, so a white picture takes on exactly the tint.
    style.tint = {1, 0, 0, 1};
    canvas->DrawPicture("pics/white", {100, 200, 50, 40}, style);
    style.tint = {0, 0, 1, 0.5f};
    canvas->DrawPicture("pics/white", {300, 200, 50, 40}, style);

    struct Probe {
        int x, y;
        SDL_Color expected;
    };
    // The right and bottom edges are exclusive: 100 + 50 = 150, so x 149 is red and x 150 still
    // black. The last probe is blue at half alpha over black, which gives 128.
    const std::vector<Probe> probes = {
        {100, 200, Red},   {149, 239, Red},   {125, 220, Red},   {99, 220, Black},
        {150, 220, Black}, {125, 199, Black}, {125, 240, Black}, {320, 220, SDL_Color{0, 0, 128, 255}},
    };
    for (const Probe& p : probes) {
        const SDL_Color c = Pixel(p.x, p.y);
        EXPECT_TRUE(Near(c, p.expected)) << p.x << "," << p.y << " is " << int(c.r) << "," << int(c.g) << ","
                                         << int(c.b);
    }
    EXPECT_EQ(canvas->PictureSize("pics/white"), (Vec2{10, 10}));
}

TEST_F(SdlCanvasPictures, FillAmounts)
{
    WritePng("pics/white", 16, 16, White);
    struct Case {
        ImageStyle::Fill fill;
        float amount;
        std::vector<std::pair<SDL_Point, bool>> inked;  // relative to a 100x100 rectangle at (100, 100)
    };
    // Horizontal fills from the left and vertical from the bottom, so 0.25 inks y 75 to 100.
    // Radial starts at the top and runs clockwise: 0.25 is the top right quarter, and 0.75 leaves
    // only the top left one empty. An amount of 0 draws nothing, not even a first column.
    const std::vector<Case> cases = {
        {ImageStyle::Fill::Horizontal,
         0.5f,
         {{{10, 50}, true}, {{45, 50}, true}, {{60, 50}, false}, {{90, 50}, false}}},
        {ImageStyle::Fill::Vertical, 0.25f, {{{50, 90}, true}, {{50, 80}, true}, {{50, 70}, false}, {{50, 10}, false}}},
        {ImageStyle::Fill::Radial360,
         0.25f,
         {{{75, 25}, true}, {{52, 5}, true}, {{25, 25}, false}, {{25, 75}, false}, {{75, 75}, false}}},
        {ImageStyle::Fill::Radial360, 0.75f, {{{75, 25}, true}, {{75, 75}, true}, {{25, 75}, true}, {{25, 25}, false}}},
        {ImageStyle::Fill::Horizontal, 0, {{{1, 50}, false}}},
    };
    for (const Case& c : cases) {
        // The cases share one rectangle, so ink left by the case before would be taken for this
        // one's.
        canvas->Clear({0, 0, 0, 1});
        ImageStyle style;
        style.fill = c.fill;
        style.fillAmount = c.amount;
        canvas->DrawPicture("pics/white", {100, 100, 100, 100}, style);
        for (const auto& [point, inked] : c.inked) {
            const SDL_Color px = Pixel(100 + point.x, 100 + point.y);
            // A threshold instead of an exact colour, so slight blending along a fill's edge does
            // not matter.
            EXPECT_EQ(px.r > 128, inked) << static_cast<int>(c.fill) << " " << c.amount << " at " << point.x << ","
                                         << point.y;
        }
    }
}

TEST_F(SdlCanvasPictures, RotationTurnsCounterClockwise)
{
    // Red on the left half: turned a quarter counter-clockwise, red is at the bottom.
    WritePng("pics/half", 20, 20, Red, Blue);
    ImageStyle style;
    style.rotation = 90;
    canvas->DrawPicture("pics/half", {100, 100, 100, 100}, style);
    EXPECT_TRUE(Near(Pixel(150, 180), Red));
    EXPECT_TRUE(Near(Pixel(150, 120), Blue));
    style.rotation = 0;
    style.flipX = true;
    // Drawn beside the first picture, so the turned one cannot lend its colours to these probes.
    canvas->DrawPicture("pics/half", {300, 100, 100, 100}, style);
    EXPECT_TRUE(Near(Pixel(320, 150), Blue));
    EXPECT_TRUE(Near(Pixel(380, 150), Red));
}

TEST_F(SdlCanvasPictures, NineSliceKeepsBorders)
{
    // 30x30: red columns 0..14, blue 15..29. A left border of 15 keeps all
    // the red at its natural width; stretched, red would cover half.
    WritePng("pics/half", 30, 30, Red, Blue);
    ImageStyle style;
    style.borderLeft = 15;
    canvas->DrawPicture("pics/half", {100, 100, 300, 60}, style);
    // The border ends at 100 + 15 = 115, so x 110 is red and x 120 already blue. Plain stretching
    // would carry the red on to x 250.
    EXPECT_TRUE(Near(Pixel(110, 130), Red));
    EXPECT_TRUE(Near(Pixel(120, 130), Blue));
    EXPECT_TRUE(Near(Pixel(395, 130), Blue));
    // Borders wider than the rectangle shrink to fit it.
    canvas->DrawPicture("pics/half", {100, 300, 10, 10}, style);
    // The 15 px border is squeezed into the 10 px width, so red fills the rectangle and must not
    // spill past x 110.
    EXPECT_TRUE(Near(Pixel(105, 305), Red));
    EXPECT_TRUE(Near(Pixel(112, 305), Black));
}

// At a fractional scale (a 1200x900 or 540x960 window) the nine slices of a
// half-transparent picture meet without a gap or an edge drawn twice: a
// line through the picture's middle has one colour from border to border.
TEST_F(SdlCanvasPictures, NineSlicesMeetWithoutSeamsAtFractionalScales)
{
    WritePng("pics/plain", 30, 30, Blue);
    ImageStyle style;
    style.borderLeft = style.borderRight = style.borderTop = style.borderBottom = 10;
    style.tint = {1, 1, 1, 0.5f};
    // The scales of a 1200x900 window, a 540x960 one and a slightly smaller
    // one, placed at fractional offsets on the 720x1280 surface.
    for (const Rect viewport : {Rect{10.5f, 0, 506.25f, 900}, Rect{0, 0, 540, 960}, Rect{3.3f, 10.7f, 700.3f, 1245}}) {
        for (const Rect dst : {Rect{100.3f, 200.6f, 333.3f, 250.7f}, Rect{57.9f, 611.1f, 600.45f, 77.7f}}) {
            canvas->SetViewport(viewport);
            canvas->BeginFrame();
            canvas->Clear({0, 0, 0, 1});
            canvas->DrawPicture("pics/plain", dst, style);
            const float scale = viewport.w / 720;
            const int x0 = static_cast<int>(std::ceil(viewport.x + dst.x * scale)) + 1;
            const int x1 = static_cast<int>(viewport.x + (dst.x + dst.w) * scale) - 2;
            const int y0 = static_cast<int>(std::ceil(viewport.y + dst.y * scale)) + 1;
            const int y1 = static_cast<int>(viewport.y + (dst.y + dst.h) * scale) - 2;
            const SDL_Color inside = Pixel((x0 + x1) / 2, (y0 + y1) / 2);
            ASSERT_TRUE(Near(inside, {0, 0, 128, 255}, 4)) << int(inside.b);
            int seams = 0;
            for (int x = x0; x <= x1; ++x) seams += Near(Pixel(x, (y0 + y1) / 2), inside, 2) ? 0 : 1;
            for (int y = y0; y <= y1; ++y) seams += Near(Pixel((x0 + x1) / 2, y), inside, 2) ? 0 : 1;
            EXPECT_EQ(seams, 0) << "viewport width " << viewport.w << ", picture at " << dst.x << "," << dst.y;
        }
    }
}

TEST_F(SdlCanvasPictures, ClipsIntersectAndAnEmptyClipDrawsNothing)
{
    canvas->PushClip({100, 100, 50, 50});
    canvas->FillRect({0, 0, 720, 1280}, {1, 0, 0, 1});
    EXPECT_TRUE(Near(Pixel(120, 120), Red));
    EXPECT_TRUE(Near(Pixel(160, 120), Black));
    // Together the clips leave 130 to 150 on both axes. The point (160, 160) is inside this clip
    // but outside the first, so it stays black only if the two are intersected.
    canvas->PushClip({130, 130, 100, 100});
    canvas->FillRect({0, 0, 720, 1280}, {0, 0, 1, 1});
    EXPECT_TRUE(Near(Pixel(140, 140), Blue));
    EXPECT_TRUE(Near(Pixel(120, 120), Red));
    EXPECT_TRUE(Near(Pixel(160, 160), Black));
    // Disjoint clips leave nothing visible, rotated pictures included.
    canvas->PushClip({500, 500, 10, 10});
    canvas->FillRect({0, 0, 720, 1280}, {1, 1, 1, 1});
    WritePng("pics/white", 4, 4, White);
    canvas->DrawPicture("pics/white", {0, 0, 720, 1280}, {});
    ImageStyle turned;
    turned.rotation = 10;  // not culled by its rectangle
    // Covers both points probed below, so either would turn white if the clip were ignored.
    canvas->DrawPicture("pics/white", {400, 400, 300, 300}, turned);
    EXPECT_TRUE(Near(Pixel(600, 600), Black));
    // This point is inside the newest clip, so it would be painted if that clip replaced the outer
    // ones instead of narrowing them.
    EXPECT_TRUE(Near(Pixel(505, 505), Black));
    // One pop for each push; the white square drawn afterwards shows that no clip is left behind.
    canvas->PopClip();
    canvas->PopClip();
    canvas->PopClip();
    canvas->FillRect({600, 600, 10, 10}, {1, 1, 1, 1});
    EXPECT_TRUE(Near(Pixel(605, 605), White));
}

TEST_F(SdlCanvasPictures, RoundedRectangleLeavesItsCorners)
{
    // With radius 30 the top left arc is centred on (130, 130). The point (102, 102) is about 40
    // px from there and so outside it, while (150, 102) is under the straight part of the top
    // edge.
    canvas->FillRect({100, 100, 200, 100}, {0, 1, 0, 1}, 30);
    EXPECT_TRUE(Near(Pixel(200, 150), SDL_Color{0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(150, 102), SDL_Color{0, 255, 0, 255}));
    EXPECT_TRUE(Near(Pixel(102, 102), Black));
    EXPECT_TRUE(Near(Pixel(297, 197), Black));
}

// Two colours, so the canvas keeps it as pixels rather than a flat fill.
const char* const TwoColourSvg =
    "<svg xmlns='http://www.w3.org/2000/svg' width='40' height='40'>"
    "<rect width='20' height='40' fill='#ff0000'/><rect x='20' width='20' height='40' fill='#0000ff'/></svg>";

TEST_F(SdlCanvasPictures, SvgIsRasterisedPerDrawnSizeAndCached)
{
    WriteText("pics/dot.svg", TwoColourSvg);
    // The size comes from the header: nothing is rasterised to learn it.
    EXPECT_EQ(canvas->PictureSize("pics/dot"), (Vec2{40, 40}));
    EXPECT_EQ(canvas->GetStats().svgRasterisations + canvas->GetStats().pictureLoads, 0);
    EXPECT_EQ(canvas->GetStats().pictureBytes, 0u);
    // Drawing at the natural size counts as a picture load; the draw at 160 px counts as an SVG
    // rasterisation. The two counters are therefore checked separately.
    canvas->DrawPicture("pics/dot", {100, 100, 40, 40}, {});  // natural size
    EXPECT_EQ(canvas->GetStats().pictureLoads, 1);
    canvas->DrawPicture("pics/dot", {200, 200, 160, 160}, {});
    EXPECT_EQ(canvas->GetStats().svgRasterisations, 1);
    canvas->DrawPicture("pics/dot", {200, 200, 160, 160}, {});
    canvas->DrawPicture("pics/dot", {100, 100, 40, 40}, {});
    EXPECT_EQ(canvas->GetStats().svgRasterisations, 1);
    EXPECT_EQ(canvas->GetStats().pictureLoads, 1);
    // Both rasters stay cached at four bytes per pixel: 6,400 + 102,400 = 108,800 bytes.
    EXPECT_EQ(canvas->GetStats().pictureBytes, (40u * 40 + 160 * 160) * 4);
    EXPECT_TRUE(Near(Pixel(110, 110), Red));
    EXPECT_TRUE(Near(Pixel(355, 355), Blue));
    // The larger picture spans 200 to 360 and changes colour at x 280, so x 205 is red and x 355
    // blue.
    EXPECT_TRUE(Near(Pixel(205, 355), Red));
    EXPECT_TRUE(Near(Pixel(365, 365), Black));
}

TEST_F(SdlCanvasPictures, AStretchedSvgIsRasterisedAtTheSizeItIsDrawn)
{
    // Three times as wide as tall: not resampled from an even raster, whose
    // halves would blur into each other in the middle.
    WriteText("pics/dot.svg", TwoColourSvg);
    for (int frame = 0; frame < 2; ++frame) canvas->DrawPicture("pics/dot", {100, 100, 120, 40}, {});
    EXPECT_EQ(canvas->GetStats().svgRasterisations, 1);
    EXPECT_EQ(canvas->GetStats().pictureBytes, 120u * 40 * 4);
    EXPECT_TRUE(Near(Pixel(100, 100), Red));
    EXPECT_TRUE(Near(Pixel(159, 139), Red));
    EXPECT_TRUE(Near(Pixel(160, 100), Blue));
    EXPECT_TRUE(Near(Pixel(219, 139), Blue));
    EXPECT_TRUE(Near(Pixel(220, 120), Black));
}

// Turned while an animation holds the full frame rate, a picture is sampled
// from its nearest pixels (no blend of red and blue where its halves meet);
// at rest, filtered (a blend there). The frame's record tells the two apart,
// so the first frame at rest is drawn again.
TEST_F(SdlCanvasPictures, ATurnedPictureInFastMotionIsSampledNotFiltered)
{
    WriteText("pics/dot.svg", TwoColourSvg);
    ImageStyle turned;
    turned.rotation = 10;
    const auto blendsAcrossTheMiddle = [&] {
        canvas->Clear({0, 0, 0, 1});
        canvas->BeginFrame();
        canvas->DrawPicture("pics/dot", {200, 200, 160, 160}, turned);
        int blends = 0;
        for (int x = 250; x < 310; ++x) {
            const SDL_Color c = Pixel(x, 280);
            if (!Near(c, Red, 8) && !Near(c, Blue, 8)) ++blends;
        }
        return blends;
    };
    const auto record = [&] {
        DrawRecord list(*canvas);
        list.DrawPicture("pics/dot", {200, 200, 160, 160}, turned);
        return list.List();
    };
    EXPECT_GT(blendsAcrossTheMiddle(), 0);
    const DrawList atRest = record();
    {
        const FullRateHold spinning;
        EXPECT_EQ(blendsAcrossTheMiddle(), 0);
        EXPECT_FALSE(record() == atRest);
    }
    EXPECT_GT(blendsAcrossTheMiddle(), 0);
    EXPECT_TRUE(record() == atRest);
}

TEST_F(SdlCanvasPictures, AFlatSvgIsAFilledRectangleAtAnySize)
{
    // A dimmer: a tiny white square stretched over the screen, tinted.
    WriteText("pics/white.svg",
              "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8' viewBox='0 0 8 8'>"
              "<rect width='8' height='8' fill='#FFFFFF'/></svg>");
    canvas->FillRect({0, 0, 720, 1280}, {1, 0, 0, 1});
    ImageStyle dim;
    // Black at half alpha halves what lies beneath, turning red 255 into 128.
    dim.tint = {0, 0, 0, 0.5f};
    canvas->DrawPicture("pics/white", {0, 0, 720, 1280}, dim);
    ImageStyle half;
    half.tint = {0, 0, 1, 1};
    half.fill = ImageStyle::Fill::Horizontal;
    // Half of the 200 px width: x 100 to 200 turns blue, and x 250 keeps the dimmed red.
    half.fillAmount = 0.5f;
    half.borderLeft = 2;  // slices of one colour are still one rectangle
    canvas->DrawPicture("pics/white", {100, 100, 200, 100}, half);
    EXPECT_TRUE(Near(Pixel(600, 600), SDL_Color{128, 0, 0, 255}));
    EXPECT_TRUE(Near(Pixel(150, 150), Blue));
    EXPECT_TRUE(Near(Pixel(250, 150), SDL_Color{128, 0, 0, 255}));
    // Compared with the count so far rather than with a fixed number, so the test does not depend
    // on how the flat colour was first found out.
    const int rasters = canvas->GetStats().svgRasterisations;
    canvas->DrawPicture("pics/white", {0, 0, 720, 1280}, dim);
    EXPECT_EQ(canvas->GetStats().svgRasterisations, rasters);
    // Nothing is held as a texture, although the picture was stretched over the whole screen.
    EXPECT_EQ(canvas->GetStats().pictureBytes, 0u);
    // Turned, it is drawn from pixels like any picture.
    ImageStyle turned;
    turned.rotation = 30;
    canvas->DrawPicture("pics/white", {300, 300, 100, 100}, turned);
    EXPECT_TRUE(Near(Pixel(350, 350), White));
}

TEST_F(SdlCanvasPictures, TheTextureCacheIsBoundedByBytes)
{
    WriteText("pics/dot.svg", TwoColourSvg);
    // Room for the 80 and 160 pixel rasters, not for a third.
    Sdl::SdlPictures pictures(renderer.get(), (80u * 80 + 160 * 160) * 4);
    const auto* dot = pictures.Find("pics/dot");
    ASSERT_NE(dot, nullptr);
    for (float scale : {2.f, 4.f, 2.f}) ASSERT_TRUE(pictures.Acquire(*dot, {scale, scale}));
    EXPECT_EQ(pictures.GetStats().svgRasterisations, 2);  // the 80 raster was used again
    ASSERT_TRUE(pictures.Acquire(*dot, {8, 8}));               // 320: the others go
    EXPECT_EQ(pictures.TextureBytes(), 320u * 320 * 4);
    ASSERT_TRUE(pictures.Acquire(*dot, {4, 4}));
    EXPECT_EQ(pictures.GetStats().svgRasterisations, 4);
    EXPECT_EQ(pictures.TextureBytes(), 160u * 160 * 4);
}

TEST_F(SdlCanvasPictures, TheTextureBoundGrowsWithTheOutputsPixels)
{
    WriteText("pics/dot.svg", TwoColourSvg);
    // At 720x1280 room for the 160 pixel raster alone.
    Sdl::SdlPictures pictures(renderer.get(), 160u * 160 * 4);
    const auto* dot = pictures.Find("pics/dot");
    ASSERT_NE(dot, nullptr);
    const auto rastersOf = [&](std::initializer_list<float> scales) {
        const int before = pictures.GetStats().svgRasterisations;
        for (float scale : scales) EXPECT_TRUE(pictures.Acquire(*dot, {scale, scale}));
        return pictures.GetStats().svgRasterisations - before;
    };
    EXPECT_EQ(rastersOf({4, 2, 4}), 3);  // the 80 raster evicted the 160 one
    // Twice the pixels: both rasters stay.
    pictures.FitOutput(1440, 1280);
    EXPECT_EQ(rastersOf({2, 4, 2, 4}), 1);
    EXPECT_EQ(pictures.TextureBytes(), (80u * 80 + 160 * 160) * 4);
    // Back to a small output: the bound shrinks at once. Fewer pixels than
    // 720x1280 keep the base bound.
    pictures.FitOutput(540, 960);
    EXPECT_EQ(pictures.TextureBytes(), 160u * 160 * 4);
}

TEST_F(SdlCanvasPictures, APictureAtRestGetsItsExactSizeAndAGrowingOneSteppedSizes)
{
    WriteText("pics/dot.svg", TwoColourSvg);
    Sdl::SdlPictures pictures(renderer.get());
    const auto* dot = pictures.Find("pics/dot");
    ASSERT_NE(dot, nullptr);
    const auto rasterWidth = [&](float scale) {
        const auto source = pictures.Acquire(*dot, {scale, scale});
        return source ? source->rect.w : -1;
    };
    // At rest, three-quarter size: exactly 30 pixels, frame after frame.
    for (int frame = 0; frame < 3; ++frame) {
        pictures.BeginFrame(false);
        EXPECT_EQ(rasterWidth(0.75f), 30) << frame;
    }
    EXPECT_EQ(pictures.GetStats().svgRasterisations, 1);
    // Growing a little every frame (a tween): a few stepped rasters, none
    // smaller than drawn, not one per frame.
    for (int frame = 1; frame <= 20; ++frame) {
        pictures.BeginFrame(false);
        EXPECT_GE(rasterWidth(0.75f + 0.01f * static_cast<float>(frame)),
                  std::floor(30 + 0.4f * static_cast<float>(frame)))
            << frame;
    }
    EXPECT_LE(pictures.GetStats().svgRasterisations, 1 + 4);
    // Held at the end size, it gets its exact raster within a few frames.
    std::vector<float> widths;
    for (int frame = 0; frame < 12; ++frame) {
        pictures.BeginFrame(false);
        widths.push_back(rasterWidth(0.95f));
    }
    EXPECT_NE(widths.front(), 38);
    EXPECT_EQ(widths.back(), 38);
}

TEST_F(SdlCanvasPictures, LeavingASceneDropsThePicturesOnlyItDrew)
{
    WritePng("pics/login", 100, 100, Red);
    WritePng("pics/both", 10, 10, Blue);
    // The scenes are empty because only the change from one to the other matters; the test draws
    // the pictures itself.
    SceneManager::Register("login", [](Scene&) {});
    SceneManager::Register("game", [](Scene&) {});
    SceneManager::LoadScene("login");
    canvas->BeginFrame();
    canvas->DrawPicture("pics/login", {0, 0, 100, 100}, {});
    canvas->DrawPicture("pics/both", {0, 0, 10, 10}, {});
    EXPECT_EQ(canvas->GetStats().pictureBytes, (100u * 100 + 10 * 10) * 4);
    SceneManager::LoadScene("game");
    canvas->BeginFrame();
    // Drawing this picture during the new scene's first frame is what saves it from being dropped.
    canvas->DrawPicture("pics/both", {0, 0, 10, 10}, {});
    EXPECT_EQ(canvas->GetStats().pictureBytes, (100u * 100 + 10 * 10) * 4);  // sorted out after this frame
    canvas->BeginFrame();
    // The second BeginFrame after the change drops the login picture's 40,000 bytes and leaves
    // 400.
    EXPECT_EQ(canvas->GetStats().pictureBytes, 10u * 10 * 4);
    const int loads = canvas->GetStats().pictureLoads;
    canvas->DrawPicture("pics/login", {0, 0, 100, 100}, {});
    // Dropped does not mean lost: drawing it again loads it from its file once more.
    EXPECT_EQ(canvas->GetStats().pictureLoads, loads + 1);
    GameLoop::Instance().Reset();
}

TEST_F(SdlCanvasPictures, AtlasFramesFromFolderOrSheet)
{
    // The left half is red and the right half blue, matching frames a and b in the JSON.
    WritePng("atlas/sheet", 20, 10, Red, Blue);
    WriteText("atlas/sheet.json", R"({"frames": {"a": {"x": 0, "y": 0, "w": 10, "h": 10},
                                                 "b": {"x": 10, "y": 0, "w": 10, "h": 10}}})");
    // A folder with the same name as the sheet. Frame c is not in the JSON, so it has to come from
    // here.
    WritePng("atlas/sheet/c", 8, 8, White);
    EXPECT_EQ(canvas->PictureSize("atlas/sheet/b"), (Vec2{10, 10}));
    canvas->DrawPicture("atlas/sheet/a", {0, 0, 50, 50}, {});
    canvas->DrawPicture("atlas/sheet/b", {100, 0, 50, 50}, {});
    canvas->DrawPicture("atlas/sheet/c", {200, 0, 50, 50}, {});
    // Both probes are near the edge that the two frames share in the sheet, where a wrong frame
    // offset would show the neighbour's colour.
    EXPECT_TRUE(Near(Pixel(45, 25), Red));
    EXPECT_TRUE(Near(Pixel(105, 25), Blue));
    EXPECT_TRUE(Near(Pixel(225, 25), White));
}

TEST_F(SdlCanvasPictures, MissingPicturesAndBrokenSheetsAreReportedOnce)
{
    LogCapture log;
    WriteText("atlas/bad.json", "{not json");
    // The missing name is asked for twice, here for its size and below for drawing, yet must be
    // logged once. Its size is zero instead of a failure.
    EXPECT_EQ(canvas->PictureSize("nowhere/thing"), (Vec2{0, 0}));
    canvas->DrawPicture("nowhere/thing", {0, 0, 10, 10}, {});
    canvas->DrawPicture("atlas/bad/x", {0, 0, 10, 10}, {});
    int misses = 0;
    // Each line that mentions the name adds 1, since the comparison converts to 0 or 1.
    for (const auto& line : log.Lines()) misses += line.text.find("nowhere/thing") != std::string::npos;
    EXPECT_EQ(misses, 1);
    EXPECT_TRUE(log.Contains("atlas sheet \"atlas/bad.json\" is unreadable"));
    EXPECT_TRUE(Near(Pixel(5, 5), Black));
}

TEST_F(SdlCanvasPictures, ViewportLetterboxesTheDesignSpace)
{
    // Half size, 100 px down: the design space covers (0, 100)-(360, 740).
    canvas->SetViewport({0, 100, 360, 640});
    canvas->BeginFrame();
    // Reaches past the design space on every side, so the bars stay black only if drawing is cut
    // at the viewport.
    canvas->FillRect({-100, -100, 1000, 2000}, {1, 0, 0, 1});
    canvas->FillRect({100, 200, 50, 40}, {0, 0, 1, 1});
    EXPECT_TRUE(Near(Pixel(10, 50), Black));    // above: the bar
    EXPECT_TRUE(Near(Pixel(400, 300), Black));  // right of it
    EXPECT_TRUE(Near(Pixel(10, 150), Red));
    // The blue rectangle lands on x 50 to 75 and y 200 to 220, so x 60 is inside and x 76 just
    // past it.
    EXPECT_TRUE(Near(Pixel(60, 210), Blue));  // design (120, 220)
    EXPECT_TRUE(Near(Pixel(76, 210), Red));   // design (152, 220)
}

}  // namespace

namespace {

bool Within(const Rect& inner, const Rect& outer)
{
    return inner.w > 0 && inner.h > 0 && inner.x >= outer.x && inner.y >= outer.y &&
           inner.x + inner.w <= outer.x + outer.w && inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

// What a picture covers opaquely: known once its raster is made, inside its
// rounded corners (or its nine-slice borders), never for a faded or turned
// draw or a picture with a see-through middle.
TEST_F(SdlCanvasPictures, APictureCoversWhatItsOpaquePixelsHide)
{
    WriteText("pics/panel.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
        <rect x="0" y="0" width="128" height="128" rx="40" fill="#FFFDF8"/></svg>)");
    WriteText("pics/ring.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="128" height="128">
        <circle cx="64" cy="64" r="50" fill="none" stroke="#FF0000" stroke-width="20"/></svg>)");
    const Rect dst{60, 300, 600, 680};
    ImageStyle sliced;
    sliced.borderLeft = sliced.borderTop = sliced.borderRight = sliced.borderBottom = 48;
    EXPECT_EQ(canvas->OpaqueCover("pics/panel", dst, sliced), Rect{}) << "not drawn yet";
    canvas->DrawPicture("pics/panel", dst, sliced);
    const Rect cover = canvas->OpaqueCover("pics/panel", dst, sliced);
    EXPECT_TRUE(Within(cover, {dst.x + 48, dst.y + 48, dst.w - 96, dst.h - 96}));
    EXPECT_GE(cover.w, dst.w - 100);
    EXPECT_GE(cover.h, dst.h - 100);

    // Whole and scaled: inside the rounded corners, but most of it.
    const Rect square{100, 100, 256, 256};
    canvas->DrawPicture("pics/panel", square, {});
    const Rect whole = canvas->OpaqueCover("pics/panel", square, {});
    EXPECT_TRUE(Within(whole, square));
    EXPECT_GT(whole.x, square.x + 10) << "the corners are rounded";
    EXPECT_GT(whole.w, square.w / 2);

    ImageStyle faded, turned;
    faded.tint.a = 0.9f;
    turned.rotation = 10;
    EXPECT_EQ(canvas->OpaqueCover("pics/panel", square, faded), Rect{});
    EXPECT_EQ(canvas->OpaqueCover("pics/panel", square, turned), Rect{});
    canvas->DrawPicture("pics/ring", square, {});
    EXPECT_EQ(canvas->OpaqueCover("pics/ring", square, {}), Rect{}) << "its middle lets the board show";
}
