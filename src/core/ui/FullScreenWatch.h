// Notices full screens (the screens of the UI root's full-screen layer)
// opening: the short flights and rains over the home screen land at once
// when one opens, so none keeps flying, or paying later, behind it. Asked
// every frame by each of them, so it looks only at the full screens and
// allocates nothing.
#pragma once

#include <vector>

#include "ui/UINameCode.h"

namespace Velkgame::Core {

class FullScreenWatch {
public:
    // The UI root's layer of full screens.
    static constexpr int FullScreenLayer = 2;

    // Starts from the full screens open now.
    FullScreenWatch() { Reset(); }

    // Forgets what opened before: only screens opening after this count.
    void Reset();
    // Whether a full screen opened since the last call (or the last Reset).
    bool Opened();
    // Whether any full screen is open now.
    static bool AnyOpen();

private:
    // The screens of the full-screen layer, in one fixed order.
    static const std::vector<UINameCode>& FullScreens();

    // Open or not, by position in FullScreens().
    std::vector<bool> _open;
};

}  // namespace Velkgame::Core
