/*
 * Reads JSON booleans and 64-bit integers without conversion: 1 is no boolean, 2.0 no integer, and
 * a refused value leaves out untouched.
 */
#include "HostJson.h"

namespace Velkgame::Host::HostJson {

std::string ReadJsonValue(const nlohmann::json& value, bool& out)
{
    if (!value.is_boolean()) return std::string("expected true or false, got ") + value.type_name();
    out = value.get<bool>();
    return {};
}

std::string ReadJsonValue(const nlohmann::json& value, std::int64_t& out)
{
    // Unsigned goes first because is_number_integer also accepts it; 9223372036854775808 would
    // otherwise turn negative instead of being refused.
    if (value.is_number_unsigned()) {
        const auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(INT64_MAX)) return "integer out of the 64-bit range";
        out = static_cast<std::int64_t>(v);
        return {};
    }
    if (value.is_number_integer()) {
        out = value.get<std::int64_t>();
        return {};
    }
    return std::string("expected an integer, got ") + value.type_name();
}

}  // namespace Velkgame::Host::HostJson
