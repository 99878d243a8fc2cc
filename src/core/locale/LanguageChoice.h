// Which language the game shows, and the text size. The player's own choice
// (their "PlayFeel" record) wins; without one, the host's language when a
// host application sent one, else the system's preferred locales, else
// zh-Hans. A language forced at start (the runner's --lang, for tests and
// screenshots) wins over all of them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Velkgame::Core {

class LanguageChoice {
public:
    static constexpr std::string_view TAG = "[Language]";

    // The system's preferred locales, best first ("en-US", "zh-CN").
    static void SetSystemLocales(std::vector<std::string> locales);
    // The language the host application runs in (its init answer or a message).
    static void SetHostLanguage(std::string_view locale);
    // Empty: nothing forced; `largeText` forces the large size on.
    static void SetForced(std::string_view language, bool largeText = false);

    // The language the rules above give for the current user.
    static std::string Chosen();
    // Shows `Chosen()` (and the user's text size); true when either changed,
    // so the caller redraws what is open.
    static bool Apply();
    // The player's switch: stores the language in their record and applies it.
    static bool ChooseForPlayer(std::string_view language);
    static bool ChooseLargeText(bool large);
};

}  // namespace Velkgame::Core
