// The painter keeps a frame's lower calls that stay the same in the
// canvas's layer and copies them from there: what it shows is exactly what
// drawing every call shows, the layer goes when its calls change, and it is
// drawn again when the canvas drops it.
#include <gtest/gtest.h>

#include <vector>

#include "FramePainter.h"
#include "GameLoop.h"
#include "GameObject.h"
#include "SdlTestCanvas.h"
#include "render/Drawable.h"
#include "render/FrameRenderer.h"

using namespace Engine;

namespace {

struct Fill : Drawable {
    void Draw(Canvas& canvas) override { canvas.FillRect(rect, color); }
    Rect rect;
    Color color;
};

class FramePainterTest : public SdlTest::CanvasTest {
protected:
    void SetUp() override
    {
        SdlTest::CanvasTest::SetUp();
        GameLoop::Instance().Reset();
        GameObject* root = GameObject::Create("root");
        // The room: a backdrop and a veil that never move; the cat over them.
        backdrop = Add(root, {0, 0, 720, 1280}, {0, 0.5f, 0, 1});
        Add(root, {0, 0, 720, 640}, {1, 1, 1, 0.5f});
        cat = Add(root, {100, 300, 80, 80}, {1, 0, 0, 1});
    }
    void TearDown() override
    {
        GameLoop::Instance().Reset();
        SdlTest::CanvasTest::TearDown();
    }
    Fill* Add(GameObject* root, Rect rect, Color color)
    {
        Fill* fill = GameObject::Create("fill", root)->AddComponent<Fill>();
        fill->rect = rect, fill->color = color;
        return fill;
    }
    std::vector<Uint32> Pixels()
    {
        SDL_RenderFlush(renderer.get());
        const auto* p = static_cast<const Uint32*>(surface->pixels);
        return {p, p + surface->w * surface->h};
    }
    // The screen drawn whole, every call, on a canvas of its own.
    std::vector<Uint32> Reference()
    {
        const std::vector<Uint32> kept = Pixels();
        canvas->Clear(Sdl::BackgroundColor);
        canvas->BeginFrame();
        RenderFrame(*canvas);
        std::vector<Uint32> whole = Pixels();
        std::copy(kept.begin(), kept.end(), static_cast<Uint32*>(surface->pixels));
        return whole;
    }
    bool Paint(Sdl::FramePainter& painter, bool whole = false)
    {
        return painter.Paint({0, 0, 720, 1280}, whole);
    }

    Fill* backdrop = nullptr;
    Fill* cat = nullptr;
};

}  // namespace

TEST_F(FramePainterTest, LowerCallsThatStayTheSameAreCopiedFromTheLayer)
{
    Sdl::FramePainter painter(*canvas);
    ASSERT_TRUE(Paint(painter, true));
    for (int frame = 1; frame <= 40; ++frame) {
        cat->rect.x = 100 + static_cast<float>(frame);
        ASSERT_TRUE(Paint(painter)) << frame;
    }
    EXPECT_EQ(painter.LayeredCalls(), 2u);
    EXPECT_TRUE(Pixels() == Reference());
    // A whole frame from the layer is the same too.
    ASSERT_TRUE(Paint(painter, true));
    EXPECT_TRUE(Pixels() == Reference());

    // The room changed: the layer is of no use any more, at once.
    backdrop->color = {0, 0, 0.5f, 1};
    ASSERT_TRUE(Paint(painter));
    EXPECT_EQ(painter.LayeredCalls(), 0u);
    EXPECT_TRUE(Pixels() == Reference());
}

TEST_F(FramePainterTest, ALayerTheCanvasDroppedIsDrawnAgain)
{
    Sdl::FramePainter painter(*canvas);
    for (int frame = 0; frame <= 40; ++frame) {
        cat->rect.x = 100 + static_cast<float>(frame);
        Paint(painter, frame == 0);
    }
    ASSERT_EQ(painter.LayeredCalls(), 2u);
    canvas->DropCaches();
    // The room has stayed the same all along: its layer is drawn again at once.
    cat->rect.x = 50;
    ASSERT_TRUE(Paint(painter, true));
    EXPECT_EQ(painter.LayeredCalls(), 2u);
    EXPECT_TRUE(Pixels() == Reference());
}
