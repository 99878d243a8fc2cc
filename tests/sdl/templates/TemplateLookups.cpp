/*
 * Boots a game at the given screen size, opens in turn each configured screen that has a template
 * and is not open yet, and gathers the results in one report. The object tree is walked for the
 * origin that template instances carry, and these paths collect in one set; at the end the
 * template folder is listed against it, and whatever the set lacks is unexercised. Controls are
 * checked screen by screen, while lookup misses are read once, after the last screen.
 */
#include "TemplateLookups.h"

#include <set>

#include "ControlPlacement.h"
#include "GameObject.h"
#include "Resources.h"
#include "common/SimpleTipsUI.h"
#include "harness/GameHarness.h"
#include "harness/HomeHelpers.h"
#include "ui/UIConfigs.h"
#include "ui/UIManager.h"

namespace TemplateChecks {
namespace {

using Velkgame::Core::UIManager;

// Popups scale in over about half a second.
constexpr int ControlFrames = 40;

void CollectOrigins(const Engine::GameObject& object, std::set<std::string>& seen)
{
    if (const auto* origin = object.GetComponent<Engine::UI::TemplateOrigin>()) seen.insert(origin->resourcePath);
    for (int i = 0; i < object.ChildCount(); ++i) CollectOrigins(*object.GetChild(i), seen);
}

void CheckControlsOf(Velkgame::Core::UINameCode code, const std::string& name, std::vector<std::string>& findings)
{
    const Velkgame::Core::UIBase* ui = UIManager::GetUI(code);
    // A screen that has closed itself by now is passed over without a finding.
    if (!ui || !UIManager::IsUIOpen(code)) return;
    for (const std::string& finding : CheckControls(*ui->gameObject())) findings.push_back(name + ": " + finding);
}

}  // namespace

LookupReport ExerciseEveryTemplate(const std::filesystem::path& resources, const ScreenCase& screen)
{
    Harness::GameHarness::Options options;
    options.resourcesDir = resources;
    options.screenWidth = screen.width;
    options.screenHeight = screen.height;
    options.safeTop = screen.safeTop;
    options.safeBottom = screen.safeBottom;
    Harness::GameHarness game(options);
    Harness::BootToHome(game);
    LookupReport report;
    std::set<std::string> seen;
    CollectOrigins(*UIManager::UIRoot(), seen);
    CheckControlsOf(Velkgame::Core::UINameCode::HomeUI, "HomeUI", report.controls);
    Velkgame::Screens::SimpleTipsUI::TipMessage("tip");
    game.Step(3);
    CollectOrigins(*UIManager::UIRoot(), seen);
    for (const auto& [code, config] : Velkgame::Core::UIConfigs()) {
        if (!Engine::Resources::Locate(config.ResourcePath(), {".json"})) continue;
        // HomeUI, opened by the boot, was collected and checked above; going on would end in
        // destroying it.
        if (UIManager::IsUIOpen(code)) continue;
        // Seen at once when made: a screen may close itself in its first frames.
        UIManager::OpenUI(code, [&seen] { CollectOrigins(*UIManager::UIRoot(), seen); });
        game.Step(5);
        // Once its opening animation has settled, where the player presses.
        game.Step(ControlFrames);
        CheckControlsOf(code, config.ResourcePath(), report.controls);
        UIManager::DestroyUI(code);
        game.Step(2);
    }
    report.misses = Engine::UI::LookupMisses::All();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "UIs")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "Theme.json") continue;
        // Brings the file to the form of the collected origins: relative, without extension and
        // with forward slashes on every platform, as in "UIs/Cat/OfflineUI".
        const std::string path =
            std::filesystem::relative(entry.path(), resources).replace_extension().generic_string();
        if (!seen.contains(path)) report.unexercised.push_back(path);
    }
    return report;
}

}  // namespace TemplateChecks
