/*
 * Empties a parameter set before it returns to its pool, so the next taker finds no leftover
 * values.
 */
#include "ui/UIExtraParam.h"

#include "pool/GenericPool.h"

namespace Velkgame::Core {

void UIExtraParamRelease::operator()(UIExtraParam* param) const
{
    param->Reset();
    GenericPool<UIExtraParam>::Release(param);
}

UIExtraParamPtr UIExtraParam::GetInstance() { return UIExtraParamPtr(GenericPool<UIExtraParam>::Get()); }

void UIExtraParam::Reset()
{
    // The slot's own function knows the map's real type, which the void pointer has lost.
    for (auto& [type, slot] : _extraDict) slot.release(slot.map);
    _extraDict.clear();
}

}  // namespace Velkgame::Core
