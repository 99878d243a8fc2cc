/*
 * Ties the class names used in templates to the C++ types behind them, one factory per name. Types
 * that need no settings go through the typed Register, while TabColors has a hand-written factory
 * because it takes its colours from the template's properties. The other screen folders add their
 * own names through the functions called at the end. All of this has to run before a template that
 * uses one of these names is built.
 */
#include "common/ScreenClasses.h"

#include "GameObject.h"
#include "cat/CatScreenClasses.h"
#include "common/QuitConfirmUI.h"
#include "common/SettingUI.h"
#include "common/SimpleHelpUI.h"
#include "common/SimpleTipsUI.h"
#include "common/TabColors.h"
#include "common/UserCenterUI.h"
#include "home/HomeScreenClasses.h"
#include "login/AgreementUI.h"
#include "login/GlobalClickEffectUI.h"
#include "login/LoadingMaskUI.h"
#include "login/LoadingPageUI.h"
#include "login/LoginUI.h"
#include "rank/RankScreenClasses.h"
#include "task/TaskScreenClasses.h"
#include "tlb/TlbScreenClasses.h"
#include "wheel/WheelScreenClasses.h"
#include "widgets/Template.h"
#include "widgets/TemplateProps.h"
#include "withdraw/WithdrawScreenClasses.h"

namespace Velkgame::Screens {
void RegisterUIScreenClasses()
{
    // The string is the key a template refers to. It is independent of the C++ name, so renaming a
    // class leaves templates working only while the string stays the same.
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
    Engine::UI::ComponentFactories::Register<QuitConfirmUI>("QuitConfirmUI");
    Engine::UI::ComponentFactories::Register<SimpleTipsUI>("SimpleTipsUI");
    // MakePrefabPool adds this component itself when the tip prefab comes without it, so this
    // entry serves prefabs that name it.
    Engine::UI::ComponentFactories::Register<SimpleTipsItem>("SimpleTipsItem");
    // "selected" and "other": the text colours of the selected and the other tab.
    Engine::UI::ComponentFactories::Register("TabColors", [](Engine::GameObject& object,
                                                             const Engine::UI::TemplateProps& props,
                                                             const Engine::UI::Prefab&) {
        // A default-built TabColors supplies the fallbacks, which keeps them in its header alone:
        // a template that sets neither key gets white for the selected tab and (0.61, 0.48, 0.41)
        // for the other.
        const TabColors defaults;
        const Engine::Color selected = props.ColorValue("selected", defaults.selected);
        const Engine::Color other = props.ColorValue("other", defaults.other);
        auto* colors = object.AddComponent<TabColors>();
        colors->selected = selected;
        colors->other = other;
    });
    RegisterHomeScreenClasses();
    RegisterRankScreenClasses();
    RegisterTaskScreenClasses();
    RegisterTlbScreenClasses();
    Screens::RegisterCatScreenClasses();
    RegisterWheelScreenClasses();
    RegisterWithdrawScreenClasses();
}

}  // namespace Velkgame::Screens
