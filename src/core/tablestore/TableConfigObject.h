// Where one table lives: a built-in text resource under `Url`, or an asset
// named `TableName` inside the bundle `BundleName`.
#pragma once

#include <string>

namespace Velkgame::Core {

struct TableConfigObject {
    std::string TableName;
    std::string BundleName;  // empty: a built-in resource
    std::string Url;         // resource folder, or bundle folder (empty: the streaming-assets folder)
};

}  // namespace Velkgame::Core
