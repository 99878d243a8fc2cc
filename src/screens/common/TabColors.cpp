/*
 * Writes the two stored colours straight into the labels' styles, skipping a label that is null.
 */
#include "common/TabColors.h"

#include "widgets/Text.h"

namespace Velkgame::Screens {

void TabColors::Apply(Engine::UI::Text* selectedLabel, Engine::UI::Text* otherLabel) const
{
    if (selectedLabel) selectedLabel->style.color = selected;
    if (otherLabel) otherLabel->style.color = other;
}

}  // namespace Velkgame::Screens
