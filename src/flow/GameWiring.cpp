#include "GameWiring.h"

#include <memory>

#include "BoardToScreens.h"
#include "HostSeams.h"
#include "LoadSequence.h"
#include "common/ScreenClasses.h"
#include "seam/Seam.h"
#include "ui/UIScreenClasses.h"

namespace Velkgame::Flow {
namespace {

class ScreenClassesOfTheScreens final : public Core::UIScreenClasses {
public:
    void Register() override { Screens::RegisterUIScreenClasses(); }
};

}  // namespace

void GameWiring::Install()
{
    // The bridge's screens and economy steps, the red-packet popups (a bonus
    // track's submit step opens the withdraw confirmation).
    HostSeams::Install();
    // The board's panels, tip, fish rain and icon flights.
    BoardToScreens::Install();
    // The screen classes the templates name, registered with the UI root.
    Core::Seam<Core::UIScreenClasses>::Install(std::make_unique<ScreenClassesOfTheScreens>());
    // What a login loads, a change of user carries and a midnight resets.
    LoadSequence::RegisterRecordOwners();
}

}  // namespace Velkgame::Flow
