// CatManager: buying. The waiting cat the buy button offers, its price, and
// the random cats of the current buy range (the lucky cat's free cat).
#include <algorithm>
#include <cmath>
#include <limits>

#include "CatManager.h"
#include "GoldUtils.h"
#include "Random.h"
#include "log/ZLog.h"

namespace Velkgame::Cat {

using Core::ZLog;

double CatManager::GetCatPrice(int catId)
{
    const CatRow row = GetCatTableDataItem(catId);
    // A cat without a row can never be paid for.
    if (!row) return std::numeric_limits<double>::max();
    const int purchases = std::min(GetCatBuyNum(catId), row->PriceGrowMaxCount);
    return row->BuyFisrtPrice * std::pow(row->BuyGrowExp, purchases);
}

std::string CatManager::GetCatPriceText(int catId) { return GoldUtils::ConvertNumAbbreviation(GetCatPrice(catId)); }

int CatManager::GetCatBuyNum(int catId) { return Data().CatBuyNumDict.Get(catId); }

std::pair<int, int> CatManager::GetBuyLevelMinMax(int catLevel) const
{
    auto found = _buyLevelDict.find(catLevel);
    return found == _buyLevelDict.end() ? std::pair{0, 0} : found->second;
}

int CatManager::GenNextWaitingCatId()
{
    CatStoData& data = Data();
    const int old = data.WaitingCatId;
    const auto [min, max] = GetBuyLevelMinMax(data.CatLevel);

    // Walk up from above the old cat, wrapping from max to min, to the first
    // cat below its purchase cap; give up with min on coming back to the old
    // cat. When the old cat lies outside the range the walk would never come
    // back to it, so it also gives up once every id of the range was seen:
    // at the first wrap when it started below the range, else the second.
    int id = old + 1;
    int result = min;
    bool wrapped = false;
    while (true) {
        if (id > max) {
            if (wrapped || old < min) break;
            wrapped = true;
            id = min;
            if (id == old) break;
            continue;
        }
        const CatRow row = GetCatTableDataItem(id);
        if (row && GetCatBuyNum(id) < row->PriceGrowMaxCount) {
            result = id;
            break;
        }
        ++id;
        if (id == old) break;
    }
    if (result == 0) {
        ZLog::E(TAG, "GenNextWaitingCatId; levelMin = 0");
        result = 1;
    }
    data.WaitingCatId = result;
    ZLog::D(TAG, "GenNextWaitingCatId; old=" + std::to_string(old) + ",new=" + std::to_string(result));
    return result;
}

CatSlot CatManager::AddWaitingCat()
{
    CatStoData& data = Data();
    const CatSlot bought{data.TopIndex, data.WaitingCatId};
    IncreaseCatBuyNum(bought.CatId);
    GenNextWaitingCatId();
    AddNewCat(bought.CatId);
    return bought;
}

int CatManager::DrawCatIdInLevelRange()
{
    const auto [min, max] = GetBuyLevelMinMax(Data().CatLevel);
    const int id = Engine::Random::Range(min, max);
    if (id != 0) return id;
    ZLog::E(TAG, "GetRandomCatIdInLevelRange; res = 0");
    return 1;
}

CatSlot CatManager::GetRandomCatIdInLevelRange()
{
    const int id = DrawCatIdInLevelRange();
    return {Data().TopIndex++, id};
}

CatSlot CatManager::AddLuckyFreeCat()
{
    // AddNewCat takes TopIndex, the very slot the reservation would hand out.
    const int id = DrawCatIdInLevelRange();
    return {AddNewCat(id), id};
}

void CatManager::IncreaseCatBuyNum(int catId) { ++Data().CatBuyNumDict[catId]; }

void CatManager::IncreaseCatHistoryNum(int catId) { ++Data().CatHistoryNumDict[catId]; }

}  // namespace Velkgame::Cat
