// Resources read through SDL's file abstraction: on the desktop the files
// under the resources folder; on Android, where a relative name reaches the
// APK's assets, the same names with an empty root.
#pragma once

#include <string>

#include "ResourceReader.h"

namespace Engine::Sdl {

class SdlResourceReader final : public ResourceReader {
public:
    // `root` is prefixed to every relative name ("" on Android: the assets
    // themselves); an absolute name is a file's own path.
    explicit SdlResourceReader(std::string root);
    std::optional<std::string> Read(std::string_view name) const override;
    bool Exists(std::string_view name) const override;

private:
    std::string PathOf(std::string_view name) const;

    std::string _root;  // empty, or ending in '/'
};

}  // namespace Engine::Sdl
