#include "TemplateLookups.h"

#include <set>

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

void CollectOrigins(const Engine::GameObject& object, std::set<std::string>& seen)
{
    if (const auto* origin = object.GetComponent<Engine::UI::TemplateOrigin>()) seen.insert(origin->resourcePath);
    for (int i = 0; i < object.ChildCount(); ++i) CollectOrigins(*object.GetChild(i), seen);
}

}  // namespace

LookupReport ExerciseEveryTemplate(const std::filesystem::path& resources)
{
    Harness::GameHarness::Options options;
    options.resourcesDir = resources;
    Harness::GameHarness game(options);
    Harness::BootToHome(game);
    std::set<std::string> seen;
    CollectOrigins(*UIManager::UIRoot(), seen);
    Velkgame::Screens::SimpleTipsUI::TipMessage("tip");
    game.Step(3);
    CollectOrigins(*UIManager::UIRoot(), seen);
    for (const auto& [code, config] : Velkgame::Core::UIConfigs()) {
        if (!Engine::Resources::Locate(config.ResourcePath(), {".json"})) continue;
        if (UIManager::IsUIOpen(code)) continue;
        // Seen at once when made: a screen may close itself in its first frames.
        UIManager::OpenUI(code, [&seen] { CollectOrigins(*UIManager::UIRoot(), seen); });
        game.Step(5);
        UIManager::DestroyUI(code);
        game.Step(2);
    }
    LookupReport report;
    report.misses = Engine::UI::LookupMisses::All();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources / "UIs")) {
        if (entry.path().extension() != ".json" || entry.path().filename() == "Theme.json") continue;
        const std::string path =
            std::filesystem::relative(entry.path(), resources).replace_extension().generic_string();
        if (!seen.contains(path)) report.unexercised.push_back(path);
    }
    return report;
}

}  // namespace TemplateChecks
