/*
 * Connects the component names used in UI templates to the C++ classes behind them.
 * RegisterHomeScreenClasses makes the calls: most classes go in through the templated form of
 * Register, while two that take template properties get their own factory lambda in RegisterKits.
 * Such a lambda reads the properties, adds the component to the object and then fills in its
 * fields. The name strings are the only link to the templates, so a name changed here has to
 * change there too.
 */
#include "home/HomeScreenClasses.h"

#include <string>

#include "FishBar.h"
#include "GameObject.h"
#include "home/FirstPlayGuide.h"
#include "home/HomeUI.h"
#include "home/MoneyBar.h"
#include "home/RedActionButtons.h"
#include "home/RedBlinkKit.h"
#include "home/RedModuleFilter.h"
#include "home/RedReceiveRPButton.h"
#include "home/RedScreenEntryButtons.h"
#include "home/RedSkyRPRegion.h"
#include "red/BezierRainUI.h"
#include "red/DepositUI.h"
#include "red/DividendUI.h"
#include "red/DrawPointGetUI.h"
#include "red/IconFlyUI.h"
#include "red/NewbeeRPUI.h"
#include "red/RedPointGetUI.h"
#include "widgets/RectTransform.h"
#include "widgets/Template.h"

namespace Velkgame::Screens {
namespace {

using Engine::UI::TemplateProps;

// A rectangle below the kit's node named by a property.
Engine::UI::RectTransform* RectAt(Engine::GameObject& object, const TemplateProps& props, const char* key)
{
    const std::string path = props.String(key);
    Engine::GameObject* node = path.empty() ? nullptr : object.Find(path);
    auto* rect = node ? node->GetComponent<Engine::UI::RectTransform>() : nullptr;
    // An empty path, a path that matches no node and a node without a RectTransform all arrive
    // here as null, so each is reported the same way, under the property's key.
    if (!rect) props.Fail(key, "the path of a node below this one");
    return rect;
}

void RegisterKits()
{
    // "from", "to" and "part": the two marker rectangles and the moving part.
    Engine::UI::ComponentFactories::Register("RedBlinkKit", [](Engine::GameObject& object, const TemplateProps& props,
                                                               const Engine::UI::Prefab&) {
        // The properties are read before the component is added, so a bad path is reported while
        // the object still has no kit.
        auto* from = RectAt(object, props, "from");
        auto* to = RectAt(object, props, "to");
        auto* part = RectAt(object, props, "part");
        const bool blink = props.Bool("blinkEnable", false);
        // The fields are filled only after AddComponent returns. RedBlinkKit's Awake does not
        // touch them; Start is the first to read them, and new code in Awake must not rely on them
        // either.
        auto* kit = object.AddComponent<RedBlinkKit>();
        kit->_blinkFrom = from;
        kit->_blinkTo = to;
        kit->_blinkPart = part;
        kit->_isBlinkEnable = blink;
    });
    Engine::UI::ComponentFactories::Register("RedSkyRPRegion",
                                             [](Engine::GameObject& object, const TemplateProps& props,
                                                const Engine::UI::Prefab&) {
                                                 // Layout units per second, 100 unless the template
                                                 // sets it. The region first uses the speed in Start,
                                                 // when it picks a target, which leaves room to set
                                                 // it after AddComponent.
                                                 const float speed = props.Number("speed", 100);
                                                 object.AddComponent<RedSkyRPRegion>()->_speed = speed;
                                             });
    Engine::UI::ComponentFactories::Register<RedModuleFilter>("RedModuleFilter");
}

}  // namespace

void RegisterHomeScreenClasses()
{
    // Each name is the class name without its namespace, so FishBar from Board and the classes
    // from Screens share one flat set of names that must not collide.
    Engine::UI::ComponentFactories::Register<HomeUI>("HomeUI");
    Engine::UI::ComponentFactories::Register<Board::FishBar>("FishBar");
    Engine::UI::ComponentFactories::Register<MoneyBar>("MoneyBar");
    Engine::UI::ComponentFactories::Register<FirstPlayGuide>("FirstPlayGuide");
    Engine::UI::ComponentFactories::Register<RedCashLotteryButton>("RedCashLotteryButton");
    Engine::UI::ComponentFactories::Register<RedCashTaskButton>("RedCashTaskButton");
    Engine::UI::ComponentFactories::Register<RedDepositButton>("RedDepositButton");
    // Registered although its IsEnable returns false: a template may still name it, and the button
    // then deactivates its own object in Awake. RedGoldEggButton and RedRankButton work the same
    // way.
    Engine::UI::ComponentFactories::Register<RedDividendButton>("RedDividendButton");
    Engine::UI::ComponentFactories::Register<RedGameTaskButton>("RedGameTaskButton");
    Engine::UI::ComponentFactories::Register<RedGoldEggButton>("RedGoldEggButton");
    Engine::UI::ComponentFactories::Register<RedLuckyRPButton>("RedLuckyRPButton");
    Engine::UI::ComponentFactories::Register<RedLuckyWheelButton>("RedLuckyWheelButton");
    Engine::UI::ComponentFactories::Register<RedRankButton>("RedRankButton");
    Engine::UI::ComponentFactories::Register<RedReceiveDrawPointButton>("RedReceiveDrawPointButton");
    Engine::UI::ComponentFactories::Register<RedReceiveRPButton>("RedReceiveRPButton");
    Engine::UI::ComponentFactories::Register<RedSignButton>("RedSignButton");
    Engine::UI::ComponentFactories::Register<RedTimeLimitBonusButton>("RedTimeLimitBonusButton");
    Engine::UI::ComponentFactories::Register<RedTrialTaskButton>("RedTrialTaskButton");
    RegisterKits();

    Engine::UI::ComponentFactories::Register<RedPointGetUI>("RedPointGetUI");
    Engine::UI::ComponentFactories::Register<DrawPointGetUI>("DrawPointGetUI");
    Engine::UI::ComponentFactories::Register<NewbeeRPUI>("NewbeeRPUI");
    Engine::UI::ComponentFactories::Register<DepositUI>("DepositUI");
    Engine::UI::ComponentFactories::Register<DividendUI>("DividendUI");
    Engine::UI::ComponentFactories::Register<BezierRainUI>("BezierRainUI");
    Engine::UI::ComponentFactories::Register<BezierRainCoin>("BezierRainCoin");
    Engine::UI::ComponentFactories::Register<IconFlyUI>("IconFlyUI");
    Engine::UI::ComponentFactories::Register<IconFlyCell>("IconFlyCell");
}

}  // namespace Velkgame::Screens
