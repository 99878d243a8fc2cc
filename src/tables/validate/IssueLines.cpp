/*
 * Turns a finding's Id or array place into a line number. AddLines indexes a file when the first
 * finding needs it and keeps the result for the rest of the call; it then builds a JSON path from
 * place and field and looks it up in the file's positions. Findings are changed in place, and
 * those whose record cannot be located keep no line.
 */
#include "validate/IssueLines.h"

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "JsonPositions.h"
#include "Resources.h"

namespace Velkgame::Tables::TableCheck {
namespace {

// One file's records: the path of each record by place, and the places of
// each Id in file order.
struct FileRecords {
    std::string text;
    std::optional<Engine::JsonPositions> positions;
    std::map<int, std::vector<std::size_t>> placesOfId;
    std::map<int, std::size_t> duplicatesSeen;
};

FileRecords Index(const std::filesystem::path& file)
{
    FileRecords records;
    const std::optional<std::string> text = Engine::ReadFile(file);
    if (!text) return records;
    records.text = *text;
    // With exceptions off, broken JSON gives a discarded value, which is no array, so positions
    // stays empty and AddLines sets no lines for the file.
    const nlohmann::json rows = nlohmann::json::parse(records.text, nullptr, false);
    if (!rows.is_array()) return records;
    records.positions.emplace(records.text);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Records without an integer Id are left out, but i still counts them, so places match the
        // file's array.
        const auto id = rows[i].is_object() ? rows[i].find("Id") : rows[i].end();
        if (id != rows[i].end() && id->is_number_integer()) records.placesOfId[id->get<int>()].push_back(i);
    }
    return records;
}

}  // namespace

void AddLines(const std::filesystem::path& dir, std::vector<Records::TableIssue>& issues)
{
    std::map<std::string, FileRecords> files;
    for (Records::TableIssue& issue : issues) {
        if (issue.Line || (!issue.Id && !issue.Position)) continue;
        auto found = files.find(issue.File);
        if (found == files.end()) found = files.emplace(issue.File, Index(dir / issue.File)).first;
        FileRecords& records = found->second;
        if (!records.positions) continue;
        std::optional<std::size_t> place;
        if (issue.Position) {
            place = static_cast<std::size_t>(*issue.Position);
        } else if (const auto places = records.placesOfId.find(*issue.Id); places != records.placesOfId.end()) {
            // The n-th "duplicate Id" finding of an Id is its (n+1)-th record.
            std::size_t nth = 0;
            // With Id 7 at places 2, 5 and 9, the first duplicate finding gets nth 1 and place 5,
            // the second gets place 9; other findings on Id 7 get place 2.
            if (issue.Message == "duplicate Id") nth = ++records.duplicatesSeen[*issue.Id];
            place = places->second[std::min(nth, places->second.size() - 1)];
        }
        if (!place) continue;
        std::string path = "[" + std::to_string(*place) + "]";
        if (!issue.Field.empty()) path += "." + issue.Field;
        issue.Line = records.positions->Of(path).line;
    }
}

}  // namespace Velkgame::Tables::TableCheck
