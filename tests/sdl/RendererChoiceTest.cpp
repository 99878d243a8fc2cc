// Which renderer the window gets, and which GL drivers count as software.
#include <gtest/gtest.h>

#include <string>

#include "RendererChoice.h"

using namespace Engine::Sdl;

TEST(RendererChoice, SoftwareWithoutAGpuAndAsAsked)
{
    struct Case {
        // In order: the driver asked for by name, whether software GL is forced, and whether there
        // is a GPU.
        RendererFacts facts;
        bool software;
        // A fragment the reason must contain, not its full wording. "GPU" is also found in "no
        // GPU", so the software flag alone tells the first two rows apart.
        std::string reasonHas;
    };
    const Case cases[] = {
        {{"", false, true}, false, "GPU"},
        {{"", false, false}, true, "no GPU"},
        {{"", true, true}, true, "LIBGL_ALWAYS_SOFTWARE"},
        {{"software", false, true}, true, "SDL_RENDER_DRIVER"},
        {{"opengl", false, false}, false, "SDL_RENDER_DRIVER"},  // asked for: obeyed even without a GPU
    };
    for (const Case& c : cases) {
        const RendererChoice choice = ChooseRenderer(c.facts);
        EXPECT_EQ(choice.software, c.software) << c.reasonHas;
        EXPECT_NE(choice.reason.find(c.reasonHas), std::string::npos) << choice.reason;
    }
}

TEST(RendererChoice, SoftwareGlDriversAreRecognised)
{
    struct Case {
        const char* glRenderer;
        bool software;
    };
    // Words shared by both kinds decide nothing: LLVM is in the llvmpipe and the Radeon names,
    // Mesa in the swrast and the Intel ones. An empty name counts as hardware.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa X11 swrast", true},
        {"Microsoft Basic Render Driver", true},
        {"Mali-G78", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0)", false},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsSoftwareGl(c.glRenderer), c.software) << c.glRenderer;
}
