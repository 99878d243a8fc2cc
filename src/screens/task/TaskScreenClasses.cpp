/*
 * Ties the task screen, its list and the list's cell to the names a template uses for them;
 * register before loading such a template.
 */
#include "screens/task/TaskScreenClasses.h"

#include "engine/ui/Template.h"
#include "screens/task/GameTaskScrollView.h"
#include "screens/task/GameTaskUI.h"

namespace Velkgame::Core {

void RegisterTaskScreenClasses()
{
    Engine::UI::ComponentFactories::Register<GameTaskUI>("GameTaskUI");
    Engine::UI::ComponentFactories::Register<GameTaskScrollView>("GameTaskScrollView");
    Engine::UI::ComponentFactories::Register<GameTaskScrollViewCell>("GameTaskScrollViewCell");
}

}  // namespace Velkgame::Core
