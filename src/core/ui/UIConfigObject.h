// Where a screen's template lives and which layer of the UI root it opens in.
#pragma once

#include <string>

namespace Velkgame::Core {

struct UIConfigObject {
    std::string UIName;      // the template's name
    std::string BundleName;  // "" for a built-in resource
    int UiLayer = 0;
    std::string Url;  // the resource folder

    // The built-in template's resource path: Url/UIName.
    std::string ResourcePath() const { return Url.empty() ? UIName : Url + "/" + UIName; }
};

}  // namespace Velkgame::Core
