// The English texts of what the tables show: every shown row has one in the
// English string file, keyed by table, Id and field, and every English text
// (of the tables and of the screens) carries the placeholders of its source
// ({0}, <sprite=N>, tags), or a screen would lose a number, an icon or a link.
#include <string>

#include "Strings.h"
#include "validate/Checks.h"

namespace Velkgame::Tables::TableCheck {
namespace {

constexpr const char* EnglishFile = "Strings/en.json";

// Joins the marks with single spaces for a message: {0} and {1} become "{0} {1}". An empty list
// reads "none", so the parentheses around it are not left blank.
std::string Joined(const std::vector<std::string>& marks)
{
    std::string text;
    for (const std::string& mark : marks) text += (text.empty() ? "" : " ") + mark;
    return text.empty() ? "none" : text;
}

// Compares the two complete lists, so a mark missing from the English text and one added to it
// both count. A single finding shows both lists, however many marks differ.
void CheckPlaceholders(const std::string& file, std::optional<int> id, const std::string& field,
                       const std::string& source, const std::string& english, std::vector<Records::TableIssue>& issues)
{
    const auto want = Engine::Strings::Placeholders(source), have = Engine::Strings::Placeholders(english);
    if (want != have)
        Report(issues, file, id, field,
               "the English text's placeholders (" + Joined(have) + ") differ from the source's (" + Joined(want) +
                   ")");
}

// One shown field of a loaded table.
template <typename Row>
void CheckShown(const LoadedTable<Row>& table, std::string_view tableName, const char* field, std::string Row::*text,
                const Engine::Strings::Table& english, std::vector<Records::TableIssue>& issues)
{
    if (!table.present) return;
    for (const Row& row : table.rows) {
        // The key is built from the record's Id, not its place, so rows can be reordered freely,
        // while changing an Id needs the string file changed too.
        const std::string key = Engine::Strings::TableKey(tableName, row.Id, field);
        const auto it = english.find(key);
        if (it == english.end()) {
            Report(issues, table.file, row.Id, field,
                   "shown without an English text (" + key + " in " + EnglishFile + ")");
            // Without an entry there is no English text to compare, and the end iterator must not
            // be read.
            continue;
        }
        // text is a pointer to member, so row.*text reads the chosen field of this row. The field
        // name and the member are passed separately and must denote the same field, or the key
        // would belong to another text.
        CheckPlaceholders(table.file, row.Id, field, row.*text, it->second, issues);
    }
}

}  // namespace

void CheckTranslations(const TableSet& set, std::vector<Records::TableIssue>& issues,
                       std::vector<Records::TableIssue>& warnings)
{
    const Engine::Strings::Table* english = Engine::Strings::TableOf(Engine::Strings::English);
    const Engine::Strings::Table* source = Engine::Strings::TableOf(Engine::Strings::Source);
    // Both pointers are dereferenced below, so both tables must be there. The message goes to
    // warnings, which leaves the exit code of RunTableCheck unaffected.
    if (!english || !source) {
        Report(warnings, EnglishFile, std::nullopt, "", "the string files are not loaded: translations not checked");
        return;
    }
    CheckShown(set.cats, "TableCat", "Name", &Records::CatTableDataItem::Name, *english, issues);
    CheckShown(set.cattery, "TableCattery", "RpDes", &Records::CatteryTableDataItem::RpDes, *english, issues);
    CheckShown(set.trans, "TableTrans", "Des", &Records::TransTableDataItem::Des, *english, issues);
    CheckShown(set.tasks, "TableTask", "Des", &Records::TaskTableDataItem::Des, *english, issues);
    CheckShown(set.wheel, "TableWheel", "Des", &Records::WheelTableDataItem::Des, *english, issues);
    CheckShown(set.wheel, "TableWheel", "Des2", &Records::WheelTableDataItem::Des2, *english, issues);
    CheckShown(set.help, "TableHelp", "Title", &Records::HelpTableDataItem::Title, *english, issues);
    CheckShown(set.help, "TableHelp", "Content", &Records::HelpTableDataItem::Content, *english, issues);
    CheckShown(set.rankNames, "TableFakeRankName", "Name", &Records::FakeRankNameTableDataItem::Name, *english, issues);
    // Goes by the source's keys, so a key found only in English is not reported. These strings
    // have no record Id: their key takes the place of the field, and AddLines leaves such findings
    // without a line.
    for (const auto& [key, text] : *source) {
        const auto it = english->find(key);
        if (it == english->end()) {
            Report(issues, EnglishFile, std::nullopt, key, "missing: the screens show the zh-Hans text");
            continue;
        }
        CheckPlaceholders(EnglishFile, std::nullopt, key, text, it->second, issues);
    }
}

}  // namespace Velkgame::Tables::TableCheck
