/*
 * Prepares home screen tests and measures things in them. Records are written to the harness's
 * data directory before a boot, BootToHome brings the game to its home screen, and Spawn then
 * hangs a parsed template below the UI root. KeptDataDir holds one directory across several
 * harnesses, so a test can play, restart at a later time and find the same saves.
 */
#include "harness/HomeHelpers.h"

#include <unistd.h>

#include <fstream>

#include "Application.h"
#include "GameObject.h"
#include "Scene.h"
#include "home/HomeUI.h"
#include "render/TextLayout.h"
#include "storage/StorageManager.h"
#include "widgets/RectTransform.h"
#include "widgets/Template.h"
#include "widgets/Text.h"

namespace Harness {

void BootToHome(GameHarness& game)
{
    game.Boot();
    game.StepUntil([] { return Velkgame::Core::UIManager::IsUIOpen(Velkgame::Core::UINameCode::HomeUI); }, 900);
    game.DismissNewcomerPacket();
    game.Step(2);
}

void WriteRecord(const GameHarness& game, std::string_view key, const nlohmann::json& record)
{
    // Boot sets this same path, but records are laid down before it runs, so it is set here as
    // well.
    Engine::Application::persistentDataPath = game.DataDir();
    const auto path = Velkgame::Core::StorageManager::RecordPath("user1", key);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << record.dump();
}

Engine::GameObject* Spawn(std::string_view templateJson)
{
    const Engine::UI::Prefab prefab = Engine::UI::Template::Parse(templateJson, "test");
    // The parent is the UI root's second child, so the UI root must already be built.
    return prefab.Instantiate(Velkgame::Core::UIManager::UIRoot()->GetChild(1));
}

// The added half rounds to the nearest frame: 0.33 seconds is 19.8 frames and steps 20, where the
// bare cast would give 19.
void StepSeconds(GameHarness& game, double seconds) { game.Step(static_cast<int>(seconds * 60 + 0.5)); }

std::optional<Engine::Vec2> LinkCentre(const Engine::UI::Text& label, std::string_view linkId)
{
    const auto layout = label.Layout();
    const Engine::Rect screen = label.ScreenRect();
    for (const Engine::TextLink& link : layout->links) {
        if (link.id == linkId) {
            // Link boxes are measured from the label's corner: a label at x 100 with a link at 80,
            // 120 wide, gives 100 + 80 + 60 = 240.
            return Engine::Vec2{screen.x + link.box.x + link.box.w / 2, screen.y + link.box.y + link.box.h / 2};
        }
    }
    return std::nullopt;
}

KeptDataDir::KeptDataDir()
{
    // The process id keeps parallel test processes apart: the sanitizers'
    // allocator hands out the same addresses in every process.
    static int made = 0;
    _path = std::filesystem::temp_directory_path() /
            ("home_test_" + std::to_string(::getpid()) + "_" + std::to_string(++made));
    std::filesystem::create_directories(_path);
}

KeptDataDir::~KeptDataDir()
{
    std::error_code ec;
    std::filesystem::remove_all(_path, ec);
}

GameHarness::Options KeptDataDir::At(Engine::Ticks startTicks) const
{
    GameHarness::Options options;
    // A directory given in the options is not owned by the harness, so it survives the harness's
    // destructor.
    options.dataDir = _path;
    options.startTicks = startTicks;
    return options;
}

Engine::Ticks MidnightOfDay(int days)
{
    // A day is 864000000000 ticks, or 10000000 a second. Day 0 is the midnight ten hours before
    // the default start, and day 1 is the first one after it.
    return Engine::ToTicks({2026, 12, 22, 0, 0, 0}) + static_cast<Engine::Ticks>(days) * 864000000000LL;
}

}  // namespace Harness
