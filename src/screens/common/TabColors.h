// The two text colours of a pair of tabs, set in the screen's template on
// the node that holds the tabs: the selected tab's text takes `selected`,
// the other tab's `other`. Screens with tabs read it and colour the labels.
#pragma once

#include "Component.h"
#include "Vector.h"

namespace Engine::UI {
class Text;
}

namespace Velkgame::Screens {

class TabColors final : public Engine::Component {
public:
    Engine::Color selected{1, 1, 1, 1};
    Engine::Color other{0.61f, 0.48f, 0.41f, 1};

    // Colours the two labels (either may be null) for the selected one.
    void Apply(Engine::UI::Text* selectedLabel, Engine::UI::Text* otherLabel) const;
};

}  // namespace Velkgame::Screens
