/*
 * Raises a count up to its limit or lowers it to zero at most, stamping the time on each call.
 */
#include "ClientAccumulationData.h"

#include <algorithm>

#include "Clock.h"

namespace Velkgame::Economy {

void ClientAccumulationData::UpdateLastTicks() { LastUpdateTicks = Engine::Clock::Now(); }

void ClientAccumulationData::IncNum(std::int32_t num)
{
    // With Limit 10, 8 plus 5 gives 10.
    Num = std::min(Num + num, Limit);
    UpdateLastTicks();
}

void ClientAccumulationData::DecNum(std::int32_t num)
{
    Num = std::max(Num - num, 0);
    UpdateLastTicks();
}

}  // namespace Velkgame::Economy
