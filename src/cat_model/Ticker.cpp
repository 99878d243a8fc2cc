#include "Ticker.h"

#include <algorithm>
#include <iterator>

#include "format/NumberFormat.h"

namespace Velkgame::Cat {

std::string Ticker::LeftTime() const
{
    return Core::NumberFormat::Custom(M, "00") + ":" + Core::NumberFormat::Custom(S, "00");
}

void Ticker::OnMMSSChange(ChangeHandler action)
{
    if (action) _changeHandlers.push_back(action);
}

void Ticker::OffMMSSChange(ChangeHandler action)
{
    // Like removing a delegate: the latest registration goes.
    auto found = std::find(_changeHandlers.rbegin(), _changeHandlers.rend(), action);
    if (found != _changeHandlers.rend()) _changeHandlers.erase(std::next(found).base());
}

void Ticker::Update(float dt)
{
    if (Timer <= 0) return;
    Timer -= dt;
    if (Timer >= 0) {
        const int secs = static_cast<int>(Timer);
        if (secs / 60 == M && secs % 60 == S) return;
        M = secs / 60;
        S = secs % 60;
    }
    CallChangeHandlers();
}

void Ticker::CallChangeHandlers()
{
    // A handler may remove itself (its panel closing) while the list runs.
    const std::vector<ChangeHandler> handlers = _changeHandlers;
    for (const ChangeHandler& handler : handlers) handler(*this);
}

}  // namespace Velkgame::Cat
