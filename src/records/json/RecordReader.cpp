/*
 * Holds the parts of the table reader that do not depend on the record type: parsing the text,
 * checking keys and finding repeated Ids. Problems are appended to the caller's list instead of
 * thrown, so one pass can gather many. ParseTableRecords parses first, has keys checked per record
 * in strict mode, and looks for duplicates once the records are read.
 */
#include "json/RecordReader.h"

#include <unordered_set>

namespace Velkgame::Records {

std::optional<nlohmann::json> ParseTableArray(std::string_view text, std::string_view file,
                                              std::vector<TableIssue>& issues)
{
    nlohmann::json parsed;
    try {
        parsed = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Syntax errors, and numbers too large for any type (out_of_range).
        issues.push_back(
            {std::string(file), std::nullopt, std::nullopt, "", std::string("not valid JSON: ") + e.what()});
        return std::nullopt;
    }
    if (!parsed.is_array()) {
        issues.push_back({std::string(file), std::nullopt, std::nullopt, "",
                          std::string("expected an array of records, got ") + parsed.type_name()});
        return std::nullopt;
    }
    return parsed;
}

void ReportKeyProblems(const nlohmann::json& object, const std::vector<std::string_view>& known, std::optional<int> id,
                       std::string_view file, int position, std::vector<TableIssue>& issues)
{
    // An issue carries either the Id or, when that is unknown, the array position, not both.
    auto place = [&](std::string key, std::string message) {
        issues.push_back({std::string(file), id, id ? std::nullopt : std::optional<int>(position), std::move(key),
                          std::move(message)});
    };
    // Only presence is tested, as ReadRecord has already reported an Id of the wrong type.
    if (!object.contains("Id")) place("Id", "missing");
    for (const auto& [key, value] : object.items()) {
        bool isKnown = false;
        for (std::string_view name : known) isKnown = isKnown || name == key;
        if (!isKnown) place(key, "unknown key (misspelt?)");
    }
}

void ReportDuplicateIds(const std::vector<int>& ids, std::string_view file, std::vector<TableIssue>& issues)
{
    std::unordered_set<int> seen;
    for (int id : ids) {
        // The first holder of an Id passes and each later one is reported: 7, 7, 7 gives two
        // issues.
        if (!seen.insert(id).second) {
            issues.push_back({std::string(file), id, std::nullopt, "Id", "duplicate Id"});
        }
    }
}

}  // namespace Velkgame::Records
