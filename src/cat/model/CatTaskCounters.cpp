/*
 * Forwards a condition type to one installed callback, and does nothing while none is installed.
 */
#include "cat/model/CatTaskCounters.h"

#include <utility>

#include "engine/StaticState.h"

namespace Velkgame::Cat {
namespace {

CatTaskCounters::ReferenceRefresher& Refresher()
{
    static CatTaskCounters::ReferenceRefresher refresher = [] {
        // Registered once, on first use. The hook calls Refresher() itself, so it must not run
        // during this initialisation.
        Engine::StaticState::Register([] { Refresher() = nullptr; });
        return CatTaskCounters::ReferenceRefresher{};
    }();
    return refresher;
}

}  // namespace

void CatTaskCounters::SetReferenceRefresher(ReferenceRefresher refresher) { Refresher() = std::move(refresher); }

void CatTaskCounters::UpdateTaskCounterReference(CatTaskReference condType)
{
    if (Refresher()) Refresher()(condType);
}

}  // namespace Velkgame::Cat
