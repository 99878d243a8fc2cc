// A balance shown in a label (the fish bar's fish, the money bar's red
// points) that counts up while fish or coins fly into it, instead of
// jumping to the new total before they arrive, and ends exactly on the
// stored value. The count is a tween bound to the label's node, so it stops
// with the label; a player who reduced motion sees the stored value at once.
#pragma once

#include <functional>
#include <string>

#include "tween/Tween.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Core {

class BalanceCounter {
public:
    using Stored = std::function<double()>;
    using Format = std::function<std::string(double)>;

    BalanceCounter(Stored stored, Format format) : _stored(std::move(stored)), _format(std::move(format)) {}

    void SetLabel(Engine::UI::Text* label) { _label = label; }

    // Shows the stored value, unless a count is running: it lands on it.
    void Refresh();
    // Counts from what the label shows (or from the stored value less
    // `gain`, if that is lower: a gain already shown by a refresh) up to the
    // stored value over `seconds`.
    void CountUp(double gain, double seconds);

    double Shown() const { return _shown; }
    bool IsCounting() const { return _count.IsActive(); }

private:
    void Show(double value);

    Stored _stored;
    Format _format;
    Engine::UI::Text* _label = nullptr;
    double _shown = 0;
    Engine::TweenHandle _count;
};

}  // namespace Velkgame::Core
