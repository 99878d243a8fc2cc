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

void RegisterCatScreenClasses()
{
    Register<SellCatUI>("SellCatUI");
    Register<AutoMergeUI>("AutoMergeUI");
    Register<MultipleOutputUI>("MultipleOutputUI");
    Register<LuckyCatUI>("LuckyCatUI");
    Register<OfflineUI>("OfflineUI");
    Register<CatLevelUpUI>("CatLevelUpUI");
    Register<CatteryUI>("CatteryUI");
    Register<CatGalleryUI>("CatGalleryUI");
    Register<CatSpeicalGalleryUI>("CatSpeicalGalleryUI");
    Register<CatHelpUI>("CatHelpUI");
    Register<WildCatUI>("WildCatUI");
    Register<RpAwardUI>("RpAwardUI");
    Register<BuyCatButtons>("BuyCatButtons");
    Register<AutoMergeCatButton>("AutoMergeCatButton");
    Register<MultipleOutputCatButton>("MultipleOutputCatButton");
    Register<CatLevelButton>("CatLevelButton");
    Register<CatGalleryGridView>("CatGalleryGridView");
    Register<CatGalleryGridCell>("CatGalleryGridCell");
    Register<CatSpecialGalleryScrollView>("CatSpecialGalleryScrollView");
    Register<CatSpecialGalleryScrollViewCell>("CatSpecialGalleryScrollViewCell");
}

}  // namespace Velkgame::Cat
