/*
 * Runs the whole game inside a test process, with a fake clock and a null backend in place of real
 * time and devices. Boot clears the engine's global state, points it at this harness's clock,
 * folders and backend, and then loads the first scene, so it comes before the stepping and the
 * lookups. Game time moves through Step, and each pointer call queues one event and steps one
 * frame for it. The lookups walk the live objects below the UI root, while ReadRecord reads the
 * saved files from disk.
 */
#include "harness/GameHarness.h"

#include <unistd.h>
#include <atomic>
#include <fstream>
#include <sstream>

#include "Application.h"
#include "DesignSpace.h"
#include "GameLoop.h"
#include "GameScenes.h"
#include "GlobalTableDataItem.h"
#include "Input.h"
#include "Random.h"
#include "Resources.h"
#include "StaticState.h"
#include "tablestore/TableManager.h"
#include "ui/UIManager.h"
#include "widgets/RectTransform.h"
#include "widgets/Text.h"

namespace Harness {
namespace {

std::filesystem::path MakeTempDir()
{
    // The process id separates test programs running side by side, and the counter separates
    // harnesses within one program.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("catmerge-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // A process id can come round again, so whatever an earlier run left under this name is
    // cleared first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

// The shipped global parameters with some values replaced; the login's
// table load keeps a table that is already there.
void CacheGlobals(const std::map<std::string, std::string>& values)
{
    using namespace Velkgame::Records;
    using namespace Velkgame::Core;
    // The table is loaded first so that rows without a replacement keep their shipped values. A
    // key in `values` that matches no row has no effect, since rows are replaced but not added.
    TableManager::LoadTableSync<GlobalTableDataItem>();
    std::vector<GlobalTableDataItem> rows;
    for (const auto& row : TableManager::GetTableDict<GlobalTableDataItem>()) {
        GlobalTableDataItem copy = *row;
        if (const auto found = values.find(copy.Key); found != values.end()) copy.Value = found->second;
        rows.push_back(copy);
    }
    TableManager::CacheTable<GlobalTableDataItem>(std::move(rows));
}

}  // namespace

GameHarness::GameHarness() : GameHarness(Options{}) {}

// The clock takes its start from _options, as the argument has been moved from by then; this
// relies on _options being declared before _clock.
GameHarness::GameHarness(Options options)
    : _options(std::move(options)), _clock(std::make_shared<Engine::FakeClock>(_options.startTicks))
{
    if (_options.dataDir.empty()) {
        _dataDir = MakeTempDir();
        _ownsDataDir = true;
    } else {
        _dataDir = _options.dataDir;
    }
}

GameHarness::~GameHarness()
{
    // Boot gave the loop a pointer to _backend, so global state is reset here, while the members
    // are still alive.
    Engine::GameLoop::Instance().Reset();
    Engine::StaticState::ResetAll();
    Engine::Clock::Set(nullptr);
    if (_ownsDataDir) {
        // With an error code, a failed removal does not throw out of the destructor.
        std::error_code ec;
        std::filesystem::remove_all(_dataDir, ec);
    }
}

void GameHarness::Boot()
{
    Engine::GameLoop::Instance().Reset();
    Engine::StaticState::ResetAll();
    Engine::DesignSpace::FitScreen(_options.screenWidth, _options.screenHeight);
    Engine::DesignSpace::SetSafeAreaPixels(_options.safeTop, _options.safeBottom);
    Engine::Clock::Set(_clock);
    Engine::Random::Seed(_options.seed);
    Engine::Resources::SetRoot(_options.resourcesDir.empty() ? std::filesystem::path(CATMERGE_RESOURCES_DIR)
                                                             : _options.resourcesDir);
    Engine::Application::persistentDataPath = _dataDir;
    // The replacement loads the shipped table, so it has to follow SetRoot, and it has to precede
    // the first scene, whose login would otherwise load the table unchanged.
    if (!_options.globals.empty()) CacheGlobals(_options.globals);
    Engine::GameLoop::Instance().SetBackend(&_backend);
    Velkgame::Flow::GameScenes::Register();
    Velkgame::Flow::GameScenes::LoadFirstScene();
}

void GameHarness::Step(int frames)
{
    constexpr double frameSeconds = 1.0 / 60.0;
    for (int i = 0; i < frames; ++i) {
        // The clock moves before the loop, so code running in a frame already reads that frame's
        // time. Sixty frames make one second on both.
        _clock->AdvanceSeconds(frameSeconds);
        Engine::GameLoop::Instance().Step(frameSeconds);
    }
}

bool GameHarness::StepUntil(const std::function<bool()>& done, int maxFrames)
{
    // The predicate is tested before each step, so one that already holds costs no frame. The test
    // after the loop lets the last frame count.
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Step();
    }
    return done();
}

bool GameHarness::DismissNewcomerPacket()
{
    using Velkgame::Core::UIManager;
    using Velkgame::Core::UINameCode;
    // Without the packet this spends 30 frames, half a second of game time, before answering
    // false.
    if (!StepUntil([] { return UIManager::IsUIOpen(UINameCode::NewbeeRPUI); }, 30)) return false;
    UIManager::DestroyUI(UINameCode::NewbeeRPUI);
    Step();
    // Closing the packet leads on to the bonus screen; tests start from the board.
    StepUntil([] { return UIManager::GetUI(UINameCode::TimeLimitBonusUI) != nullptr; }, 10);
    // The bonus screen may not have come within its 10 frames; the answer is still true, as it
    // speaks of the packet alone.
    UIManager::DestroyUI(UINameCode::TimeLimitBonusUI);
    Step();
    return true;
}

void GameHarness::PointerDown(Engine::Vec2 at)
{
    Engine::Input::Queue({Engine::PointerPhase::Down, at, 0});
    Step();
}

void GameHarness::PointerMove(Engine::Vec2 to)
{
    Engine::Input::Queue({Engine::PointerPhase::Move, to, 0});
    Step();
}

void GameHarness::PointerUp(Engine::Vec2 at)
{
    Engine::Input::Queue({Engine::PointerPhase::Up, at, 0});
    Step();
}

void GameHarness::Click(Engine::Vec2 at)
{
    PointerDown(at);
    PointerUp(at);
}

std::vector<std::string> GameHarness::OpenScreens() const
{
    std::vector<std::string> names;
    for (Velkgame::Core::UINameCode code : Velkgame::Core::UIManager::RegisteredCodes()) {
        if (Velkgame::Core::UIManager::IsUIOpen(code)) names.emplace_back(Velkgame::Core::UINameCodeName(code));
    }
    return names;
}

Engine::GameObject* GameHarness::FindNode(std::string_view path) const
{
    Engine::GameObject* root = Velkgame::Core::UIManager::UIRoot();
    for (int i = 0; i < root->ChildCount(); ++i) {
        // The path starts below a layer, not with the layer's own name, and the first layer with a
        // live match wins. Hidden nodes are found too, so callers check for visibility themselves.
        if (Engine::GameObject* found = root->GetChild(i)->Find(path); found && !found->IsDestroyed()) return found;
    }
    return nullptr;
}

namespace {

Engine::UI::Text* FindTextBelow(const Engine::GameObject& object, std::string_view text)
{
    // An inactive or destroyed object ends the search of its whole branch. Otherwise an object's
    // own label comes before those of its children, in child order.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return nullptr;
    if (auto* label = object.GetComponent<Engine::UI::Text>(); label && label->text().find(text) != std::string::npos) {
        return label;
    }
    for (const auto& child : object.Children()) {
        if (Engine::UI::Text* found = FindTextBelow(*child, text)) return found;
    }
    return nullptr;
}

}  // namespace

Engine::UI::Text* GameHarness::FindText(std::string_view text) const
{
    return FindTextBelow(*Velkgame::Core::UIManager::UIRoot(), text);
}

bool GameHarness::ClickNode(std::string_view path)
{
    Engine::GameObject* node = FindNode(path);
    if (!node || !node->ActiveInHierarchy()) return false;
    // The click goes to a screen point, not to the node: a rectangle at x 100 with width 40 is
    // pressed at x 120. True therefore means that the click was sent, not that the node received
    // it.
    const Engine::Rect rect = Engine::UI::RectTransform::FrameOf(node).ScreenRect();
    Click({rect.x + rect.w / 2, rect.y + rect.h / 2});
    return true;
}

std::optional<std::string> GameHarness::ReadRecord(const std::string& key, const std::string& userId) const
{
    std::ifstream in(_dataDir / "Save" / userId / key, std::ios::binary);
    // A record that cannot be opened gives nullopt, while an empty file gives an empty string.
    if (!in) return std::nullopt;
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

}  // namespace Harness
