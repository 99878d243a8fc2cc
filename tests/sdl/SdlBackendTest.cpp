// The window backend (on SDL's dummy video driver): a frame that draws what
// is already on screen is not presented again, a lost or resized window is,
// and a hidden window draws nothing until it is shown.
#include <gtest/gtest.h>

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/GameLoop.h"
#include "engine/GameObject.h"
#include "engine/render/Canvas.h"
#include "engine/render/Drawable.h"
#include "engine/sdl/SdlBackend.h"

using namespace Engine;

namespace {

class Square : public Drawable {
public:
    void Draw(Canvas& canvas) override { canvas.FillRect({x, 100, 50, 50}, {1, 0, 0, 1}); }
    float x = 100;
};

class SdlBackendFrames : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        backend = Sdl::SdlBackend::Create(error);
        ASSERT_TRUE(backend) << error;
        square = GameObject::Create("square")->AddComponent<Square>();
    }
    void TearDown() override
    {
        GameLoop::Instance().Reset();
        backend.reset();
    }
    // Pushes a window event as the window system would.
    void Window(SDL_WindowEventID id)
    {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = static_cast<Uint8>(id);
        SDL_PushEvent(&e);
        backend->PollEvents();
    }
    int Present()
    {
        backend->Present();
        return backend->PresentedFrames();
    }

    std::unique_ptr<Sdl::SdlBackend> backend;
    Square* square = nullptr;
};

TEST_F(SdlBackendFrames, OnlyChangedOrLostFramesArePresented)
{
    EXPECT_EQ(Present(), 1);
    EXPECT_EQ(Present(), 1);  // unchanged
    square->x = 101;
    EXPECT_EQ(Present(), 2);
    EXPECT_EQ(Present(), 2);
    for (SDL_WindowEventID lost : {SDL_WINDOWEVENT_EXPOSED, SDL_WINDOWEVENT_SIZE_CHANGED}) {
        Window(lost);
        const int before = backend->PresentedFrames();
        EXPECT_EQ(Present(), before + 1) << static_cast<int>(lost);
        EXPECT_EQ(Present(), before + 1) << static_cast<int>(lost);
    }
}

TEST_F(SdlBackendFrames, AHiddenWindowDrawsNothingUntilShown)
{
    struct Case {
        SDL_WindowEventID hide, show;
    };
    for (const Case c : {Case{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED}, Case{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}}) {
        const int before = Present();
        Window(c.hide);
        EXPECT_TRUE(backend->IsHidden());
        square->x += 10;
        EXPECT_EQ(Present(), before);
        Window(c.show);
        EXPECT_FALSE(backend->IsHidden());
        EXPECT_EQ(Present(), before + 1);
    }
}

TEST_F(SdlBackendFrames, TheAppInTheBackgroundDrawsNothing)
{
    const int before = Present();
    SDL_Event e{};
    e.type = SDL_APP_DIDENTERBACKGROUND;
    SDL_PushEvent(&e);
    backend->PollEvents();
    square->x += 10;
    EXPECT_EQ(Present(), before);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    backend->PollEvents();
    EXPECT_EQ(Present(), before + 1);
}

// What the phone's system says reaches the game: a save before the
// background and before the end, a resume when it is back, and a low-memory
// warning that frees the textures (the next frame makes them again).
TEST_F(SdlBackendFrames, TheSystemsLifeEventsReachTheGame)
{
    struct Counts {
        int suspend = 0, resume = 0, lowMemory = 0;
        bool operator==(const Counts&) const = default;
    };
    Counts heard;
    auto& loop = GameLoop::Instance();
    loop.AddLifecycleHandler(GameLoop::Lifecycle::Suspend, [&] { ++heard.suspend; });
    loop.AddLifecycleHandler(GameLoop::Lifecycle::Resume, [&] { ++heard.resume; });
    loop.AddLifecycleHandler(GameLoop::Lifecycle::LowMemory, [&] { ++heard.lowMemory; });
    struct Case {
        SDL_EventType event;
        Counts expected;
        bool quits;
    };
    const Case cases[] = {
        {SDL_APP_WILLENTERBACKGROUND, {1, 0, 0}, false},
        {SDL_APP_DIDENTERFOREGROUND, {1, 1, 0}, false},
        {SDL_APP_LOWMEMORY, {1, 1, 1}, false},
        {SDL_APP_TERMINATING, {2, 1, 1}, true},
    };
    for (const Case& c : cases) {
        SDL_Event e{};
        e.type = c.event;
        SDL_PushEvent(&e);
        backend->PollEvents();
        EXPECT_EQ(heard, c.expected) << c.event;
        EXPECT_EQ(loop.IsQuitRequested(), c.quits) << c.event;
    }
}

TEST_F(SdlBackendFrames, LowMemoryFreesTheTexturesAndTheNextFrameRedraws)
{
    const int before = Present();
    SDL_Event e{};
    e.type = SDL_APP_LOWMEMORY;
    SDL_PushEvent(&e);
    backend->PollEvents();
    EXPECT_EQ(Present(), before + 1) << "the frame is drawn again from new textures";
}

}  // namespace
