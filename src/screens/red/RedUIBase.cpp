#include "red/RedUIBase.h"

namespace Velkgame::Core {

void RedUIBase::OnUIAwake() { gameObject()->SetActive(IsEnable()); }

}  // namespace Velkgame::Core
