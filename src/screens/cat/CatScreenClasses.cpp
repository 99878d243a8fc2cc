/*
 * Maps the class names used in templates to the component types they stand for, so the template
 * loader can create them by name.
 */
#include "cat/CatScreenClasses.h"

#include "GameObject.h"
#include "cat/BoosterButton.h"
#include "cat/BoosterUI.h"
#include "cat/BuyCatButtons.h"
#include "cat/CatGalleryGridView.h"
#include "cat/CatGalleryUI.h"
#include "cat/CatHelpUI.h"
#include "cat/CatLevelButton.h"
#include "cat/CatLevelUpUI.h"
#include "cat/CatSpeicalGalleryUI.h"
#include "cat/CatteryUI.h"
#include "cat/LuckyCatUI.h"
#include "cat/OfflineUI.h"
#include "cat/RpAwardUI.h"
#include "cat/SellCatUI.h"
#include "cat/WildCatUI.h"
#include "widgets/Template.h"

namespace Velkgame::Screens {
// Has to run before a template naming one of these classes is loaded, or the loader has no factory
// for it.
void RegisterCatScreenClasses()
{
    // The string is the lookup key and must match the template's spelling letter by letter, odd
    // ones like CatSpeicalGalleryUI included; renaming a class here means keeping the key or
    // changing the templates as well.
    Engine::UI::ComponentFactories::Register<SellCatUI>("SellCatUI");
    Engine::UI::ComponentFactories::Register<AutoMergeUI>("AutoMergeUI");
    Engine::UI::ComponentFactories::Register<MultipleOutputUI>("MultipleOutputUI");
    Engine::UI::ComponentFactories::Register<LuckyCatUI>("LuckyCatUI");
    Engine::UI::ComponentFactories::Register<OfflineUI>("OfflineUI");
    Engine::UI::ComponentFactories::Register<CatLevelUpUI>("CatLevelUpUI");
    Engine::UI::ComponentFactories::Register<CatteryUI>("CatteryUI");
    Engine::UI::ComponentFactories::Register<CatGalleryUI>("CatGalleryUI");
    Engine::UI::ComponentFactories::Register<CatSpeicalGalleryUI>("CatSpeicalGalleryUI");
    Engine::UI::ComponentFactories::Register<CatHelpUI>("CatHelpUI");
    Engine::UI::ComponentFactories::Register<WildCatUI>("WildCatUI");
    Engine::UI::ComponentFactories::Register<RpAwardUI>("RpAwardUI");
    Engine::UI::ComponentFactories::Register<BuyCatButtons>("BuyCatButtons");
    Engine::UI::ComponentFactories::Register<AutoMergeCatButton>("AutoMergeCatButton");
    Engine::UI::ComponentFactories::Register<MultipleOutputCatButton>("MultipleOutputCatButton");
    Engine::UI::ComponentFactories::Register<CatLevelButton>("CatLevelButton");
    // Views and cells are separate entries: a view looks for the cell component on the cell's node
    // when it binds, and skips a cell that lacks it.
    Engine::UI::ComponentFactories::Register<CatGalleryGridView>("CatGalleryGridView");
    Engine::UI::ComponentFactories::Register<CatGalleryGridCell>("CatGalleryGridCell");
    Engine::UI::ComponentFactories::Register<CatSpecialGalleryScrollView>("CatSpecialGalleryScrollView");
    Engine::UI::ComponentFactories::Register<CatSpecialGalleryScrollViewCell>("CatSpecialGalleryScrollViewCell");
}

}  // namespace Velkgame::Screens
