/*
 * Masks a text in three stages: it is parsed as JSON, the tree is walked and edited in place, and
 * the tree is written out again only if something was masked. The key test decides alone what gets
 * replaced; values are never inspected, so a secret under an unlisted key stays readable.
 */
#include "SecretMask.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <vector>

#include <nlohmann/json.hpp>

namespace Velkgame::Host {
namespace {

// Takes the key by value because it is lowercased in place. The first list matches anywhere in the
// key, the second only as a whole: "accessToken" becomes "accesstoken", which contains "token" and
// matches, while "accountType" does not equal "account" and does not match.
bool NamesSecret(std::string key)
{
    static constexpr std::array<std::string_view, 5> words{"token", "password", "passwd", "secret", "credential"};
    // Who the player is: the account's ids, name and avatar address.
    static constexpr std::array<std::string_view, 9> personal{"userid",     "jqdeviceid", "deviceid",
                                                              "account",    "username",   "nickname",
                                                              "headimgurl", "avatar",     "avatarurl"};
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::any_of(words.begin(), words.end(),
                       [&](std::string_view w) { return key.find(w) != std::string::npos; }) ||
           std::find(personal.begin(), personal.end(), key) != personal.end();
}

// Masks in place; true when anything was masked. The walk is iterative so a
// deeply nested message cannot exhaust the stack.
bool MaskInPlace(nlohmann::json& root)
{
    bool masked = false;
    std::vector<nlohmann::json*> pending{&root};
    while (!pending.empty()) {
        nlohmann::json* node = pending.back();
        pending.pop_back();
        if (node->is_object()) {
            for (auto it = node->begin(); it != node->end(); ++it) {
                // A null stays visible, so the log still shows that the value was absent.
                if (NamesSecret(it.key()) && !it.value().is_null()) {
                    // Replaces a whole object or array too, which is why a masked value is not
                    // queued for the walk.
                    it.value() = "***";
                    masked = true;
                } else if (it.value().is_structured()) {
                    // These pointers stay valid because the walk replaces values but never adds or
                    // removes members or elements.
                    pending.push_back(&it.value());
                }
            }
        } else if (node->is_array()) {
            for (auto& element : *node) {
                if (element.is_structured()) pending.push_back(&element);
            }
        }
    }
    return masked;
}

}  // namespace

std::string MaskSecrets(std::string_view text)
{
    // With exceptions turned off, text that is not JSON gives a discarded value instead of a
    // throw.
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded() || !value.is_structured() || !MaskInPlace(value)) return std::string(text);
    // The rewritten text is compact and its keys come out sorted, so it can differ from the input
    // in more than the masked values.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace Velkgame::Host
