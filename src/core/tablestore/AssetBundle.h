// A loaded asset bundle. On this platform a bundle is a local JSON file that
// maps asset names to their text, so tables can ship outside the built-in
// resources without code changes.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Velkgame::Core {

class AssetBundle {
public:
    // Null when there is no content or it is not a bundle.
    static std::shared_ptr<AssetBundle> Parse(const std::optional<std::string>& content);

    // The asset's text, or empty when the bundle has no such text asset.
    std::optional<std::string> LoadAssetText(std::string_view name) const;

private:
    std::unordered_map<std::string, std::string> _texts;
};

}  // namespace Velkgame::Core
