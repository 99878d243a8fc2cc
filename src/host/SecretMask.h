// Host texts go to the log (the handlers log each raw message, the scripted
// host each outbound call); a host may put credentials in them. Members of a
// JSON text whose key names a secret (token, password, secret, credential)
// or the player's person (user and device ids, account name, avatar
// address) are masked before the text is logged; any other text is logged
// as it is.
#pragma once

#include <string>
#include <string_view>

namespace Velkgame::Host {

// `text` itself when it holds no secret or personal member, else its JSON
// with each such value replaced by "***".
std::string MaskSecrets(std::string_view text);

}  // namespace Velkgame::Host
