// The red-point popup: shown for every red-point grant with its amount; on
// accept, red-packet coins rain to the money bar.
#pragma once

#include <string_view>

#include "Strings.h"
#include "red/PointGetUIBase.h"

namespace Velkgame::Screens {

class RedPointGetUI final : public PointGetUIBase {
public:
    static constexpr std::string_view TAG = "ZZ[RedPointGetUI]";
    static constexpr std::string_view ParamKeyName = "RedPoint";

    static void Open(int num);

protected:
    std::string_view Tag() const override { return TAG; }
    std::string_view ParamKey() const override { return ParamKeyName; }
    std::string HintText() const override;
    BezierRainUI::CoinType RainCoin() const override { return BezierRainUI::CoinType::rp; }
    std::string TipText() const override
    {
        return Engine::Strings::Format("tip.red_points_plus", {std::to_string(Num())});
    }
    Notifier ChangeNotifier() const override;
};

}  // namespace Velkgame::Screens
