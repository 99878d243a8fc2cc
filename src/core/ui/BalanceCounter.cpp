#include "ui/BalanceCounter.h"

#include <algorithm>
#include <memory>

#include "feel/PlayFeel.h"
#include "tween/Tweens.h"
#include "widgets/Text.h"

namespace Velkgame::Core {

void BalanceCounter::Show(double value)
{
    _shown = value;
    if (_label) _label->SetText(_format(value));
}

void BalanceCounter::Refresh()
{
    if (!IsCounting()) Show(_stored());
}

void BalanceCounter::CountUp(double gain, double seconds)
{
    const double target = _stored();
    // With 150 stored and a gain of 50, a label already refreshed to 150 starts again at 100,
    // while one showing 80 starts at 80.
    const double from = std::min(_shown, target - gain);
    // Stops a running count first, or two tweens would write to the label.
    _count.Kill();
    if (!_label || PlayFeel::IsReducedMotion() || seconds <= 0 || from >= target) {
        Show(target);
        return;
    }
    Show(from);
    // The tween carries a float; the offset from the start keeps large
    // balances exact enough, and the end shows the stored value itself.
    const double span = target - from;
    auto progress = std::make_shared<float>(0.0f);
    _count = Engine::Tweens::To([progress] { return *progress; },
                                [this, from, span, progress](float p) {
                                    *progress = p;
                                    Show(from + span * p);
                                },
                                1.0f, seconds, _label->gameObject())
                 .SetEase(Engine::Ease::OutQuad)
                 .OnComplete([this] { Show(_stored()); });
}

}  // namespace Velkgame::Core
