/*
 * Checks the table validator from both sides: the shipped tables must pass with a known set of
 * warnings, and each deliberately broken copy must yield the expected finding. Most tests copy the
 * shipped tables into a temporary folder, damage one file, run the validator and search its issues
 * or printed lines. The bulk of the cases sit in a list that drives one parameterized test, where
 * an entry holds the damage and the file, Id and field to be named. The last test replaces the
 * loaded English strings instead of the tables, and has to clear that shared state afterwards.
 */
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "Strings.h"
#include "TableFixture.h"
#include "validate/TableValidator.h"

using namespace Velkgame::Records;
using namespace Velkgame::Tables;
using nlohmann::json;
using TableTest::TempDir;

namespace {

class TableValidatorTest : public TableTest::Fixture {};

// Puts one issue on each line, so counting newlines counts issues. It also serves as the failure
// message.
std::string Lines(const std::vector<TableIssue>& issues)
{
    std::string text;
    for (const auto& issue : issues) text += issue.ToString() + "\n";
    return text;
}

TEST_F(TableValidatorTest, ShippedTablesAreCleanAndTheCheckSaysSoWithItsWarnings)
{
    std::ostringstream out;
    int code = RunTableCheck(TableTest::ShippedTables(), out);
    // Warnings alone do not make the check fail.
    EXPECT_EQ(code, 0);
    const std::string text = out.str();
    // The shipped cash lottery shows 5, 50, 1 and 100 yuan, the wheel 0.3
    // and 10 yuan, none of them winnable.
    EXPECT_NE(text.find("warning: TableWheel.json:9: Id 8: Weight: \"100元\" is shown on the cash lottery but can "
                        "never be won (weight 0)\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("warning: TableWheel.json:17: Id 16: Weight: \"10元现金\" is shown on the lucky wheel"),
              std::string::npos)
        << text;
    // Six warnings, four for the lottery and two for the wheel, plus the closing OK line make
    // seven.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 7) << text;
    // The row total is taken from the validator rather than written out, so adding rows to the
    // shipped tables does not break this test. The lower bound guards against a check that read
    // next to nothing.
    const std::size_t rows = TableValidator::Check(TableTest::ShippedTables()).rows;
    EXPECT_GT(rows, 200U);
    // Cutting from the last match to the end also proves that nothing is printed after the
    // summary.
    EXPECT_EQ(text.substr(text.rfind("tables OK")), "tables OK: 11 files, " + std::to_string(rows) + " rows\n");
}

TEST_F(TableValidatorTest, FindingsNameTheLineOfTheRecordAndARepeatedIdItsRepetition)
{
    TempDir dir;
    dir.CopyShippedTables();
    // One record a line, as the shipped tables are written.
    dir.Write("TableHelp.json",
              "[\n{\"Id\": 1, \"Title\": \"a\", \"Content\": \"b\"},\n"
              "{\"Id\": 2, \"Title\": 5, \"Content\": \"b\"},\n"
              "{\"Id\": 1, \"Title\": \"c\", \"Content\": \"d\"}\n]");
    const std::string text = Lines(TableValidator::Validate(dir.Path()));
    EXPECT_NE(text.find("TableHelp.json:3: Id 2: Title: expected a text, got number\n"), std::string::npos) << text;
    EXPECT_NE(text.find("TableHelp.json:4: Id 1: Id: duplicate Id\n"), std::string::npos) << text;
}

TEST_F(TableValidatorTest, CheckCommandPrintsOneLinePerFindingAndFails)
{
    TempDir dir;
    dir.CopyShippedTables();
    // One short table gives two kinds of finding: a wrong type in a record that exists, and a
    // required help text for which there is no record.
    dir.Write("TableHelp.json", "[{\"Id\": 1, \"Title\": 5}]");
    std::ostringstream out;
    EXPECT_EQ(RunTableCheck(dir.Path(), out), 1);
    std::string text = out.str();
    EXPECT_NE(text.find("TableHelp.json:1: Id 1: Title: expected a text, got number\n"), std::string::npos) << text;
    // With no record to point at, the finding carries the Id but no line number.
    EXPECT_NE(text.find("TableHelp.json: Id 2: Id: missing help text\n"), std::string::npos) << text;
    EXPECT_EQ(text.back(), '\n');
}

TEST_F(TableValidatorTest, EmptyFolderNamesEveryMissingFile)
{
    TempDir dir;
    std::vector<TableIssue> issues = TableValidator::Validate(dir.Path());
    // Exactly one issue per file: checks that compare tables with each other must not add findings
    // of their own when the files are absent.
    ASSERT_EQ(issues.size(), 11u) << Lines(issues);
    for (const auto& issue : issues) EXPECT_EQ(issue.Message, "file missing");
}

// One broken copy of the shipped tables and the finding it must produce.
struct BrokenCase {
    const char* name;
    // Receives a folder that already holds a full copy of the shipped tables and changes it in
    // place.
    std::function<void(const TempDir&)> breakIt;
    std::string file;
    // Empty when the finding concerns the file as a whole or something absent, so that no single
    // record can be named.
    std::optional<int> id;
    // Empty when the file could not be read as a table at all.
    std::string field;
};

// Googletest finds this by argument lookup and prints the case name; otherwise it would dump the
// bytes of the struct.
void PrintTo(const BrokenCase& broken, std::ostream* out) { *out << broken.name; }

// Turns a change to parsed JSON into a change to a file: read, alter, write back.
std::function<void(const TempDir&)> Edit(std::string file, std::function<void(json&)> change)
{
    // Captures by value because the list is built at program start and the function runs much
    // later, when the arguments are gone.
    return [file, change](const TempDir& dir) {
        json table = dir.ReadJson(file);
        change(table);
        dir.WriteJson(file, table);
    };
}

// The row of a table with that Id.
json& Row(json& table, int id)
{
    for (auto& row : table) {
        // The reference points into the table, so edits reach the document directly. It must not
        // be used after rows are added or removed.
        if (row["Id"] == id) return row;
    }
    // Throwing makes a case fail with a clear reason when the shipped tables no longer have the
    // row it wants to break.
    throw std::runtime_error("no row " + std::to_string(id));
}

// Takes out the first row with that Id and stops at once, because erasing shifts the later rows.
// An Id that is not there changes nothing, unlike in Row.
void Remove(json& table, int id)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i]["Id"] == id) {
            table.erase(i);
            return;
        }
    }
}

// Like Row, for tables whose rows are addressed by a text key, so a case does not depend on the Id
// such a row happens to have.
json& ByKey(json& table, const std::string& key)
{
    for (auto& row : table) {
        if (row["Key"] == key) return row;
    }
    throw std::runtime_error("no key " + key);
}

// Each entry changes as little as it can, so that its finding can be traced to one rule. File and
// Id say where the finding is reported, which need not be where the damage was done: removing row
// 3 of TableTrans.json is reported for Id 33 of TableCat.json. Names must stay distinct, since the
// test names are made from them.
const BrokenCase kBrokenCases[] = {
    // Shape and types.
    {"wrong type", Edit("TableCat.json", [](json& t) { Row(t, 5)["GoldPerSecend"] = "fast"; }), "TableCat.json", 5,
     "GoldPerSecend"},
    {"integer out of range", Edit("TableCattery.json", [](json& t) { Row(t, 4)["GoldPercentage"] = 3000000000LL; }),
     "TableCattery.json", 4, "GoldPercentage"},
    {"fraction for an integer", Edit("TableTask.json", [](json& t) { Row(t, 105)["CondValue"] = 2.5; }),
     "TableTask.json", 105, "CondValue"},
    {"duplicate id", Edit("TableCat.json", [](json& t) { t[5]["Id"] = 5; }), "TableCat.json", 5, "Id"},
    {"misspelt key",
     Edit("TableCat.json",
          [](json& t) {
              // Copies the value under the wrong spelling before the right key is erased, so the
              // number itself stays valid and only the name is at fault.
              Row(t, 3)["GoldPerSecond"] = Row(t, 3)["GoldPerSecend"];
              Row(t, 3).erase("GoldPerSecend");
          }),
     "TableCat.json", 3, "GoldPerSecond"},
    {"record without id", Edit("TableHelp.json", [](json& t) { t[3].erase("Id"); }), "TableHelp.json", std::nullopt,
     "Id"},
    {"not an array", [](const TempDir& d) { d.Write("TableVipGrade.json", "{}"); }, "TableVipGrade.json", std::nullopt,
     ""},
    {"not json", [](const TempDir& d) { d.Write("TableWheel.json", "[{\"Id\": 1,"); }, "TableWheel.json", std::nullopt,
     ""},
    {"missing file", [](const TempDir& d) { std::filesystem::remove(d.Path() / "TableTrans.json"); }, "TableTrans.json",
     std::nullopt, ""},
    // Cats.
    {"unlock award missing", Edit("TableCat.json", [](json& t) { Row(t, 7)["UpgradeRewardId"] = 999; }),
     "TableCat.json", 7, "UpgradeRewardId"},
    {"merge into no level", Edit("TableCat.json", [](json& t) { Row(t, 10)["MergeId"] = 40; }), "TableCat.json", 10,
     "MergeId"},
    {"empty buy range",
     Edit("TableCat.json", [](json& t) { Row(t, 12)["BuyLevelMin"] = Row(t, 12)["BuyLevelMax"].get<int>() + 1; }),
     "TableCat.json", 12, "BuyLevelMin"},
    {"buy range offers a special cat", Edit("TableCat.json", [](json& t) { Row(t, 30)["BuyLevelMax"] = 31; }),
     "TableCat.json", 30, "BuyLevelMax"},
    {"buy range above the level", Edit("TableCat.json", [](json& t) { Row(t, 6)["BuyLevelMax"] = 7; }), "TableCat.json",
     6, "BuyLevelMax"},
    {"second wild cat", Edit("TableCat.json", [](json& t) { Row(t, 33)["CatType"] = 3; }), "TableCat.json", 33,
     "CatType"},
    {"no wild cat", Edit("TableCat.json", [](json& t) { Remove(t, 34); }), "TableCat.json", std::nullopt, "CatType"},
    {"wild cat on a merge level", Edit("TableCat.json", [](json& t) { Row(t, 34)["Lv"] = 12; }), "TableCat.json", 34,
     "Lv"},
    {"price not rising",
     Edit("TableCat.json", [](json& t) { Row(t, 8)["BuyFisrtPrice"] = Row(t, 7)["BuyFisrtPrice"]; }), "TableCat.json",
     8, "BuyFisrtPrice"},
    {"production not rising", Edit("TableCat.json", [](json& t) { Row(t, 20)["GoldPerSecend"] = 1; }), "TableCat.json",
     20, "GoldPerSecend"},
    {"selling pays more than buying", Edit("TableCat.json", [](json& t) { Row(t, 2)["SellPrice"] = 1000; }),
     "TableCat.json", 2, "SellPrice"},
    {"trans row for a normal cat", Edit("TableTrans.json", [](json& t) { Row(t, 1)["Index"] = 5; }), "TableTrans.json",
     1, "Index"},
    {"trans row for no cat", Edit("TableTrans.json", [](json& t) { Row(t, 2)["Index"] = 99; }), "TableTrans.json", 2,
     "Index"},
    {"special cat without trans row", Edit("TableTrans.json", [](json& t) { Remove(t, 3); }), "TableCat.json", 33,
     "Id"},
    // Cattery and VIP levels.
    {"cattery condition not rising", Edit("TableCattery.json", [](json& t) { Row(t, 5)["Condition"] = 10; }),
     "TableCattery.json", 5, "Condition"},
    {"cattery level gap", Edit("TableCattery.json", [](json& t) { Remove(t, 7); }), "TableCattery.json", 8, "Id"},
    {"vip without top row", Edit("TableVipGrade.json", [](json& t) { Row(t, 10)["Exp"] = 5000; }), "TableVipGrade.json",
     10, "Exp"},
    {"vip top row in the middle", Edit("TableVipGrade.json", [](json& t) { Row(t, 5)["Exp"] = 0; }),
     "TableVipGrade.json", 5, "Exp"},
    // Awards, wheel, globals.
    {"award key with a reader missing", Edit("TableAward.json", [](json& t) { ByKey(t, "sky_rp")["Key"] = "sky"; }),
     "TableAward.json", std::nullopt, "Key"},
    {"award key repeated", Edit("TableAward.json", [](json& t) { Row(t, 7)["Key"] = "new_bee"; }), "TableAward.json", 7,
     "Key"},
    {"award bounds reversed", Edit("TableAward.json", [](json& t) { Row(t, 3)["AwardMax"] = 10; }), "TableAward.json",
     3, "AwardMax"},
    {"counted packet with no grants", Edit("TableAward.json", [](json& t) { ByKey(t, "receive_rp")["NumLimit"] = 0; }),
     "TableAward.json", 3, "NumLimit"},
    {"wheel award row missing", Edit("TableWheel.json", [](json& t) { Row(t, 9)["AwardValue"] = 999; }),
     "TableWheel.json", 9, "AwardValue"},
    {"lottery rows out of place", Edit("TableWheel.json", [](json& t) { std::swap(t[0], t[1]); }), "TableWheel.json", 2,
     "Id"},
    {"wheel rows out of place", Edit("TableWheel.json", [](json& t) { Row(t, 12)["Id"] = 21; }), "TableWheel.json", 21,
     "Id"},
    {"seven lottery rows", Edit("TableWheel.json", [](json& t) { Remove(t, 8); }), "TableWheel.json", std::nullopt,
     "LotteryType"},
    {"ninth wheel row",
     Edit("TableWheel.json",
          [](json& t) {
              // A copy, not a reference: appending to the array can move its elements.
              json row = Row(t, 16);
              // A fresh Id keeps the duplicate Id rule out of the way, so the finding is about the
              // number of wheel rows.
              row["Id"] = 17;
              t.push_back(row);
          }),
     "TableWheel.json", 17, "LotteryType"},
    {"ninth lottery row that can be drawn",
     Edit("TableWheel.json",
          [](json& t) {
              // Copied for the same reason as in the wheel case. Here the extra row is reported
              // under Weight and not under LotteryType.
              json row = Row(t, 1);
              row["Id"] = 30;
              t.push_back(row);
          }),
     "TableWheel.json", 30, "Weight"},
    {"lottery award row missing", Edit("TableWheel.json", [](json& t) { Row(t, 3)["AwardValue"] = 999; }),
     "TableWheel.json", 3, "AwardValue"},
    {"wheel row of award type 2", Edit("TableWheel.json", [](json& t) { Row(t, 10)["AwardType"] = 2; }),
     "TableWheel.json", 10, "AwardType"},
    {"lottery row of award type 2", Edit("TableWheel.json", [](json& t) { Row(t, 6)["AwardType"] = 2; }),
     "TableWheel.json", 6, "AwardType"},
    {"global key missing", Edit("TableGlobal.json", [](json& t) { ByKey(t, "fish_init_num")["Key"] = "fish"; }),
     "TableGlobal.json", std::nullopt, "Key"},
    {"global integer with a fraction",
     Edit("TableGlobal.json", [](json& t) { ByKey(t, "cat_mouse_num_daily")["Value"] = "2.5"; }), "TableGlobal.json",
     10, "Value"},
    {"global divisor zero",
     Edit("TableGlobal.json", [](json& t) { ByKey(t, "cash_lottery_cat_merge_num")["Value"] = "0"; }),
     "TableGlobal.json", 27, "Value"},
    // Tasks.
    {"pre-task missing", Edit("TableTask.json", [](json& t) { Row(t, 202)["PreId"] = 999; }), "TableTask.json", 202,
     "PreId"},
    {"pre-task loop", Edit("TableTask.json", [](json& t) { Row(t, 201)["PreId"] = 203; }), "TableTask.json", 201,
     "PreId"},
    {"pre-task of another condition", Edit("TableTask.json", [](json& t) { Row(t, 212)["PreId"] = 201; }),
     "TableTask.json", 212, "PreId"},
    {"second follow-up never starts", Edit("TableTask.json", [](json& t) { Row(t, 203)["PreId"] = 201; }),
     "TableTask.json", 203, "PreId"},
    {"unknown condition", Edit("TableTask.json", [](json& t) { Row(t, 104)["CondType"] = 4242; }), "TableTask.json",
     104, "CondType"},
    {"daily task on an achievement counter", Edit("TableTask.json", [](json& t) { Row(t, 104)["CondType"] = 2001; }),
     "TableTask.json", 104, "CondType"},
    // Withdraw gears.
    {"six sign days", Edit("TableWithdraw.json", [](json& t) { Remove(t, 507); }), "TableWithdraw.json", std::nullopt,
     "CashOutType"},
    {"money gear skipped", Edit("TableWithdraw.json", [](json& t) { Row(t, 205)["Gear"] = 5; }), "TableWithdraw.json",
     205, "Gear"},
    {"node out of order", Edit("TableWithdraw.json", [](json& t) { Row(t, 103)["CashOutTypeNode"] = 7; }),
     "TableWithdraw.json", 103, "CashOutTypeNode"},
    {"fewer special gears than the vip allows", Edit("TableWithdraw.json", [](json& t) { Remove(t, 105); }),
     "TableWithdraw.json", std::nullopt, "CashOutType"},
    {"not withdrawable type", Edit("TableWithdraw.json", [](json& t) { Row(t, 601)["CashOutType"] = 3; }),
     "TableWithdraw.json", 601, "CashOutType"},
    {"sign days out of Id order", Edit("TableWithdraw.json", [](json& t) { Row(t, 503)["Id"] = 599; }),
     "TableWithdraw.json", 504, "Id"},
    {"a track without gears",
     Edit("TableWithdraw.json",
          [](json& t) {
              // Removes all five gears of the track. No record of it is left to name, so the
              // expected finding has no Id.
              for (int id = 601; id <= 605; ++id) Remove(t, id);
          }),
     "TableWithdraw.json", std::nullopt, "CashOutType"},
    // Texts.
    {"rank range of one element",
     Edit("TableFakeRankName.json", [](json& t) { Row(t, 3)["Money"] = json::array({5}); }), "TableFakeRankName.json",
     3, "Money"},
    {"help text missing", Edit("TableHelp.json", [](json& t) { Remove(t, 4); }), "TableHelp.json", 4, "Id"},
};

// Joins the common fixture with the parameter interface that TEST_P needs.
class BrokenTablesTest : public TableTest::Fixture, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenTablesTest, FindingNamesFileRecordAndField)
{
    const BrokenCase& broken = GetParam();
    TempDir dir;
    // The copy has to come first, or it would put the intact file back over the broken one.
    dir.CopyShippedTables();
    broken.breakIt(dir);
    std::vector<TableIssue> issues = TableValidator::Validate(dir.Path());
    // One matching issue is enough: a single change may break several rules, and the others are
    // allowed.
    bool found = false;
    for (const auto& issue : issues) {
        // All three parts must agree. An expected empty Id matches only an issue without an Id,
        // not one that names some record.
        found = found || (issue.File == broken.file && issue.Id == broken.id && issue.Field == broken.field);
    }
    // Prints a dash for an empty Id and lists every issue found, so a mismatch can be read from
    // the log.
    EXPECT_TRUE(found) << "expected a finding for " << broken.file << " Id "
                       << (broken.id ? std::to_string(*broken.id) : "-") << " " << broken.field << "; got:\n"
                       << Lines(issues);
}

// Googletest accepts only letters, digits and underscores here, so "pre-task loop" becomes
// "pre_task_loop". Two names that differ only in punctuation would collide.
INSTANTIATE_TEST_SUITE_P(Cases, BrokenTablesTest, ::testing::ValuesIn(kBrokenCases), [](const auto& param) {
    std::string name = param.param.name;
    for (char& c : name) {
        // The cast is needed because isalnum is undefined for negative char values.
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    }
    return name;
});

}  // namespace

// The English string file held against what the tables show: a shown row
// without English and a translation that lost its placeholders are named.
TEST_F(TableValidatorTest, ShownRowsWithoutEnglishAndPlaceholderMismatchesAreFindings)
{
    // Starts from the shipped English file, so the three edits below are the only differences the
    // validator can report.
    std::ifstream in(std::string(CATMERGE_RESOURCES_DIR) + "/Strings/en.json");
    json english = json::parse(in);
    // Takes away the translation of a text that is shown, the description of task 104.
    english.erase("TableTask.104.Des");
    english["TableHelp.1.Content"] = "1. Merge <b>cats</b>";  // a tag the source row does not have
    // Leaves {0} as the only placeholder, which no longer agrees with the source text.
    english["lottery.merge_left"] = "Merge {0} more times for a draw";
    // Order matters: the shipped strings go in first and the edited English is loaded over them.
    // It has to replace the shipped English as a whole, or the erased key would still be found.
    Engine::Strings::Clear();
    Engine::Strings::LoadShipped();
    // A result that tests false means the text was accepted.
    ASSERT_FALSE(Engine::Strings::Load("en", "en.json", english.dump()));
    // Takes the findings only; the weight warnings of the shipped tables are kept apart and would
    // otherwise raise the count below.
    const std::string text = Lines(TableValidator::Check(TableTest::ShippedTables()).findings);
    // Done before the expectations, as the text is already collected and the altered strings must
    // not reach later tests.
    Engine::Strings::Clear();
    EXPECT_NE(text.find("TableTask.json:5: Id 104: Des: shown without an English text (TableTask.104.Des in "
                        "Strings/en.json)\n"),
              std::string::npos)
        << text;
    // The tags are listed as a set from each side; the source row has none, hence "none".
    EXPECT_NE(text.find("Id 1: Content: the English text's placeholders (</b> <b>) differ from the source's (none)"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Strings/en.json: lottery.merge_left: the English text's placeholders ({0}) differ"),
              std::string::npos)
        << text;
    // One finding for each of the three edits and nothing else.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3) << text;
}
