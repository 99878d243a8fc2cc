// The reader of the host's JSON messages into the bridge's records. Keys
// map to fields by exact, case-sensitive name (each record lists them once
// in `Fields()`, as the table records do); a missing key keeps the field's
// default, an unknown key is skipped. Everything else is outside input that
// must be refused whole: text that is not JSON, a value of the wrong type, a
// number that does not fit its field. A refused message changes nothing.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "RecordField.h"
#include "json/JsonValue.h"

namespace Velkgame::Host::HostJson {

template <class T>
concept Record = requires
{
    T::Fields();
};

// Each answers an empty text when the value was taken, else what was wrong.
using Velkgame::Records::ReadJsonValue;
std::string ReadJsonValue(const nlohmann::json& value, bool& out);
std::string ReadJsonValue(const nlohmann::json& value, std::int64_t& out);
template <Record T>
std::string ReadJsonValue(const nlohmann::json& value, T& out);
// Null reads as absent.
template <class T>
std::string ReadJsonValue(const nlohmann::json& value, std::optional<T>& out);
template <class T>
std::string ReadJsonValue(const nlohmann::json& value, std::vector<T>& out);

template <Record T>
std::string ReadJsonValue(const nlohmann::json& value, T& out)
{
    if (!value.is_object()) return std::string("expected an object, got ") + value.type_name();
    T record{};
    std::string problem;
    auto read = [&](const auto& field) {
        if (!problem.empty()) return;
        auto found = value.find(field.key);
        if (found == value.end()) return;
        std::string inner = ReadJsonValue(*found, record.*(field.member));
        if (!inner.empty()) problem = std::string(field.key) + ": " + inner;
    };
    std::apply([&](const auto&... field) { (read(field), ...); }, T::Fields());
    if (!problem.empty()) return problem;
    out = std::move(record);
    return {};
}

template <class T>
std::string ReadJsonValue(const nlohmann::json& value, std::optional<T>& out)
{
    if (value.is_null()) {
        out.reset();
        return {};
    }
    T inner{};
    std::string problem = ReadJsonValue(value, inner);
    if (problem.empty()) out = std::move(inner);
    return problem;
}

template <class T>
std::string ReadJsonValue(const nlohmann::json& value, std::vector<T>& out)
{
    if (!value.is_array()) return std::string("expected a list, got ") + value.type_name();
    std::vector<T> list;
    list.reserve(value.size());
    for (std::size_t i = 0; i < value.size(); ++i) {
        T element{};
        std::string problem = ReadJsonValue(value[i], element);
        if (!problem.empty()) return "[" + std::to_string(i) + "] " + problem;
        list.push_back(std::move(element));
    }
    out = std::move(list);
    return {};
}

// The record of a whole message, or absent with `problem` saying why.
template <Record T>
std::optional<T> Parse(std::string_view text, std::string& problem)
{
    nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
    if (value.is_discarded()) {
        problem = "not JSON";
        return std::nullopt;
    }
    T record{};
    problem = ReadJsonValue(value, record);
    if (!problem.empty()) return std::nullopt;
    return record;
}

}  // namespace Velkgame::Host::HostJson
