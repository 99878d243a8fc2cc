// The one reader from table JSON to records: a table is a JSON array of
// objects, each object one record whose keys are the record's field names
// letter for letter. A missing key keeps the field's default, an unknown key
// is ignored, a value of the wrong type is an issue naming file, record Id
// and field, and so is a second record with an Id already seen.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "TableError.h"
#include "json/JsonValue.h"

namespace Velkgame::Records {

// The parsed array, or empty (with an issue) when the text is not one.
std::optional<nlohmann::json> ParseTableArray(std::string_view text, std::string_view file,
                                              std::vector<TableIssue>& issues);

// Positions of records whose Id repeats an earlier one, as issues.
void ReportDuplicateIds(const std::vector<int>& ids, std::string_view file, std::vector<TableIssue>& issues);

// The JSON keys a record class reads.
template <typename T>
std::vector<std::string_view> RecordKeys()
{
    std::vector<std::string_view> keys;
    std::apply([&](const auto&... field) { (keys.push_back(field.key), ...); }, T::Fields());
    return keys;
}

// The game ignores keys it does not know; the table validator does not,
// since a misspelt key silently leaves a field at its default.
enum class KeyCheck { Lenient, Strict };

// Strict only: an Id key missing, and keys no field reads.
void ReportKeyProblems(const nlohmann::json& object, const std::vector<std::string_view>& known, std::optional<int> id,
                       std::string_view file, int position, std::vector<TableIssue>& issues);

// One record from one array element; problems go to `issues`.
template <typename T>
T ReadRecord(const nlohmann::json& object, std::string_view file, int position, std::vector<TableIssue>& issues,
             KeyCheck keyCheck = KeyCheck::Lenient)
{
    T record{};
    if (!object.is_object()) {
        issues.push_back({std::string(file), std::nullopt, position, "", "expected an object"});
        return record;
    }
    // Id comes first in every field list, so later issues can name it.
    bool idKnown = false;
    auto read = [&](const auto& field) {
        auto found = object.find(field.key);
        if (found == object.end()) return;
        std::string problem = ReadJsonValue(*found, record.*(field.member));
        if (!problem.empty()) {
            issues.push_back({std::string(file), idKnown ? std::optional<int>(record.Id) : std::nullopt,
                              idKnown ? std::nullopt : std::optional<int>(position), std::string(field.key),
                              std::move(problem)});
        } else if (field.key == "Id") {
            idKnown = true;
        }
    };
    std::apply([&](const auto&... field) { (read(field), ...); }, T::Fields());
    if (keyCheck == KeyCheck::Strict) {
        ReportKeyProblems(object, RecordKeys<T>(), idKnown ? std::optional<int>(record.Id) : std::nullopt, file,
                          position, issues);
    }
    return record;
}

// Every record of a table text, in file order.
template <typename T>
std::vector<T> ParseTableRecords(std::string_view text, std::string_view file, std::vector<TableIssue>& issues,
                                 KeyCheck keyCheck = KeyCheck::Lenient)
{
    std::vector<T> records;
    std::optional<nlohmann::json> array = ParseTableArray(text, file, issues);
    if (!array) return records;
    records.reserve(array->size());
    std::vector<int> ids;
    for (std::size_t i = 0; i < array->size(); ++i) {
        records.push_back(ReadRecord<T>((*array)[i], file, static_cast<int>(i), issues, keyCheck));
        ids.push_back(records.back().Id);
    }
    ReportDuplicateIds(ids, file, issues);
    return records;
}

// The same, for loading: any issue makes the whole table unusable.
template <typename T>
std::vector<T> ParseTableOrThrow(std::string_view text, std::string_view file)
{
    std::vector<TableIssue> issues;
    std::vector<T> records = ParseTableRecords<T>(text, file, issues);
    if (!issues.empty()) throw TableError(std::move(issues));
    return records;
}

}  // namespace Velkgame::Records
