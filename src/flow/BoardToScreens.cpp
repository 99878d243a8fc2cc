/*
 * Answers the board's requests for screens and effects by forwarding them to the screen classes.
 * Install hands one such object to the seam, which the board then calls through the BoardScreens
 * interface. The object has no state: it looks up the icon layer and the money bar afresh on each
 * call, so either may come and go between calls.
 */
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

namespace Velkgame::Flow {
namespace {

class ScreensOfTheBoard final : public Board::BoardScreens {
public:
    void OpenSellCat(int catIndex, int catId) override { Screens::SellCatUI::Open(catIndex, catId); }
    void OpenWildCat(int catIndex) override { Screens::WildCatUI::Open(catIndex); }
    void OpenCatLevelUp(int catId) override { Screens::CatLevelUpUI::Open(catId); }
    void ShowTip(std::string text) override { Screens::SimpleTipsUI::TipMessage(std::move(text)); }

    double FishRainSeconds() const override { return Screens::BezierRainUI::CallbackDelay; }
    void RainFish(int icons, Engine::Vec2 from, Engine::Vec2 to, Engine::Callback onLanded) override
    {
        Screens::BezierRainUI::Play(Screens::BezierRainUI::CoinType::fish, icons, from, 0, 0, to, std::move(onLanded));
    }

    // Returns whether a layer was there to take the icon. On false nothing was played, and the
    // caller has to carry on without the effect.
    bool SpinUpIcon(Board::FlyingIconType type, Engine::Vec2 from, float upDistance) override
    {
        Screens::IconFlyUI* layer = Screens::IconFlyUI::Instance();
        if (!layer) return false;
        layer->PlaySpinUp(type, from, upDistance);
        return true;
    }
    // Unlike SpinUpIcon this reports nothing: without a layer the flight is simply skipped.
    void FlyIconsInLine(Board::FlyingIconType type, Engine::Vec2 from, Engine::Vec2 to, float upDistance) override
    {
        if (Screens::IconFlyUI* layer = Screens::IconFlyUI::Instance()) layer->PlayLineFly(type, from, to, upDistance);
    }
    // Empty when there is no bar or it has no RectTransform. Otherwise the middle of its screen
    // rectangle: x 100, y 20, width 200 and height 40 give (200, 40).
    std::optional<Engine::Vec2> MoneyBarCentre() const override
    {
        const Screens::MoneyBar* bar = Screens::MoneyBar::Instance();
        const auto* rect = bar ? bar->gameObject()->GetComponent<Engine::UI::RectTransform>() : nullptr;
        if (!rect) return std::nullopt;
        const Engine::Rect r = rect->ScreenRect();
        return Engine::Vec2{r.x + r.w / 2, r.y + r.h / 2};
    }
    void CountUpMoneyBar(double gain, double seconds) override
    {
        if (Screens::MoneyBar* bar = Screens::MoneyBar::Instance()) bar->CountUp(gain, seconds);
    }
};

}  // namespace

void BoardToScreens::Install() { Core::Seam<Board::BoardScreens>::Install(std::make_unique<ScreensOfTheBoard>()); }

}  // namespace Velkgame::Flow
