/*
 * Checks how the text values of TableGlobal become typed parameters and which rows make them
 * unusable. GlobalParamManager::Instance() needs the table, so each test that calls it first
 * settles where the rows come from: the shipped folder, an empty folder, or the cache filled by
 * CacheWith. The value cases go through CacheWith one at a time and compare the first issue of the
 * TableError. The repeated key is tested on Check directly, with a list of rows built by hand.
 */
#include <string>

#include "GlobalParamManager.h"
#include "NumberText.h"
#include "TableFixture.h"
#include "tablestore/TableManager.h"

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Tables;
using nlohmann::json;
using TableTest::TempDir;

namespace {

class GlobalParamManagerTest : public TableTest::Fixture {
protected:
    // The shipped global rows with one value replaced (null: the key removed).
    static void CacheWith(const std::string& key, const json& value)
    {
        // The folder only serves to read the shipped file and is removed when the call ends; the
        // rows live on in the cache.
        TempDir dir;
        dir.CopyShippedTables();
        std::vector<GlobalTableDataItem> rows;
        for (const auto& row : dir.ReadJson("TableGlobal.json")) {
            GlobalTableDataItem item;
            item.Id = row["Id"];
            item.Key = row["Key"];
            item.Value = row["Value"].get<std::string>();
            if (item.Key == key) {
                // Leaves the whole row out, which is a different case from a row without a text.
                if (value.is_null()) continue;
                // A value that is neither null nor a string keeps the row but gives it no text.
                // GlobalValueTest passes an empty object to get this.
                item.Value = value.is_string() ? std::optional<std::string>(value.get<std::string>()) : std::nullopt;
            }
            rows.push_back(item);
        }
        TableManager::CacheTable(std::move(rows));
    }
};

TEST_F(GlobalParamManagerTest, ShippedTableParsesEveryParameter)
{
    const GlobalParamManager& params = GlobalParamManager::Instance();
    // These numbers are the shipped ones, so a change to them in TableGlobal.json has to be
    // repeated here.
    EXPECT_EQ(params.Cattery_Slot_Num(), 12);
    EXPECT_FLOAT_EQ(params.Cat_Output_Interval_Sec(), 5.0f);
    EXPECT_FLOAT_EQ(params.Cat_Mouse_Per_Rp(), 0.01f);
    EXPECT_FLOAT_EQ(params.Cat_Mouse_Num_Daily(), 3000.0f);
    EXPECT_FLOAT_EQ(params.Wild_Reward_Rate(), 2.5f);
    EXPECT_EQ(params.Rmb_Redpoint_Exchange_Rate(), 10000);
    EXPECT_EQ(params.Offline_Time_Max_Sec(), 7200);
    EXPECT_EQ(params.Fish_Init_Num(), 300);
    EXPECT_EQ(GlobalParamManager::Keys().size(), 29u);
    EXPECT_EQ(&GlobalParamManager::Instance(), &params);
}

TEST_F(GlobalParamManagerTest, CachedTableIsNotLoadedAgain)
{
    // The shipped value is 12, so a 9 can only come from the cached row. The blanks around it are
    // accepted by the parser.
    CacheWith("cattery_slot_num", " 9 ");
    TempDir empty;
    Engine::Resources::SetRoot(empty.Path());  // a second load would find nothing
    EXPECT_EQ(GlobalParamManager::Instance().Cattery_Slot_Num(), 9);
}

TEST_F(GlobalParamManagerTest, MissingTableIsFatal)
{
    TempDir empty;
    // This test caches no rows, so Instance() has to look in the empty folder.
    Engine::Resources::SetRoot(empty.Path());
    try {
        GlobalParamManager::Instance();
        FAIL() << "no TableError";
    } catch (const TableError& error) {
        EXPECT_STREQ(error.what(), "TableDatas/TableGlobal: table not found");
    }
}

// One parameter, the value put in its place and the full text of the first issue this has to
// raise.
struct ValueCase {
    const char* key;
    json value;         // a text, JSON null for a null text, or a discarded value for a removed key
    std::string error;  // empty: accepted
};

class GlobalValueTest : public GlobalParamManagerTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(GlobalValueTest, ParsesOrStopsWithTheRecord)
{
    const ValueCase& c = GetParam();
    // CacheWith reads null as "remove the row", so the two special values are shifted: a discarded
    // value becomes null, and a null becomes an object, which CacheWith turns into a row without a
    // text. Texts pass unchanged.
    CacheWith(c.key, c.value.is_discarded() ? json() : (c.value.is_null() ? json::object() : c.value));
    if (c.error.empty()) {
        EXPECT_NO_THROW(GlobalParamManager::Instance());
        return;
    }
    for (int attempt = 0; attempt < 2; ++attempt) {  // unusable: every use fails again
        try {
            GlobalParamManager::Instance();
            ADD_FAILURE() << "no TableError";
        } catch (const TableError& error) {
            // Only the first issue is compared, so a value may raise others behind it.
            EXPECT_EQ(error.Issues().front().ToString(), c.error);
        }
    }
}

// Blanks around a number, a plus sign and an exponent are accepted; trailing letters, a decimal
// comma and "nan" are not. 2147483648 is one above the largest 32-bit integer. A null text reads
// as 0, which wild_num allows, while cat_output_interval_sec refuses it with the same message as
// "0". cat_mouse_num_daily takes whole numbers only, though the shipped value is compared as a
// float above. The 60 for offline_time_max_sec is a valid number and fails only against the
// shipped offline_time_min_sec.
INSTANTIATE_TEST_SUITE_P(
    Cases, GlobalValueTest,
    ::testing::Values(
        ValueCase{"cat_mouse_num_daily", "2.5",
                  "TableDatas/TableGlobal: Id 10: Value: cat_mouse_num_daily: \"2.5\" is not an integer"},
        ValueCase{"cat_mouse_num_daily", "40", ""}, ValueCase{"wild_num", "  3\t", ""}, ValueCase{"wild_num", "+3", ""},
        ValueCase{"wild_num", "3x", "TableDatas/TableGlobal: Id 18: Value: wild_num: \"3x\" is not an integer"},
        ValueCase{"wild_num", "", "TableDatas/TableGlobal: Id 18: Value: wild_num: \"\" is not an integer"},
        ValueCase{"wild_num", "2147483648",
                  "TableDatas/TableGlobal: Id 18: Value: wild_num: \"2147483648\" is not an integer"},
        ValueCase{"wild_num", nullptr, ""},  // a null text reads as 0
        ValueCase{"wild_reward_rate", " 1.25e1 ", ""},
        ValueCase{"wild_reward_rate", "1,5",
                  "TableDatas/TableGlobal: Id 20: Value: wild_reward_rate: \"1,5\" is not a decimal number"},
        ValueCase{"wild_reward_rate", "nan",
                  "TableDatas/TableGlobal: Id 20: Value: wild_reward_rate: \"nan\" is not a decimal number"},
        ValueCase{"cat_output_interval_sec", "0",
                  "TableDatas/TableGlobal: Id 11: Value: cat_output_interval_sec: must be above 0"},
        ValueCase{"cat_output_interval_sec", nullptr,
                  "TableDatas/TableGlobal: Id 11: Value: cat_output_interval_sec: must be above 0"},
        ValueCase{"lucky_rp_cat_merge_num", "0",
                  "TableDatas/TableGlobal: Id 28: Value: lucky_rp_cat_merge_num: must be above 0"},
        ValueCase{"automerge_count_day", "-1",
                  "TableDatas/TableGlobal: Id 15: Value: automerge_count_day: must not be negative"},
        ValueCase{"offline_time_max_sec", "60",
                  "TableDatas/TableGlobal: Id 26: Value: offline_time_max_sec is below offline_time_min_sec"},
        ValueCase{"fish_init_num", json(json::value_t::discarded),
                  "TableDatas/TableGlobal: Key: missing parameter \"fish_init_num\""}));

TEST_F(GlobalParamManagerTest, RepeatedKeyIsFatal)
{
    // Built by hand because CacheWith can replace or remove a row but not add a second one with
    // the same key.
    std::vector<std::shared_ptr<const GlobalTableDataItem>> rows;
    TempDir dir;
    dir.CopyShippedTables();
    int id = 0;
    for (const auto& row : dir.ReadJson("TableGlobal.json")) {
        GlobalTableDataItem item;
        // After the loop `id` holds the Id of the last row. The added row takes the next one: 29 +
        // 1 gives the Id 30 in the message below.
        item.Id = id = row["Id"];
        item.Key = row["Key"];
        item.Value = row["Value"].get<std::string>();
        rows.push_back(std::make_shared<GlobalTableDataItem>(item));
    }
    GlobalTableDataItem again;
    again.Id = id + 1;
    again.Key = "wild_num";
    again.Value = "1";
    rows.push_back(std::make_shared<GlobalTableDataItem>(again));
    // The second argument is the source name that opens the issue text. The issue names the later
    // row, Id 30, and not the first row with this key, Id 18.
    std::vector<TableIssue> issues = GlobalParamManager::Check(rows, "TableGlobal.json");
    ASSERT_EQ(issues.size(), 1u);
    EXPECT_EQ(issues[0].ToString(), "TableGlobal.json: Id 30: Key: key \"wild_num\" repeats");
}

}  // namespace
