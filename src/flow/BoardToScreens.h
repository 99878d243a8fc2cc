// Connects the board scene to the screens it opens and the effect layers it
// plays on (Cat::BoardScreens), so the board includes no screen.
#pragma once

namespace Velkgame::Flow {

class BoardToScreens {
public:
    static void Install();
};

}  // namespace Velkgame::Flow
