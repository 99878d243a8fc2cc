#include "screens/home/HomeScreenClasses.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Template.h"
#include "screens/home/MoneyBar.h"
#include "screens/home/RedActionButtons.h"
#include "screens/home/RedBlinkKit.h"
#include "screens/home/RedModuleFilter.h"
#include "screens/home/RedReceiveRPButton.h"
#include "screens/home/RedScreenEntryButtons.h"
#include "screens/home/RedSkyRPRegion.h"
#include "screens/red/BezierRainUI.h"
#include "screens/red/DepositUI.h"
#include "screens/red/DividendUI.h"
#include "screens/red/DrawPointGetUI.h"
#include "screens/red/IconFlyUI.h"
#include "screens/red/NewbeeRPUI.h"
#include "screens/red/RedPointGetUI.h"

namespace Velkgame::Core {
namespace {

using Engine::UI::TemplateProps;

template <class T>
void Register(const char* type)
{
    Engine::UI::ComponentFactories::Register(
        type, [](Engine::GameObject& object, const TemplateProps&, const Engine::UI::Prefab&) {
            object.AddComponent<T>();
        });
}

// A rectangle below the kit's node named by a property.
Engine::UI::RectTransform* RectAt(Engine::GameObject& object, const TemplateProps& props, const char* key)
{
    const std::string path = props.String(key);
    Engine::GameObject* node = path.empty() ? nullptr : object.Find(path);
    auto* rect = node ? node->GetComponent<Engine::UI::RectTransform>() : nullptr;
    if (!rect) props.Fail(key, "the path of a node below this one");
    return rect;
}

void RegisterKits()
{
    // "from", "to" and "part": the two marker rectangles and the moving part.
    Engine::UI::ComponentFactories::Register(
        "RedBlinkKit", [](Engine::GameObject& object, const TemplateProps& props, const Engine::UI::Prefab&) {
            auto* from = RectAt(object, props, "from");
            auto* to = RectAt(object, props, "to");
            auto* part = RectAt(object, props, "part");
            const bool blink = props.Bool("blinkEnable", false);
            auto* kit = object.AddComponent<RedBlinkKit>();
            kit->_blinkFrom = from;
            kit->_blinkTo = to;
            kit->_blinkPart = part;
            kit->_isBlinkEnable = blink;
        });
    Engine::UI::ComponentFactories::Register(
        "RedSkyRPRegion", [](Engine::GameObject& object, const TemplateProps& props, const Engine::UI::Prefab&) {
            const float speed = props.Number("speed", 100);
            object.AddComponent<RedSkyRPRegion>()->_speed = speed;
        });
    Register<RedModuleFilter>("RedModuleFilter");
}

}  // namespace

void RegisterHomeScreenClasses()
{
    Register<MoneyBar>("MoneyBar");
    Register<RedCashLotteryButton>("RedCashLotteryButton");
    Register<RedCashTaskButton>("RedCashTaskButton");
    Register<RedDepositButton>("RedDepositButton");
    Register<RedDividendButton>("RedDividendButton");
    Register<RedGameTaskButton>("RedGameTaskButton");
    Register<RedGoldEggButton>("RedGoldEggButton");
    Register<RedLuckyRPButton>("RedLuckyRPButton");
    Register<RedLuckyWheelButton>("RedLuckyWheelButton");
    Register<RedRankButton>("RedRankButton");
    Register<RedReceiveDrawPointButton>("RedReceiveDrawPointButton");
    Register<RedReceiveRPButton>("RedReceiveRPButton");
    Register<RedSignButton>("RedSignButton");
    Register<RedTimeLimitBonusButton>("RedTimeLimitBonusButton");
    Register<RedTrialTaskButton>("RedTrialTaskButton");
    RegisterKits();

    Register<RedPointGetUI>("RedPointGetUI");
    Register<DrawPointGetUI>("DrawPointGetUI");
    Register<NewbeeRPUI>("NewbeeRPUI");
    Register<DepositUI>("DepositUI");
    Register<DividendUI>("DividendUI");
    Register<BezierRainUI>("BezierRainUI");
    Register<BezierRainCoin>("BezierRainCoin");
    Register<IconFlyUI>("IconFlyUI");
    Register<IconFlyCell>("IconFlyCell");
}

}  // namespace Velkgame::Core
