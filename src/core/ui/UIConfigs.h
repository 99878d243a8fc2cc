// The fixed configuration of every screen code (template, layer, folder).
#pragma once

#include <map>

#include "ui/UIConfigObject.h"
#include "ui/UINameCode.h"

namespace Velkgame::Core {

const std::map<UINameCode, UIConfigObject>& UIConfigs();

}  // namespace Velkgame::Core
