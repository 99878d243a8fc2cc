// A clean process with a throw-away resources folder of tiny templates, and
// a screen class that records its hooks, for the UI manager's tests.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "GameLoop.h"
#include "Resources.h"
#include "StaticState.h"
#include "seam/Seam.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"
#include "ui/UIScreenClasses.h"
#include "widgets/Template.h"

namespace CoreUiTest {

// Gives UI manager tests a temporary resources folder of JSON templates and a screen that writes
// its hooks into one shared list. SetUp installs the class registration through the seam, and
// WriteScreen puts the same class name into a template, so opening that template attaches a
// RecordingScreen. A test writes templates, opens screens through UIManager, calls Step so that
// loading and destruction can happen, and then reads the list.
class RecordingScreen : public Velkgame::Core::UIBase {
public:
    // Static, so the Destroy entry can be read after its screen is gone. Entries of several
    // screens are mixed and carry no screen name.
    static inline std::vector<std::string> events;

    void OnUIAwake() override { events.push_back("Awake"); }
    void OnUIStart() override { events.push_back("Start"); }
    void OnUIEnable() override { events.push_back("Enable"); }
    void OnUIDisable() override { events.push_back("Disable"); }
    void OnUIOpen() override
    {
        // While a screen's first open runs it is not yet registered.
        const bool registered = Velkgame::Core::UIManager::GetUI(UICode()) == this;
        // A first open with Text("a") records "Open:a (unregistered)". A re-open without
        // parameters records "Open:".
        events.push_back("Open:" + ExtraParam().GetExtra<std::string>("text") + (registered ? "" : " (unregistered)"));
    }
    void OnUIDestroy() override { events.push_back("Destroy"); }
};

// The test's screen class, registered as the game's are: when the UI root is made.
class RecordingScreenClasses final : public Velkgame::Core::UIScreenClasses {
public:
    void Register() override
    {
        // This name must match the "screen" value in the templates, or no screen component is
        // attached.
        Engine::UI::ComponentFactories::Register("RecordingScreen",
                                                 [](Engine::GameObject& o, const Engine::UI::TemplateProps&,
                                                    const Engine::UI::Prefab&) { o.AddComponent<RecordingScreen>(); });
    }
};

class UIManagerFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        static std::atomic<int> counter{0};
        // The process id keeps parallel test processes apart, and the counter separates the tests
        // within one process.
        dir = std::filesystem::temp_directory_path() /
              ("catmerge-ui-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(dir);
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        Engine::Resources::SetRoot(dir);
        // A plain static that is not tied to the engine's reset, so it is emptied by hand.
        RecordingScreen::events.clear();
        Velkgame::Core::Seam<Velkgame::Core::UIScreenClasses>::Install(std::make_unique<RecordingScreenClasses>());
        Write("UIs/Theme.json", "{}");
        // Makes Layer0 to Layer9, enough for the highest configured layer, 9.
        WriteRoot(10);
    }
    void TearDown() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::StaticState::ResetAll();
        std::error_code ec;
        // The overload with an error code does not throw, so a failed clean-up can't fail the
        // test.
        std::filesystem::remove_all(dir, ec);
    }

    void Write(const std::string& path, const std::string& text)
    {
        // An output stream does not create missing folders.
        std::filesystem::create_directories((dir / path).parent_path());
        std::ofstream(dir / path) << text;
    }
    // Replaces any earlier root template, so a test can ask for fewer layers as long as it does so
    // before the UI root is made.
    void WriteRoot(int layers)
    {
        std::string children;
        for (int i = 0; i < layers; ++i)
            children += std::string(i ? "," : "") + "{\"name\":\"Layer" + std::to_string(i) + "\"}";
        Write("UIRoot.json", "{\"name\":\"UIRoot\",\"children\":[" + children + "]}");
    }
    // A screen template drawing one picture named after the screen.
    void WriteScreen(const std::string& folder, const std::string& name,
                     const std::string& screenClass = "RecordingScreen")
    {
        // An empty screenClass leaves the "screen" field out, which gives an object without a
        // UIBase. Names go into the JSON unescaped, so they must not contain quotes or
        // backslashes.
        Write(folder + "/" + name + ".json", "{\"name\":\"" + name + "\"," +
                                                 (screenClass.empty() ? "" : "\"screen\":\"" + screenClass + "\",") +
                                                 "\"components\":[{\"type\":\"Image\",\"picture\":\"" + name + "\"}]}");
    }

    static void Step(int frames = 1)
    {
        for (int i = 0; i < frames; ++i) Engine::GameLoop::Instance().Step(1.0 / 60.0);
    }
    static Velkgame::Core::UIExtraParamPtr Text(const char* text)
    {
        auto param = Velkgame::Core::UIExtraParam::GetInstance();
        param->PutExtra("text", text);
        return param;
    }

    std::filesystem::path dir;
};

}  // namespace CoreUiTest
