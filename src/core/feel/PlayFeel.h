// The "reduced motion" switch and the first-play guide's stored flags of the
// current user. The record is read on first use and again when the user
// changes (a logout and a new login); every change is saved at once. The
// host layer's account names the user (SetUserIdSource, installed by the
// game's wiring); without a source the flags live in memory only.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Velkgame::Core {

class PlayFeel {
public:
    static constexpr std::string_view TAG = "[PlayFeel]";

    static void SetUserIdSource(std::function<std::string()> source);

    // True when the player asked for instant changes instead of animations.
    static bool IsReducedMotion();
    static void SetIsReducedMotion(bool value);

    static bool IsBuyGuideDone();
    static void SetBuyGuideDone();
    static bool IsMergeGuideDone();
    static void SetMergeGuideDone();
};

}  // namespace Velkgame::Core
