/*
 * Ties three component classes to the names templates use for them, so it has to run before a
 * template with those names is loaded.
 */
#include "task/TaskScreenClasses.h"

#include "task/GameTaskScrollView.h"
#include "task/GameTaskUI.h"
#include "widgets/Template.h"

namespace Velkgame::Screens {

void RegisterTaskScreenClasses()
{
    Engine::UI::ComponentFactories::Register<GameTaskUI>("GameTaskUI");
    Engine::UI::ComponentFactories::Register<GameTaskScrollView>("GameTaskScrollView");
    Engine::UI::ComponentFactories::Register<GameTaskScrollViewCell>("GameTaskScrollViewCell");
}

}  // namespace Velkgame::Screens
