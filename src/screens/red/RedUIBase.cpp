/*
 * Applies the feature's enabled check when a red-packet screen is created.
 */
#include "red/RedUIBase.h"

namespace Velkgame::Screens {

void RedUIBase::OnUIAwake() { gameObject()->SetActive(IsEnable()); }

}  // namespace Velkgame::Screens
