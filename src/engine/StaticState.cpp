#include "StaticState.h"

#include "GameLoop.h"

#include <utility>
#include <vector>

namespace Engine {
namespace {
std::vector<std::function<void()>>& Resets()
{
    static std::vector<std::function<void()>> resets;
    return resets;
}
}  // namespace

void StaticState::Register(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void StaticState::ResetAll()
{
    // Objects, routines and systems go first: their destruction hooks may
    // still use the state below.
    GameLoop::Instance().Reset();
    // Later state may depend on earlier state, so it goes first.
    auto& resets = Resets();
    for (auto it = resets.rbegin(); it != resets.rend(); ++it) (*it)();
}

}  // namespace Engine
