/*
 * Connects the class names written in templates with the C++ components to create for them. Most
 * classes need only a name and a type; TabColors has its own factory because it takes values from
 * the template. The other screen folders add their classes through one function each, called at
 * the end. All of this has to run before a template that uses one of these names is loaded.
 */
#include "screens/common/ScreenClasses.h"

#include "engine/GameObject.h"
#include "engine/ui/Template.h"
#include "engine/ui/TemplateProps.h"
#include "screens/cat/CatScreenClasses.h"
#include "screens/common/SettingUI.h"
#include "screens/common/SimpleHelpUI.h"
#include "screens/common/SimpleTipsUI.h"
#include "screens/common/TabColors.h"
#include "screens/common/UserCenterUI.h"
#include "screens/home/HomeScreenClasses.h"
#include "screens/login/AgreementUI.h"
#include "screens/login/GlobalClickEffectUI.h"
#include "screens/login/LoadingMaskUI.h"
#include "screens/login/LoadingPageUI.h"
#include "screens/login/LoginUI.h"
#include "screens/rank/RankScreenClasses.h"
#include "screens/task/TaskScreenClasses.h"
#include "screens/tlb/TlbScreenClasses.h"
#include "screens/wheel/WheelScreenClasses.h"
#include "screens/withdraw/WithdrawScreenClasses.h"

namespace Velkgame::Core {
void RegisterUIScreenClasses()
{
    // The string is the key a template uses, independent of the C++ name. Renaming a class leaves
    // templates working as long as its string stays the same.
    Engine::UI::ComponentFactories::Register<LoginUI>("LoginUI");
    Engine::UI::ComponentFactories::Register<AgreementUI>("AgreementUI");
    Engine::UI::ComponentFactories::Register<LoadingMaskUI>("LoadingMaskUI");
    Engine::UI::ComponentFactories::Register<LoadingPageUI>("LoadingPageUI");
    Engine::UI::ComponentFactories::Register<GlobalClickEffectUI>("GlobalClickEffectUI");
    Engine::UI::ComponentFactories::Register<ClickEffectItem>("ClickEffectItem");
    Engine::UI::ComponentFactories::Register<ClickEffectSpawner>("ClickEffectSpawner");
    Engine::UI::ComponentFactories::Register<SettingUI>("SettingUI");
    Engine::UI::ComponentFactories::Register<UserCenterUI>("UserCenterUI");
    Engine::UI::ComponentFactories::Register<SimpleHelpUI>("SimpleHelpUI");
    Engine::UI::ComponentFactories::Register<SimpleTipsUI>("SimpleTipsUI");
    Engine::UI::ComponentFactories::Register<SimpleTipsItem>("SimpleTipsItem");
    // "selected" and "other": the text colours of the selected and the other tab.
    Engine::UI::ComponentFactories::Register("TabColors", [](Engine::GameObject& object,
                                                             const Engine::UI::TemplateProps& props,
                                                             const Engine::UI::Prefab&) {
        // A default TabColors supplies the fallbacks, so a template that sets only "selected"
        // keeps the default for "other", and the default values are written in one place, the
        // struct.
        const TabColors defaults;
        const Engine::Color selected = props.ColorValue("selected", defaults.selected);
        const Engine::Color other = props.ColorValue("other", defaults.other);
        auto* colors = object.AddComponent<TabColors>();
        colors->selected = selected;
        colors->other = other;
    });
    // A new class in one of these folders is registered in that folder's function; a new folder
    // needs its include and a call here.
    RegisterHomeScreenClasses();
    RegisterRankScreenClasses();
    RegisterTaskScreenClasses();
    RegisterTlbScreenClasses();
    Cat::RegisterCatScreenClasses();
    RegisterWheelScreenClasses();
    RegisterWithdrawScreenClasses();
}

}  // namespace Velkgame::Core
