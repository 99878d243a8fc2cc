/*
 * Compares which full screens are open now with the states stored at the last look, and reports
 * whether one has newly opened. FullScreens fixes the list and its order, and _open is indexed by
 * it.
 */
#include "ui/FullScreenWatch.h"

#include <algorithm>

#include "ui/UIConfigs.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {

const std::vector<UINameCode>& FullScreenWatch::FullScreens()
{
    static const std::vector<UINameCode> codes = [] {
        std::vector<UINameCode> found;
        for (const auto& [code, config] : UIConfigs()) {
            if (config.UiLayer == FullScreenLayer) found.push_back(code);
        }
        return found;
    }();
    return codes;
}

void FullScreenWatch::Reset()
{
    const std::vector<UINameCode>& codes = FullScreens();
    _open.resize(codes.size());
    for (std::size_t i = 0; i < codes.size(); ++i) _open[i] = UIManager::IsUIOpen(codes[i]);
}

bool FullScreenWatch::Opened()
{
    const std::vector<UINameCode>& codes = FullScreens();
    bool opened = false;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const bool open = UIManager::IsUIOpen(codes[i]);
        // There is no early exit: every slot must be brought up to date, or a second screen opened
        // in the same span would be reported by the next call.
        opened = opened || (open && !_open[i]);
        _open[i] = open;
    }
    return opened;
}

bool FullScreenWatch::AnyOpen()
{
    const std::vector<UINameCode>& codes = FullScreens();
    return std::any_of(codes.begin(), codes.end(), [](UINameCode code) { return UIManager::IsUIOpen(code); });
}

}  // namespace Velkgame::Core
