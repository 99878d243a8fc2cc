// The cat help page: how buying, merging, boosters and the cattery work.
// Its content is the template's.
#pragma once

#include "ui/UIBase.h"

namespace Velkgame::Screens {

class CatHelpUI : public Core::UIBase {
public:
    static void Open();

    void OnButtonClickEvent(int arg) override;
};

}  // namespace Velkgame::Screens
