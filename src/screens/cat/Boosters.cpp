#include "cat/Boosters.h"

#include "PanelRewards.h"

#include "StatisticUtils.h"

namespace Velkgame::Cat {

const Booster& Booster::AutoMerge()
{
    static const Booster booster{&CatManager::AutoMergeTicker,
                                 &CatManager::IsAutoMergeNumLeft,
                                 &CatManager::AutoMergeLeftNum,
                                 &PanelRewards::StartAutoMerge,
                                 Core::StatisticUtils::VideoLocation::NormalAutoMerge,
                                 Core::UINameCode::AutoMergeUI};
    return booster;
}

const Booster& Booster::MultipleOutput()
{
    static const Booster booster{&CatManager::MultipleOutputTicker,
                                 &CatManager::IsMultipleOutputNumLeft,
                                 &CatManager::MultipleOutputLeftNum,
                                 &PanelRewards::StartMultipleOutput,
                                 Core::StatisticUtils::VideoLocation::NormalMultipleOutput,
                                 Core::UINameCode::MultipleOutputUI};
    return booster;
}

std::string BoosterTimeText(const Ticker& ticker)
{
    if (ticker.M < 0 || ticker.S < 0) return "00:00";
    return ticker.LeftTime();
}

}  // namespace Velkgame::Cat
