// The lookup check over screen templates: the real game opens every screen
// that has a template (the home screen mounting its widgets, a tip making
// its item) and collects every path a class looked up by name and did not
// find (engine/widgets/TemplateLookup.h), and every template nothing opened.
// On the way each opened screen's controls are checked (ControlPlacement.h)
// on the screen the game runs on.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "widgets/TemplateLookup.h"

namespace TemplateChecks {

struct LookupReport {
    std::vector<Engine::UI::LookupMiss> misses;
    // Templates under UIs that no opened screen instantiated, so the check
    // did not see their classes look.
    std::vector<std::string> unexercised;
    // "SettingUI: SettingUI/panel/closeBtn leaves the screen"
    std::vector<std::string> controls;
};

// A phone's screen in pixels and its unsafe insets at the top and bottom.
struct ScreenCase {
    int width = 720;
    int height = 1280;
    int safeTop = 0;
    int safeBottom = 0;
};

LookupReport ExerciseEveryTemplate(const std::filesystem::path& resources, const ScreenCase& screen = {});

}  // namespace TemplateChecks
