/*
 * Defines the two booster descriptions that the shared buttons and panels work from, and the text
 * of their countdown. Each description is built on the first call and handed out by reference, so
 * widgets and video callbacks may keep that reference.
 */
#include "cat/Boosters.h"

#include "PanelRewards.h"

#include "StatisticUtils.h"

namespace Velkgame::Screens {

const Booster& Booster::AutoMerge()
{
    // Filled by position, so the order here must follow the members of Booster.
    static const Booster booster{&Cat::CatManager::AutoMergeTicker,
                                 &Cat::CatManager::IsAutoMergeNumLeft,
                                 &Cat::CatManager::AutoMergeLeftNum,
                                 &CatPlay::PanelRewards::StartAutoMerge,
                                 Host::StatisticUtils::VideoLocation::NormalAutoMerge,
                                 Core::UINameCode::AutoMergeUI};
    return booster;
}

const Booster& Booster::MultipleOutput()
{
    static const Booster booster{&Cat::CatManager::MultipleOutputTicker,
                                 &Cat::CatManager::IsMultipleOutputNumLeft,
                                 &Cat::CatManager::MultipleOutputLeftNum,
                                 &CatPlay::PanelRewards::StartMultipleOutput,
                                 Host::StatisticUtils::VideoLocation::NormalMultipleOutput,
                                 Core::UINameCode::MultipleOutputUI};
    return booster;
}

std::string BoosterTimeText(const Cat::Ticker& ticker)
{
    // One negative part is enough for the zero text; LeftTime is asked only when both are set.
    if (ticker.M < 0 || ticker.S < 0) return "00:00";
    return ticker.LeftTime();
}

}  // namespace Velkgame::Screens
