/*
 * Ties class names, as strings, to the component types of the cat screens, so that the template
 * loader can create them by name. The one function here only fills the ComponentFactories
 * registry, and creates no panel itself. It has to run before a template that names one of these
 * classes is loaded. A new cat panel or widget that a template names needs its header above and a
 * line in the function.
 */
#include "screens/cat/CatScreenClasses.h"

#include "engine/GameObject.h"
#include "engine/ui/Template.h"
#include "screens/cat/BoosterButton.h"
#include "screens/cat/BoosterUI.h"
#include "screens/cat/BuyCatButtons.h"
#include "screens/cat/CatGalleryGridView.h"
#include "screens/cat/CatGalleryUI.h"
#include "screens/cat/CatHelpUI.h"
#include "screens/cat/CatLevelButton.h"
#include "screens/cat/CatLevelUpUI.h"
#include "screens/cat/CatSpeicalGalleryUI.h"
#include "screens/cat/CatteryUI.h"
#include "screens/cat/LuckyCatUI.h"
#include "screens/cat/OfflineUI.h"
#include "screens/cat/RpAwardUI.h"
#include "screens/cat/SellCatUI.h"
#include "screens/cat/WildCatUI.h"

namespace Velkgame::Cat {
void RegisterCatScreenClasses()
{
    Engine::UI::ComponentFactories::Register<SellCatUI>("SellCatUI");
    Engine::UI::ComponentFactories::Register<AutoMergeUI>("AutoMergeUI");
    Engine::UI::ComponentFactories::Register<MultipleOutputUI>("MultipleOutputUI");
    Engine::UI::ComponentFactories::Register<LuckyCatUI>("LuckyCatUI");
    Engine::UI::ComponentFactories::Register<OfflineUI>("OfflineUI");
    Engine::UI::ComponentFactories::Register<CatLevelUpUI>("CatLevelUpUI");
    Engine::UI::ComponentFactories::Register<CatteryUI>("CatteryUI");
    Engine::UI::ComponentFactories::Register<CatGalleryUI>("CatGalleryUI");
    // The string is a lookup key and has to match the name used in the templates letter for
    // letter, this spelling included; the scroll view and its cell below are registered with a
    // different one.
    Engine::UI::ComponentFactories::Register<CatSpeicalGalleryUI>("CatSpeicalGalleryUI");
    Engine::UI::ComponentFactories::Register<CatHelpUI>("CatHelpUI");
    Engine::UI::ComponentFactories::Register<WildCatUI>("WildCatUI");
    Engine::UI::ComponentFactories::Register<RpAwardUI>("RpAwardUI");
    Engine::UI::ComponentFactories::Register<BuyCatButtons>("BuyCatButtons");
    Engine::UI::ComponentFactories::Register<AutoMergeCatButton>("AutoMergeCatButton");
    Engine::UI::ComponentFactories::Register<MultipleOutputCatButton>("MultipleOutputCatButton");
    Engine::UI::ComponentFactories::Register<CatLevelButton>("CatLevelButton");
    // Grids and cells are registered like panels because the screens do not create them: they look
    // them up on their nodes with ChildComponent or GetComponent.
    Engine::UI::ComponentFactories::Register<CatGalleryGridView>("CatGalleryGridView");
    Engine::UI::ComponentFactories::Register<CatGalleryGridCell>("CatGalleryGridCell");
    Engine::UI::ComponentFactories::Register<CatSpecialGalleryScrollView>("CatSpecialGalleryScrollView");
    Engine::UI::ComponentFactories::Register<CatSpecialGalleryScrollViewCell>("CatSpecialGalleryScrollViewCell");
}

}  // namespace Velkgame::Cat
