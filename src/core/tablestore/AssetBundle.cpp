/*
 * Turns a JSON object into a map from name to text and answers lookups with copies of the stored
 * text.
 */
#include "tablestore/AssetBundle.h"

#include <nlohmann/json.hpp>

namespace Velkgame::Core {

std::shared_ptr<AssetBundle> AssetBundle::Parse(const std::optional<std::string>& content)
{
    if (!content) return nullptr;
    // With exceptions turned off, malformed text gives a discarded value; that is not an object,
    // so it ends as null too.
    nlohmann::json parsed = nlohmann::json::parse(*content, nullptr, false);
    if (!parsed.is_object()) return nullptr;
    auto bundle = std::make_shared<AssetBundle>();
    for (const auto& [name, value] : parsed.items()) {
        if (value.is_string()) bundle->_texts.emplace(name, value.get<std::string>());
    }
    return bundle;
}

std::optional<std::string> AssetBundle::LoadAssetText(std::string_view name) const
{
    auto found = _texts.find(std::string(name));
    if (found == _texts.end()) return std::nullopt;
    return found->second;
}

}  // namespace Velkgame::Core
