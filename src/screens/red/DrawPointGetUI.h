// The draw-point popup: shown for every draw-point grant with its amount; on
// accept, cash coins rain to the money bar.
#pragma once

#include <string_view>

#include "Strings.h"
#include "red/PointGetUIBase.h"

namespace Velkgame::Screens {

class DrawPointGetUI final : public PointGetUIBase {
public:
    static constexpr std::string_view TAG = "ZZ[DrawPointGetUI]";
    static constexpr std::string_view ParamKeyName = "DrawPoint";

    static void Open(int num);

protected:
    std::string_view Tag() const override { return TAG; }
    std::string_view ParamKey() const override { return ParamKeyName; }
    std::string HintText() const override;
    BezierRainUI::CoinType RainCoin() const override { return BezierRainUI::CoinType::cash; }
    std::string TipText() const override
    {
        return Engine::Strings::Format("tip.draw_points_plus", {std::to_string(Num())});
    }
    Notifier ChangeNotifier() const override;
    void OnAccept() const override;
};

}  // namespace Velkgame::Screens
