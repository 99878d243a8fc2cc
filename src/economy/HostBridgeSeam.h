// The host-bridge operations the economy calls. The bridge (SdkManager) is
// not built yet; these are the one place the economy reaches it, so that
// switching to SdkManager is a change here only.
#pragma once

#include <string_view>

namespace Velkgame::Core {

class HostBridgeSeam {
public:
    static constexpr std::string_view TAG = "[HostBridgeSeam]";

    // The bridge's local red-point grant: adds `num` to the red-point
    // balance, saves the account and opens the red-point popup with `num`
    // truncated toward zero.
    static void FakeRequestRedPoint(float num);
    // A normal reward video at `location` with no callbacks; logged as
    // unavailable until the bridge exists.
    static void PlayNormalVideoAd(std::string_view location);
};

}  // namespace Velkgame::Core
