// The "reduced motion" and "large text" switches, the language and the
// first-play guide's stored flags of the current user. The record is read on first use and again when the user
// changes (a logout and a new login); every change is saved at once. The
// user is CurrentUser's; under an empty id the flags live in memory only.
#pragma once

#include <string>
#include <string_view>

namespace Velkgame::Core {

class PlayFeel {
public:
    static constexpr std::string_view TAG = "[PlayFeel]";

    // True when the player asked for instant changes instead of animations.
    static bool IsReducedMotion();
    static void SetIsReducedMotion(bool value);

    static bool IsBuyGuideDone();
    static void SetBuyGuideDone();
    static bool IsMergeGuideDone();
    static void SetMergeGuideDone();
    static bool IsLargeText();
    static void SetIsLargeText(bool value);
    // The player's language, empty until they pick one.
    static std::string Language();
    static void SetLanguage(std::string_view language);
};

}  // namespace Velkgame::Core
