#include "ui/FullScreenWatch.h"

#include <algorithm>

#include "ui/UIConfigs.h"
#include "ui/UIManager.h"

namespace Velkgame::Core {

std::set<UINameCode> FullScreenWatch::OpenNow()
{
    std::set<UINameCode> open;
    for (const auto& [code, config] : UIConfigs()) {
        if (config.UiLayer == FullScreenLayer && UIManager::IsUIOpen(code)) open.insert(code);
    }
    return open;
}

void FullScreenWatch::Reset() { _open = OpenNow(); }

bool FullScreenWatch::Opened()
{
    std::set<UINameCode> open = OpenNow();
    const bool opened = std::any_of(open.begin(), open.end(), [this](UINameCode c) { return !_open.count(c); });
    _open = std::move(open);
    return opened;
}

bool FullScreenWatch::AnyOpen() { return !OpenNow().empty(); }

}  // namespace Velkgame::Core
