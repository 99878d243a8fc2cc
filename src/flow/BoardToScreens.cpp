#include "BoardToScreens.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "BoardScreens.h"
#include "GameObject.h"
#include "cat/CatLevelUpUI.h"
#include "cat/SellCatUI.h"
#include "cat/WildCatUI.h"
#include "common/SimpleTipsUI.h"
#include "home/MoneyBar.h"
#include "red/BezierRainUI.h"
#include "red/IconFlyUI.h"
#include "seam/Seam.h"
#include "widgets/RectTransform.h"

namespace Velkgame::Core {
namespace {

class ScreensOfTheBoard final : public Cat::BoardScreens {
public:
    void OpenSellCat(int catIndex, int catId) override { Cat::SellCatUI::Open(catIndex, catId); }
    void OpenWildCat(int catIndex) override { Cat::WildCatUI::Open(catIndex); }
    void OpenCatLevelUp(int catId) override { Cat::CatLevelUpUI::Open(catId); }
    void ShowTip(std::string text) override { SimpleTipsUI::TipMessage(std::move(text)); }

    double FishRainSeconds() const override { return BezierRainUI::CallbackDelay; }
    void RainFish(int icons, Engine::Vec2 from, Engine::Vec2 to, Engine::Callback onLanded) override
    {
        BezierRainUI::Play(BezierRainUI::CoinType::fish, icons, from, 0, 0, to, std::move(onLanded));
    }

    bool SpinUpIcon(Cat::FlyingIconType type, Engine::Vec2 from, float upDistance) override
    {
        IconFlyUI* layer = IconFlyUI::Instance();
        if (!layer) return false;
        layer->PlaySpinUp(type, from, upDistance);
        return true;
    }
    void FlyIconsInLine(Cat::FlyingIconType type, Engine::Vec2 from, Engine::Vec2 to, float upDistance) override
    {
        if (IconFlyUI* layer = IconFlyUI::Instance()) layer->PlayLineFly(type, from, to, upDistance);
    }
    std::optional<Engine::Vec2> MoneyBarCentre() const override
    {
        const MoneyBar* bar = MoneyBar::Instance();
        const auto* rect = bar ? bar->gameObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        const Engine::Rect r = rect->ScreenRect();
        return Engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
    }
};

}  // namespace

void BoardToScreens::Install() { Seam<Cat::BoardScreens>::Install(std::make_unique<ScreensOfTheBoard>()); }

}  // namespace Velkgame::Core
