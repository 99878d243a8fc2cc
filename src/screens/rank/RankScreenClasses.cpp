/*
 * Ties five component classes to the names that templates use for them, so it has to run before a
 * template holding one of these components is loaded.
 */
#include "rank/RankScreenClasses.h"

#include "rank/RankItem.h"
#include "rank/RankUI.h"
#include "widgets/Template.h"

namespace Velkgame::Screens {

void RegisterRankScreenClasses()
{
    Engine::UI::ComponentFactories::Register<RankUI>("RankUI");
    Engine::UI::ComponentFactories::Register<RankItem>("RankItem");
    Engine::UI::ComponentFactories::Register<RankScrollView>("RankScrollView");
    Engine::UI::ComponentFactories::Register<RankScrollViewCell>("RankScrollViewCell");
    Engine::UI::ComponentFactories::Register<PortraitDisplayKit>("PortraitDisplayKit");
}

}  // namespace Velkgame::Screens
