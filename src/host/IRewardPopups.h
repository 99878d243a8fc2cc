// The red-packet popups that the host bridge and the economy above it open:
// the red-point and draw-point reward popups, and a bonus track's withdraw
// confirmation. Declared here, in the lowest layer that opens them, so both
// layers call the one interface the composition root installs
// (Seam<IRewardPopups>).
#pragma once

#include "ClientWithdrawType.h"

namespace Velkgame::Core {

class IRewardPopups {
public:
    virtual ~IRewardPopups() = default;

    // The popup that announces `num` red points.
    virtual void OpenRedPointGetUI(int num) = 0;
    // The popup that announces `num` draw points.
    virtual void OpenDrawPointGetUI(int num) = 0;
    // The withdraw confirmation for the current gear of the track of that kind.
    virtual void OpenWithdrawPrepareUI(ClientWithdrawType withdrawType) = 0;
};

}  // namespace Velkgame::Core
