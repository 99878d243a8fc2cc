#include "screens/cat/Boosters.h"

#include "host/StatisticUtils.h"

namespace Velkgame::Cat {

const Booster& Booster::AutoMerge()
{
    static const Booster booster{&CatManager::AutoMergeTicker,
                                 &CatManager::IsAutoMergeNumLeft,
                                 &CatManager::AutoMergeLeftNum,
                                 &CatManager::StartAutoMerge,
                                 Core::StatisticUtils::VideoLocation::NormalAutoMerge,
                                 Core::TaskCondTypeEnum::D_AutoMerge,
                                 Core::TaskCondTypeEnum::L_AutoMerge,
                                 Core::UINameCode::AutoMergeUI};
    return booster;
}

const Booster& Booster::MultipleOutput()
{
    static const Booster booster{&CatManager::MultipleOutputTicker,
                                 &CatManager::IsMultipleOutputNumLeft,
                                 &CatManager::MultipleOutputLeftNum,
                                 &CatManager::StartMultipleOutput,
                                 Core::StatisticUtils::VideoLocation::NormalMultipleOutput,
                                 Core::TaskCondTypeEnum::D_MultiplyOutput,
                                 Core::TaskCondTypeEnum::L_MultipleOutput,
                                 Core::UINameCode::MultipleOutputUI};
    return booster;
}

std::string BoosterTimeText(const Ticker& ticker)
{
    if (ticker.M < 0 || ticker.S < 0) return "00:00";
    return ticker.LeftTime();
}

}  // namespace Velkgame::Cat
