// The label check over screen templates: every one-line label fits its
// rectangle with the font the game ships, at the widest text it can take; a
// wrapping label's lines fit its rectangle's height; a text drawn on a
// nine-sliced picture (a pill, a button, a card: the nearest on its node or
// above) keeps inside that picture's rounded shape, clear of its outline;
// and no text overlaps a label beside it.
//
// A label is one line when its style does not wrap or when the template
// gives it a "fit" pattern: the shape of the texts the code writes into it,
// with placeholders for the game's number formats:
//   {fish}      every text GoldUtils::ConvertNumAbbreviation writes
//   {digits:N}  up to N digits
// ("+{fish}" for a gain, "{digits:2}:{digits:2}" for a countdown). Without a
// pattern the label's own text is measured. A "$key" text or pattern is
// the key's text in the language checked. The widest candidate counts.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {
class Canvas;
}

namespace TemplateChecks {

struct LabelFinding {
    std::string templatePath;  // "UIs/Cat/OfflineUI"
    std::string node;          // "OfflineUI/panel/amountRow/numTMP"
    std::string problem;
    std::string language = {};  // "en"
    std::string size = {};      // "normal", "large"
};

// The texts a pattern stands for (the pattern itself when it has none).
std::vector<std::string> Candidates(const std::string& pattern);

// Checks every template under <resources>/UIs (the theme and the string
// files loaded from the same folder) with the texts of `language`, at the
// normal or the large text size (where a label shrinks to fit, down to the
// normal size, as the game's labels do); `canvas` measures the text.
std::vector<LabelFinding> CheckLabels(const std::filesystem::path& resources, Engine::Canvas& canvas,
                                      const std::string& language, bool largeText = false);

}  // namespace TemplateChecks
