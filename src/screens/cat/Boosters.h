// The two boosters as the home buttons and the booster panels see them:
// which ticker counts the boost down, how many activations are left today,
// how one starts (with its task counters), which video location it uses and which
// panel shows it. One description per booster, so the automatic-merge and
// the double-output widgets are the same code.
#pragma once

#include <string>
#include <string_view>

#include "CatManager.h"
#include "TaskEnums.h"
#include "ui/UINameCode.h"

namespace Velkgame::Screens {

struct Booster {
    Cat::Ticker& (Cat::CatManager::*ticker)();
    bool (Cat::CatManager::*isNumLeft)();
    int (Cat::CatManager::*leftNum)();
    // The activation after the video, with its task counters.
    void (*start)();
    std::string_view videoLocation;
    Core::UINameCode panel;

    Cat::Ticker& TickerOf() const { return (Cat::CatManager::Instance().*ticker)(); }

    static const Booster& AutoMerge();
    static const Booster& MultipleOutput();
};

// "MM:SS" of the ticker's last shown countdown; "00:00" before it ever
// counted (its minutes and seconds start at -1).
std::string BoosterTimeText(const Cat::Ticker& ticker);

}  // namespace Velkgame::Screens
