// The screen classes and screen components the templates name, registered
// with the template loader when the UI root is made. Screens of every
// folder join this one list.
#include "core/ui/UIScreenClasses.h"

#include "engine/GameObject.h"
#include "engine/ui/Template.h"
#include "screens/common/SettingUI.h"
#include "screens/common/SimpleHelpUI.h"
#include "screens/common/SimpleTipsUI.h"
#include "screens/common/UserCenterUI.h"
#include "screens/login/AgreementUI.h"
#include "screens/login/GlobalClickEffectUI.h"
#include "screens/login/LoadingMaskUI.h"
#include "screens/login/LoadingPageUI.h"
#include "screens/login/LoginUI.h"

namespace Velkgame::Core {
namespace {

template <class T>
void Register(const char* type)
{
    Engine::UI::ComponentFactories::Register(
        type, [](Engine::GameObject& object, const Engine::UI::TemplateProps&, const Engine::UI::Prefab&) {
            object.AddComponent<T>();
        });
}

}  // namespace

void RegisterUIScreenClasses()
{
    Register<LoginUI>("LoginUI");
    Register<AgreementUI>("AgreementUI");
    Register<LoadingMaskUI>("LoadingMaskUI");
    Register<LoadingPageUI>("LoadingPageUI");
    Register<GlobalClickEffectUI>("GlobalClickEffectUI");
    Register<ClickEffectItem>("ClickEffectItem");
    Register<ClickEffectSpawner>("ClickEffectSpawner");
    Register<SettingUI>("SettingUI");
    Register<UserCenterUI>("UserCenterUI");
    Register<SimpleHelpUI>("SimpleHelpUI");
    Register<SimpleTipsUI>("SimpleTipsUI");
    Register<SimpleTipsItem>("SimpleTipsItem");
}

}  // namespace Velkgame::Core
