/*
 * Turns one parsed JSON value into the C++ type of a record field, with one overload per type so
 * that ReadRecord selects the rule by the member it fills. Lists pass through a shared template
 * that calls back into the number overloads, and optional text builds on the plain text one. The
 * output is assigned only after the checks have passed.
 */
#include "json/JsonValue.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

namespace Velkgame::Records {
namespace {

std::string Got(const nlohmann::json& value) { return std::string(", got ") + value.type_name(); }

// Fills a local list first, so a bad element halfway leaves `out` whole. For integers, [1, 2, "x"]
// answers "element 2: expected an integer, got string". An empty array does replace `out`, while
// null does not.
template <typename Element>
std::string ReadList(const nlohmann::json& value, std::vector<Element>& out)
{
    if (value.is_null()) return {};
    if (!value.is_array()) return "expected a list" + Got(value);
    std::vector<Element> list;
    list.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        Element element{};
        std::string problem = ReadJsonValue(value[i], element);
        if (!problem.empty()) return "element " + std::to_string(i) + ": " + problem;
        list.push_back(element);
    }
    out = std::move(list);
    return {};
}

}  // namespace

std::string ReadJsonValue(const nlohmann::json& value, int& out)
{
    // Unsigned goes first because is_number_integer is also true for it: 18446744073709551615 read
    // as a signed 64-bit value would become -1 and pass the range test.
    if (value.is_number_unsigned()) {
        auto v = value.get<std::uint64_t>();
        if (v > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) return "integer out of the 32-bit range";
        out = static_cast<int>(v);
        return {};
    }
    if (value.is_number_integer()) {
        auto v = value.get<std::int64_t>();
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
            return "integer out of the 32-bit range";
        }
        out = static_cast<int>(v);
        return {};
    }
    // A number written with a fraction part ends here too, even 3.0, as the parser stores it as
    // floating point.
    return "expected an integer" + Got(value);
}

std::string ReadJsonValue(const nlohmann::json& value, float& out)
{
    if (!value.is_number()) return "expected a number" + Got(value);
    double v = value.get<double>();
    // Compared as double, before the narrowing: 1e39 is refused here.
    if (std::fabs(v) > std::numeric_limits<float>::max()) return "number out of the single-precision range";
    out = static_cast<float>(v);
    return {};
}

std::string ReadJsonValue(const nlohmann::json& value, double& out)
{
    if (!value.is_number()) return "expected a number" + Got(value);
    out = value.get<double>();
    return {};
}

std::string ReadJsonValue(const nlohmann::json& value, std::string& out)
{
    if (value.is_null()) return {};
    if (!value.is_string()) return "expected a text" + Got(value);
    out = value.get<std::string>();
    return {};
}

std::string ReadJsonValue(const nlohmann::json& value, std::optional<std::string>& out)
{
    // Unlike plain text, null clears what the field held.
    if (value.is_null()) {
        out.reset();
        return {};
    }
    std::string text;
    std::string problem = ReadJsonValue(value, text);
    if (problem.empty()) out = std::move(text);
    return problem;
}

std::string ReadJsonValue(const nlohmann::json& value, std::vector<int>& out) { return ReadList(value, out); }

std::string ReadJsonValue(const nlohmann::json& value, std::vector<float>& out) { return ReadList(value, out); }

}  // namespace Velkgame::Records
