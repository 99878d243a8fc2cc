// The local red-point grants: the red-packet rewards of the economy, the
// panels and the board add their red points here. Each is refused with an
// error line while no account is loaded (a grant before login or after
// logout has no record to add to).
#pragma once

#include <string_view>

namespace Velkgame::Economy {

class RedPointGrants {
public:
    static constexpr std::string_view TAG = "[RedPointGrants]";

    RedPointGrants() = delete;

    // Red points added and saved, then the red-point popup for `num`
    // truncated toward zero; no change event here (the popup publishes it).
    static void FakeRequestRedPoint(float num);
    // Red points added and announced; no save, no popup (a flying mouse of
    // the board reaching the cattery).
    static void FakeRequestRedPointTiny(float num);
};

}  // namespace Velkgame::Economy
