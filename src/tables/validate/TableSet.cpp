/*
 * Reads the tables of a folder into memory for the checks. For each table, Load finds the file,
 * parses its records and indexes them by Id, while problems are appended to the caller's list. A
 * missing file leaves its table empty and not present, and loading goes on with the next one.
 */
#include "validate/TableSet.h"

#include "Resources.h"
#include "json/RecordReader.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Tables::TableCheck {
namespace {

template <typename T>
void Load(const std::filesystem::path& dir, LoadedTable<T>& table, std::vector<Records::TableIssue>& issues)
{
    const std::string& name = Core::TableManager::GetTableConfig<T>().TableName;
    table.file = name + ".json";
    // The same extensions, in the same order, as the built-in resources.
    std::optional<std::string> text;
    // If neither file can be read, table.file keeps the .json name for the finding.
    for (const char* ext : {".json", ".txt"}) {
        text = Engine::ReadFile(dir / (name + ext));
        if (text) {
            table.file = name + ext;
            break;
        }
    }
    if (!text) {
        Report(issues, table.file, std::nullopt, "", "file missing");
        return;
    }
    table.rows = Records::ParseTableRecords<T>(*text, table.file, issues, Records::KeyCheck::Strict);
    // Cross-references into a table that is no array would only repeat its one finding.
    std::vector<Records::TableIssue> repeated;
    table.present = Records::ParseTableArray(*text, table.file, repeated).has_value();
    // byId points into rows, so rows must not be resized after this; emplace keeps the first row
    // of a repeated Id. Moving the table keeps the pointers valid, but a copy's byId would still
    // point into the original's rows.
    for (const T& row : table.rows) table.byId.emplace(row.Id, &row);
}

}  // namespace

void Report(std::vector<Records::TableIssue>& issues, const std::string& file, std::optional<int> id, std::string field,
            std::string message)
{
    // Position and Line stay unset; AddLines later works from the Id.
    issues.push_back({file, id, std::nullopt, std::move(field), std::move(message)});
}

TableSet LoadTableSet(const std::filesystem::path& dir, std::vector<Records::TableIssue>& issues)
{
    TableSet set;
    Load(dir, set.cats, issues);
    Load(dir, set.cattery, issues);
    Load(dir, set.trans, issues);
    Load(dir, set.awards, issues);
    Load(dir, set.globals, issues);
    Load(dir, set.help, issues);
    Load(dir, set.tasks, issues);
    Load(dir, set.vip, issues);
    Load(dir, set.wheel, issues);
    Load(dir, set.withdraw, issues);
    Load(dir, set.rankNames, issues);
    return set;
}

}  // namespace Velkgame::Tables::TableCheck
