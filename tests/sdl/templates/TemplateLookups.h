// The lookup check over screen templates: the real game opens every screen
// that has a template (the home screen mounting its widgets, a tip making
// its item) and collects every path a class looked up by name and did not
// find (engine/widgets/TemplateLookup.h), and every template nothing opened.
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
};

LookupReport ExerciseEveryTemplate(const std::filesystem::path& resources);

}  // namespace TemplateChecks
