/*
 * Checks how JSON text becomes table records and how faults in it are reported. ParseTableRecords
 * returns the records and puts its issues into a list of the caller, so the tests look at both;
 * ParseTableOrThrow carries them in one TableError instead. An issue names the source, then the
 * record, then the field where there is one, and last the reason. All input is literal text, so no
 * table folder or fixture is needed.
 */
#include <string>

#include "CatTableDataItem.h"
#include "FakeRankNameTableDataItem.h"
#include "GlobalTableDataItem.h"
#include "TableFixture.h"
#include "json/RecordReader.h"

using namespace Velkgame::Records;

namespace {

TEST(RecordReaderTest, KeysMapLetterForLetterAndMissingKeysKeepDefaults)
{
    std::vector<TableIssue> issues;
    auto cats = ParseTableRecords<CatTableDataItem>(
        R"([{"Id": 4, "Lv": 2, "GoldPerSecend": 2.5, "BuyFisrtPrice": 1e20, "Name": "橘猫", "Alias": "cat02",
             "GoldPerSecond": 99, "Extra": {"nested": true}}])",
        "TableCat.json", issues);
    // Keys such as GoldPerSecond and the nested Extra raise no issue, so a table may carry more
    // than the record reads.
    EXPECT_TRUE(issues.empty());
    ASSERT_EQ(cats.size(), 1u);
    EXPECT_EQ(cats[0].Id, 4);
    EXPECT_EQ(cats[0].Lv, 2);
    EXPECT_DOUBLE_EQ(cats[0].GoldPerSecend, 2.5);  // the misspelt game key, not the English one
    EXPECT_DOUBLE_EQ(cats[0].BuyFisrtPrice, 1e20);
    EXPECT_EQ(cats[0].Name, "橘猫");
    // MergeId and Icon do not occur in the text: a missing key leaves the default and is no issue.
    EXPECT_EQ(cats[0].MergeId, 0);
    EXPECT_EQ(cats[0].Icon, "");
}

TEST(RecordReaderTest, NullTextsAndListsKeepDefaultsButNullNumbersAreRefused)
{
    std::vector<TableIssue> issues;
    auto names = ParseTableRecords<FakeRankNameTableDataItem>(
        R"([{"Id": 1, "Name": null, "Money": null, "Level": [3, 9]},
            {"Id": 2, "Name": "x", "Money": [1.5, 2], "Level": null}])",
        "TableFakeRankName.json", issues);
    EXPECT_TRUE(issues.empty());
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0].Name, "");
    EXPECT_TRUE(names[0].Money.empty());
    EXPECT_EQ(names[0].Level, (std::vector<int>{3, 9}));
    EXPECT_EQ(names[1].Money, (std::vector<float>{1.5f, 2.0f}));

    // Uses the same list again, which works because it was found empty above: the one issue
    // expected then comes from the null Lv.
    ParseTableRecords<CatTableDataItem>(R"([{"Id": 1, "Lv": null}])", "TableCat.json", issues);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].ToString(), "TableCat.json: Id 1: Lv: expected an integer, got null");
}

TEST(RecordReaderTest, GlobalValueTellsNullFromEmpty)
{
    std::vector<TableIssue> issues;
    auto rows =
        ParseTableRecords<GlobalTableDataItem>(R"([{"Id": 1, "Value": null}, {"Id": 2, "Value": ""}, {"Id": 3}])",
                                               "TableGlobal.json", issues);
    // A null and a missing key both leave no value, while "" is kept as a text. GlobalParamManager
    // depends on the difference: for wild_num a null reads as 0 and "" is an error.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_FALSE(rows[0].Value.has_value());
    EXPECT_EQ(rows[1].Value, std::optional<std::string>(""));
    EXPECT_FALSE(rows[2].Value.has_value());
}

// A table text with a fault and the beginning of the first issue it has to raise.
struct BadText {
    const char* text;
    std::string expected;
};

class RecordReaderIssueTest : public ::testing::TestWithParam<BadText> {};

TEST_P(RecordReaderIssueTest, NamesFileRecordAndField)
{
    std::vector<TableIssue> issues;
    ParseTableRecords<CatTableDataItem>(GetParam().text, "TableCat.json", issues);
    ASSERT_FALSE(issues.empty());
    // Only the beginning is compared, so an issue may go on with more detail, and the whole issue
    // is printed on failure. An issue shorter than `expected` is no problem for substr, which then
    // answers all of it, and the comparison fails.
    EXPECT_EQ(issues[0].ToString().substr(0, GetParam().expected.size()), GetParam().expected) << issues[0].ToString();
}

// A number with a fraction is refused and not cut to 2, and 2147483648 is one above the 32-bit
// range. A record is named by its Id if that is usable, otherwise by its position from 0: the Id
// "3" is a text, so that record is "record 0", and the 5 in second place is "record 1".
// 998e4999993 follows the JSON grammar but is far beyond a double, and it has to end as an issue
// like any broken text.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordReaderIssueTest,
    ::testing::Values(
        BadText{R"([{"Id": 3, "Lv": "2"}])", "TableCat.json: Id 3: Lv: expected an integer, got string"},
        BadText{R"([{"Id": 3, "Lv": 2.5}])", "TableCat.json: Id 3: Lv: expected an integer, got number"},
        BadText{R"([{"Id": 3, "Lv": 2147483648}])", "TableCat.json: Id 3: Lv: integer out of the 32-bit range"},
        BadText{R"([{"Id": 3, "GoldPerSecend": true}])", "TableCat.json: Id 3: GoldPerSecend: expected a number"},
        BadText{R"([{"Id": 3, "Name": 7}])", "TableCat.json: Id 3: Name: expected a text"},
        BadText{R"([{"Id": "3"}])", "TableCat.json: record 0: Id: expected an integer"},
        BadText{R"([{"Id": 1}, {"Id": 1}])", "TableCat.json: Id 1: Id: duplicate Id"},
        BadText{R"([{"Id": 1}, 5])", "TableCat.json: record 1: expected an object"},
        BadText{R"({"Id": 1})", "TableCat.json: expected an array of records, got object"},
        BadText{"", "TableCat.json: not valid JSON"}, BadText{R"([{"Id": 1},])", "TableCat.json: not valid JSON"},
        // Found by the table fuzzer: took the checker down.
        BadText{R"([{"Id": 1, "Lv": 998e4999993}])", "TableCat.json: not valid JSON"}));

TEST(RecordReaderTest, ListElementOfWrongTypeNamesTheElement)
{
    std::vector<TableIssue> issues;
    // Elements count from 0, so "x" in second place is element 1. The 1 before it is fine and
    // raises nothing.
    ParseTableRecords<FakeRankNameTableDataItem>(R"([{"Id": 9, "Level": [1, "x"]}])", "TableFakeRankName.json", issues);
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].ToString(), "TableFakeRankName.json: Id 9: Level: element 1: expected an integer, got string");
}

TEST(RecordReaderTest, ParseOrThrowCarriesEveryIssue)
{
    try {
        // Each record has one fault. Reading has to go on after the first to find the second, and
        // what() joins the two with a line end. The source name is used as given, here without an
        // ending.
        ParseTableOrThrow<CatTableDataItem>(R"([{"Id": 1, "Lv": "a"}, {"Id": 2, "CatType": "b"}])",
                                            "TableDatas/TableCat");
        FAIL() << "no TableError";
    } catch (const TableError& error) {
        ASSERT_EQ(error.Issues().size(), 2u);
        EXPECT_STREQ(error.what(),
                     "TableDatas/TableCat: Id 1: Lv: expected an integer, got string\n"
                     "TableDatas/TableCat: Id 2: CatType: expected an integer, got string");
    }
}

}  // namespace
