// Conversion of one JSON value to a record field's type, with the rules the
// tables follow: integers must be integral and fit 32 bits, floats must fit
// single precision, strings and lists may be null (the default stays),
// numbers may not. A refused value leaves the field unchanged and answers
// what was wrong.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace Velkgame::Records {

// Each answers an empty text when the value was taken.
std::string ReadJsonValue(const nlohmann::json& value, int& out);
std::string ReadJsonValue(const nlohmann::json& value, float& out);
std::string ReadJsonValue(const nlohmann::json& value, double& out);
std::string ReadJsonValue(const nlohmann::json& value, std::string& out);
std::string ReadJsonValue(const nlohmann::json& value, std::optional<std::string>& out);
std::string ReadJsonValue(const nlohmann::json& value, std::vector<int>& out);
std::string ReadJsonValue(const nlohmann::json& value, std::vector<float>& out);

}  // namespace Velkgame::Records
