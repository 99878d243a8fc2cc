// Where one clip lives and how it plays: a built-in resource under `Url`, or
// the asset `AudioName` inside the bundle `BundleName`; music loops on the
// music source, a sound plays once on the sound source.
#pragma once

#include <string>

namespace Velkgame::Core {

struct AudioConfigObject {
    std::string AudioName;
    std::string BundleName;  // empty: a built-in resource
    std::string Url;         // resource folder, or bundle folder (empty: the streaming-assets folder)
    bool IsMusic = false;
    float Volume = 1;
};

}  // namespace Velkgame::Core
