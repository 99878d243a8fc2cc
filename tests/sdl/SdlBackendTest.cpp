// The window backend (on SDL's dummy video driver, drawn by the software
// renderer): a frame that draws what is already on screen is not presented
// again, a lost or resized window is, only the changed part of a frame is
// drawn again, a hidden window draws nothing until it is shown, and the
// window's title follows the language shown.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>
#include <unistd.h>

#include <filesystem>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "DesignSpace.h"
#include "GameLoop.h"
#include "GameObject.h"
#include "Input.h"
#include "Resources.h"
#include "SdlBackend.h"
#include "SdlHandles.h"
#include "Strings.h"
#include "render/Canvas.h"
#include "render/Drawable.h"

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
    // The window pixel at a design-space point.
    SDL_Color PixelAt(Vec2 design)
    {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(backend->Renderer(), &w, &h);
        const float scale = std::min(static_cast<float>(w) / 720, static_cast<float>(h) / 1280);
        const SDL_Rect at{static_cast<int>((static_cast<float>(w) - 720 * scale) / 2 + design.x * scale),
                          static_cast<int>((static_cast<float>(h) - 1280 * scale) / 2 + design.y * scale), 1, 1};
        Uint32 pixel = 0;
        SDL_RenderReadPixels(backend->Renderer(), &at, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
        return {static_cast<Uint8>(pixel >> 16), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel), 255};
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

class Backdrop : public Drawable {
public:
    void Draw(Canvas& canvas) override { canvas.FillRect({0, 0, 720, 1280}, {0, 1, 0, 1}); }
};

TEST_F(SdlBackendFrames, OnlyTheChangedPartIsDrawnAgain)
{
    // Behind the square: a green backdrop and a blue patch that never change.
    GameLoop::Instance().Reset();
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Backdrop>();
    struct Patch : Drawable {
        void Draw(Canvas& canvas) override { canvas.FillRect({500, 900, 100, 100}, {0, 0, 1, 1}); }
    };
    GameObject::Create("patch", root)->AddComponent<Patch>();
    square = GameObject::Create("square", root)->AddComponent<Square>();
    Present();
    EXPECT_EQ(backend->LastDrawnAreas(), (std::vector<Rect>{{0, 0, 720, 1280}}));

    square->x = 300;
    Present();
    ASSERT_EQ(backend->LastDrawnAreas().size(), 1u);
    const Rect area = backend->LastDrawnAreas().front();
    EXPECT_LE(area.x, 100);
    EXPECT_GE(area.x + area.w, 350);
    EXPECT_LE(area.w * area.h, 300.f * 100);  // about the old place and the new, not the screen
    const SDL_Color red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255};
    const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_TRUE(same(PixelAt({325, 125}), red));
    EXPECT_TRUE(same(PixelAt({125, 125}), green));  // where it was: the backdrop again
    EXPECT_TRUE(same(PixelAt({550, 950}), blue));   // kept from the frame before
    EXPECT_TRUE(same(PixelAt({50, 1200}), green));

    Window(SDL_WINDOWEVENT_EXPOSED);
    Present();
    EXPECT_EQ(backend->LastDrawnAreas(), (std::vector<Rect>{{0, 0, 720, 1280}}));
}

// Two squares moving at opposite ends under a veil: two parts are drawn,
// each once (the veil is not blended twice anywhere), and the window ends up
// exactly as a whole frame draws it.
TEST_F(SdlBackendFrames, PartsApartAreDrawnOnceEachAsAWholeFrameWould)
{
    struct Low : Drawable {
        void Draw(Canvas& canvas) override { canvas.FillRect({x, 1000, 60, 60}, {0, 0, 1, 1}); }
        float x = 500;
    };
    struct Veil : Drawable {
        void Draw(Canvas& canvas) override { canvas.FillRect({0, 0, 720, 1280}, {0, 0, 0, 0.5f}); }
    };
    GameLoop::Instance().Reset();
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Backdrop>();
    square = GameObject::Create("square", root)->AddComponent<Square>();
    Low* low = GameObject::Create("low", root)->AddComponent<Low>();
    GameObject::Create("veil", root)->AddComponent<Veil>();
    Present();
    const auto windowPixels = [&] {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(backend->Renderer(), &w, &h);
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
        SDL_RenderReadPixels(backend->Renderer(), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4);
        return pixels;
    };
    for (int step = 1; step <= 3; ++step) {
        square->x = 100 + 7.f * static_cast<float>(step);
        low->x = 500 - 5.f * static_cast<float>(step);
        Present();
        const std::vector<Rect>& areas = backend->LastDrawnAreas();
        ASSERT_EQ(areas.size(), 2u) << step;
        for (const Rect& area : areas) EXPECT_LT(area.w * area.h, 100.f * 100) << step;
    }
    const std::vector<Uint32> parts = windowPixels();
    Window(SDL_WINDOWEVENT_EXPOSED);
    Present();
    ASSERT_EQ(backend->LastDrawnAreas(), (std::vector<Rect>{{0, 0, 720, 1280}}));
    EXPECT_TRUE(parts == windowPixels());
}

// Resized to a taller window, the design space takes its proportions as the
// event arrives, so the frame's updates already lay out for the new size.
TEST_F(SdlBackendFrames, ANewWindowSizeFitsTheDesignSpaceBeforeTheFramesUpdates)
{
    SDL_Window* window = SDL_RenderGetWindow(backend->Renderer());
    ASSERT_NE(window, nullptr);
    SDL_SetWindowSize(window, 540, 1200);
    backend->PollEvents();
    EXPECT_EQ(DesignSpace::Size(), (Vec2{720, 1600}));
    SDL_SetWindowSize(window, 540, 960);
    backend->PollEvents();
    EXPECT_EQ(DesignSpace::Size(), (Vec2{720, 1280}));
}

TEST_F(SdlBackendFrames, WhatMovesUnderAnOpaquePanelIsNeitherDrawnNorPresented)
{
    struct OpaquePanel : Drawable {
        void Draw(Canvas& canvas) override { canvas.FillRect({50, 50, 600, 600}, {1, 1, 1, 1}); }
    };
    GameLoop::Instance().Reset();
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Backdrop>();
    square = GameObject::Create("square", root)->AddComponent<Square>();
    GameObject::Create("panel", root)->AddComponent<OpaquePanel>();
    const int first = Present();
    const SDL_Color white{255, 255, 255, 255}, red{255, 0, 0, 255};
    const auto same = [](SDL_Color a, SDL_Color b) { return a.r == b.r && a.g == b.g && a.b == b.b; };
    EXPECT_TRUE(same(PixelAt({125, 125}), white));

    square->x = 300;
    EXPECT_EQ(Present(), first) << "the square moved under the panel";
    EXPECT_TRUE(same(PixelAt({325, 125}), white));

    square->x = 680 - 50;  // half out from under it
    EXPECT_EQ(Present(), first + 1);
    EXPECT_TRUE(same(PixelAt({670, 125}), red));
    EXPECT_TRUE(same(PixelAt({640, 125}), white));
}

TEST_F(SdlBackendFrames, ThePartDrawnAgainHoldsWholeTheScaledPicturesItWouldCut)
{
    // A 10x10 picture stretched over 400x400 is resampled; cut by the
    // part's edge, its pixels inside would not meet the ones outside.
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("catmerge_backend_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir / "pics");
    const std::filesystem::path previousRoot = Resources::Root();
    Resources::SetRoot(dir);
    Sdl::SurfacePtr png(SDL_CreateRGBSurfaceWithFormat(0, 10, 10, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(png.get(), nullptr, SDL_MapRGBA(png->format, 200, 100, 50, 255));
    ASSERT_EQ(IMG_SavePNG(png.get(), (dir / "pics/stretched.png").string().c_str()), 0);
    struct Stretched : Drawable {
        void Draw(Canvas& canvas) override { canvas.DrawPicture("pics/stretched", {0, 0, 400, 400}, {}); }
    };
    GameLoop::Instance().Reset();
    GameObject* root = GameObject::Create("root");
    root->AddComponent<Stretched>();
    square = GameObject::Create("square", root)->AddComponent<Square>();
    Present();
    square->x = 120;
    Present();
    ASSERT_EQ(backend->LastDrawnAreas().size(), 1u);
    const Rect area = backend->LastDrawnAreas().front();
    EXPECT_LE(area.x, 0);
    EXPECT_LE(area.y, 0);
    EXPECT_GE(area.x + area.w, 400);
    EXPECT_GE(area.y + area.h, 400);
    EXPECT_LT(area.w * area.h, 720.f * 1280);
    GameLoop::Instance().Reset();
    Resources::SetRoot(previousRoot);
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}

TEST_F(SdlBackendFrames, AHiddenWindowDrawsNothingUntilShown)
{
    struct Case {
        SDL_WindowEventID hide, show;
    };
    for (const Case c : {Case{SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
                         Case{SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN}}) {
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

// A minimised window is the desktop's background; a phone reports its
// background twice (the app and its window), and the game hears it once.
TEST_F(SdlBackendFrames, MinimisingIsTheBackgroundOnce)
{
    int suspend = 0, resume = 0;
    auto& loop = GameLoop::Instance();
    loop.AddLifecycleHandler(GameLoop::Lifecycle::Suspend, [&] { ++suspend; });
    loop.AddLifecycleHandler(GameLoop::Lifecycle::Resume, [&] { ++resume; });
    SDL_Event e{};
    e.type = SDL_APP_WILLENTERBACKGROUND;
    SDL_PushEvent(&e);
    Window(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_TRUE(loop.IsInBackground());
    EXPECT_EQ(suspend, 1);
    Window(SDL_WINDOWEVENT_RESTORED);
    e.type = SDL_APP_DIDENTERFOREGROUND;
    SDL_PushEvent(&e);
    backend->PollEvents();
    EXPECT_FALSE(loop.IsInBackground());
    EXPECT_EQ(resume, 1);
}

TEST_F(SdlBackendFrames, AndroidsBackAndEscapeAreTheBackKey)
{
    for (const SDL_Keycode key : {SDLK_AC_BACK, SDLK_ESCAPE, SDLK_SPACE}) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = key;
        SDL_PushEvent(&e);
        backend->PollEvents();
        Input::BeginFrame();
        EXPECT_EQ(Input::GetKeyDown(Key::Back), key != SDLK_SPACE) << key;
    }
    // A held key's repeats are not more presses.
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.sym = SDLK_ESCAPE;
    repeat.key.repeat = 1;
    SDL_PushEvent(&repeat);
    backend->PollEvents();
    Input::BeginFrame();
    EXPECT_FALSE(Input::GetKeyDown(Key::Back));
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

// The window opens before the string files are read: its title is the
// game's name in the language chosen afterwards, and follows every change.
TEST_F(SdlBackendFrames, TheWindowTitleIsTheGamesNameInTheLanguageShown)
{
    EXPECT_EQ(backend->Title(), Sdl::GameName);
    ASSERT_FALSE(Strings::Load("zh-Hans", "zh-Hans.json", R"({"game.name": "萌猫合合", "ok": "确定"})"));
    ASSERT_FALSE(Strings::Load("en", "en.json", R"({"game.name": "Cat Merge"})"));
    ASSERT_FALSE(Strings::Load("fr", "fr.json", R"({"ok": "OK"})"));
    struct Case {
        const char* language;
        const char* title;
    };
    // fr lacks the name: the source language's stands in.
    for (const Case c :
         {Case{"en", "Cat Merge"}, Case{"zh-Hans", "萌猫合合"}, Case{"en", "Cat Merge"}, Case{"fr", "萌猫合合"}}) {
        ASSERT_TRUE(Strings::SetLanguage(c.language));
        Present();
        EXPECT_EQ(backend->Title(), c.title) << c.language;
    }
    // Renamed while hidden too, so it reads right when shown.
    Window(SDL_WINDOWEVENT_HIDDEN);
    ASSERT_TRUE(Strings::SetLanguage("en"));
    Present();
    EXPECT_EQ(backend->Title(), "Cat Merge");
    // No file names the game: the built-in name, never the key.
    Strings::Clear();
    ASSERT_FALSE(Strings::Load("en", "en.json", R"({"ok": "OK"})"));
    ASSERT_TRUE(Strings::SetLanguage("en"));
    Present();
    EXPECT_EQ(backend->Title(), Sdl::GameName);
    Strings::Clear();
}

}  // namespace
