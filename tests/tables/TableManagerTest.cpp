/*
 * Runs the table store and the asset bundle store against real files in temporary folders,
 * stepping coroutines frame by frame. Most table tests follow one path: point the store at some
 * data, load by routine or synchronously, then look rows up by Id and count the captured log
 * lines. A probe record class gets its configuration from the test itself, so bundle loading can
 * be checked apart from the shipped tables. The bundle tests use the address string as the key
 * throughout: what was downloaded under it is fetched, remembered or unloaded under the same
 * string. Both stores are process-wide, so the order of calls within a test matters.
 */
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "AwardTableDataItem.h"
#include "CatTableDataItem.h"
#include "HelpTableDataItem.h"
#include "Log.h"
#include "ResourceReader.h"
#include "StaticState.h"
#include "TableFixture.h"
#include "TaskTableDataItem.h"
#include "WithdrawTableDataItem.h"
#include "tablestore/AssetBundleManager.h"
#include "tablestore/TableManager.h"

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using TableTest::TempDir;

namespace {

// A record class the store has no configuration for, until a test gives it one.
struct ProbeTableDataItem : TableDataItemBase {
    // The log expectations below contain this name literally, so a change here must be made there
    // too.
    static constexpr std::string_view ClassName = "Velkgame::Core::ProbeTableDataItem";
    std::string Text;
    // Pairs each JSON key with the member it fills; Id is inherited from the base.
    static constexpr auto Fields()
    {
        return std::tuple{Field("Id", &ProbeTableDataItem::Id), Field("Text", &ProbeTableDataItem::Text)};
    }
};

// Sets only the two members the cache tests look at; everything else keeps its default.
WithdrawTableDataItem Gear(int id, int type)
{
    WithdrawTableDataItem gear;
    gear.Id = id;
    gear.CashOutType = type;
    return gear;
}

class TableManagerTest : public TableTest::Fixture {
protected:
    // Counts lines, not occurrences: a line holding the text twice still adds one.
    static int CountLines(const Engine::LogCapture& log, std::string_view text)
    {
        int count = 0;
        for (const auto& line : log.Lines()) count += line.text.find(text) != std::string::npos;
        return count;
    }
};

// An exception from the awaited load surfaces inside this coroutine, so it has to be caught here.
// The string must outlive the routine, and it stays untouched when loading succeeds.
Engine::Routine LoadAllTablesCatching(std::string* error)
{
    try {
        co_await TableManager::LoadAllTables();
    } catch (const TableError& e) {
        *error = e.what();
    }
}

TEST_F(TableManagerTest, LoadAllTablesLoadsOneTableAfterTheOtherInLoginOrder)
{
    Engine::GameObject* host = Engine::GameObject::Create("host");
    Engine::RoutineHandle handle = host->StartRoutine(TableManager::LoadAllTables());
    // Each table's text arrives on a later frame, so the tables appear one
    // by one; record the order in which they become present.
    std::vector<std::string> order;
    // Called every frame, but a name is pushed only the first time its table is seen, so the
    // vector holds the order of first appearance.
    auto note = [&](bool present, const char* name) {
        if (present && std::find(order.begin(), order.end(), name) == order.end()) order.push_back(name);
    };
    // The limit of 100 frames keeps a routine that never ends from hanging the run; the check
    // after the loop then reports it as still running.
    for (int frame = 0; frame < 100 && Engine::RoutineScheduler::IsRunning(handle); ++frame) {
        Frames(1);
        note(TableManager::HasTable<TaskTableDataItem>(), "Task");
        note(TableManager::HasTable<WithdrawTableDataItem>(), "Withdraw");
        note(TableManager::HasTable<AwardTableDataItem>(), "Award");
        note(TableManager::HasTable<CatTableDataItem>(), "Cat");
        note(TableManager::HasTable<HelpTableDataItem>(), "Help");
    }
    EXPECT_FALSE(Engine::RoutineScheduler::IsRunning(handle));
    // Comparing the whole vector also catches a table that never appeared. Five of the eleven
    // tables are sampled here.
    EXPECT_EQ(order, (std::vector<std::string>{"Task", "Withdraw", "Award", "Cat", "Help"}));
    auto cat = TableManager::GetTableItem<CatTableDataItem>(1);
    ASSERT_TRUE(cat);
    EXPECT_EQ(cat->Alias, "cat01");
}

TEST_F(TableManagerTest, SecondLoadAllTablesOnlyLogsAlreadyAdded)
{
    // Eleven tables loaded one after the other need at least a frame each, hence more than 10.
    ASSERT_GT(RunRoutine(TableManager::LoadAllTables()), 10);
    auto before = TableManager::GetTableItem<CatTableDataItem>(1);
    // Created after the first load, so only the lines of the second one are counted.
    Engine::LogCapture log;
    EXPECT_EQ(RunRoutine(TableManager::LoadAllTables()), 0);  // nothing to wait for
    EXPECT_EQ(CountLines(log, "ZZ[TableManager]: table already added: Velkgame::Core::"), 11);
    // Together with the count above this shows that the eleven notices are all that was logged.
    EXPECT_EQ(log.Lines().size(), 11u);
    EXPECT_TRUE(log.Contains("ZZ[TableManager]: table already added: Velkgame::Core::HelpTableDataItem"));
    // Compares pointers, not contents: the second run must leave the very same record in place
    // rather than load an equal one.
    EXPECT_EQ(TableManager::GetTableItem<CatTableDataItem>(1), before);
}

TEST_F(TableManagerTest, LookupsBeforeAndAfterLoading)
{
    // An absent table answers an item lookup with null, but asking for its dictionary throws.
    // After loading, an unknown Id still gives null.
    EXPECT_EQ(TableManager::GetTableItem<CatTableDataItem>(1), nullptr);
    EXPECT_THROW(TableManager::GetTableDict<CatTableDataItem>(), std::logic_error);
    TableManager::LoadTableSync<CatTableDataItem>();
    EXPECT_EQ(TableManager::GetTableItem<CatTableDataItem>(123456), nullptr);
    EXPECT_NE(TableManager::GetTableItem<CatTableDataItem>(1), nullptr);
    EXPECT_EQ(TableManager::GetTableDict<CatTableDataItem>().Items().front()->Id, 1);
}

TEST_F(TableManagerTest, DictKeepsFileOrder)
{
    // The Ids are out of order on purpose: a container sorted by Id would yield 2, 5, 7 instead of
    // 7, 2, 5.
    TableManager::CacheTable<HelpTableDataItem>({{{7}, "a", ""}, {{2}, "b", ""}, {{5}, "c", ""}});
    std::vector<int> ids;
    for (const auto& row : TableManager::GetTableDict<HelpTableDataItem>()) ids.push_back(row->Id);
    EXPECT_EQ(ids, (std::vector<int>{7, 2, 5}));
}

TEST_F(TableManagerTest, CacheTableReplacesTheWholeTableAndKeptRecordsStayValid)
{
    TableManager::CacheTable<WithdrawTableDataItem>({Gear(1, 2), Gear(2, 2)});
    // Holds on to a record of the first table across the replacement.
    auto kept = TableManager::GetTableItem<WithdrawTableDataItem>(1);
    TableManager::CacheTable<WithdrawTableDataItem>({Gear(3, 5)});
    EXPECT_EQ(TableManager::GetTableItem<WithdrawTableDataItem>(1), nullptr);
    EXPECT_EQ(TableManager::GetTableItem<WithdrawTableDataItem>(2), nullptr);
    // A merge would have left three rows; a replacement leaves the single new one.
    EXPECT_EQ(TableManager::GetTableDict<WithdrawTableDataItem>().Count(), 1u);
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->CashOutType, 2);  // still readable after the replacement
}

// Lookups remember where a class's table is: a reset of the process state
// (a restart of the game) leaves none of the old tables to be found.
TEST_F(TableManagerTest, AResetOfTheProcessStateLeavesNoTableBehind)
{
    TableManager::CacheTable<HelpTableDataItem>({{{7}, "a", ""}});
    // This lookup has to come before the reset: it is what makes the store remember where the
    // table is, so that a stale memory could show up afterwards.
    ASSERT_NE(TableManager::GetTableItem<HelpTableDataItem>(7), nullptr);
    Engine::StaticState::ResetAll();
    EXPECT_EQ(TableManager::GetTableItem<HelpTableDataItem>(7), nullptr);
    EXPECT_FALSE(TableManager::HasTable<HelpTableDataItem>());
    // A new table after the reset must be found in place of the old one, so Id 7 stays unknown
    // while Id 8 is there.
    TableManager::CacheTable<HelpTableDataItem>({{{8}, "b", ""}});
    EXPECT_EQ(TableManager::GetTableItem<HelpTableDataItem>(7), nullptr);
    EXPECT_NE(TableManager::GetTableItem<HelpTableDataItem>(8), nullptr);
}

TEST_F(TableManagerTest, CacheTableWithRepeatedIdsKeepsTheOldTable)
{
    TableManager::CacheTable<WithdrawTableDataItem>({Gear(1, 2)});
    // Both gears have Id 4. The table is refused as a whole: neither row gets in, and the one
    // cached before stays.
    EXPECT_THROW(TableManager::CacheTable<WithdrawTableDataItem>({Gear(4, 1), Gear(4, 6)}), TableError);
    EXPECT_NE(TableManager::GetTableItem<WithdrawTableDataItem>(1), nullptr);
    EXPECT_EQ(TableManager::GetTableItem<WithdrawTableDataItem>(4), nullptr);
}

TEST_F(TableManagerTest, ClassWithoutConfigurationIsLoggedAndNotLoaded)
{
    Engine::LogCapture log;
    // Zero because the routine ends without waiting for a frame: with no configuration there is
    // nothing to request.
    EXPECT_EQ(RunRoutine(TableManager::LoadTable<ProbeTableDataItem>()), 0);
    TableManager::LoadTableSync<ProbeTableDataItem>();
    // One line from the routine and one from the synchronous load. The text is matched as logged,
    // with no space before the class name.
    EXPECT_EQ(CountLines(log, "ZZ[TableManager]: config not containedVelkgame::Core::ProbeTableDataItem"), 2);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_FALSE(TableManager::HasTable<ProbeTableDataItem>());
    // Asking for the configuration directly throws, whereas loading only logs.
    EXPECT_THROW(TableManager::GetTableConfig<ProbeTableDataItem>(), std::out_of_range);
}

TEST_F(TableManagerTest, MissingTableFileLeavesTheTableAbsentWithoutLog)
{
    TempDir empty;
    // The classes are configured but their files are not under this root, which is a quieter case
    // than a class with no configuration: nothing is logged.
    Engine::Resources::SetRoot(empty.Path());
    Engine::LogCapture log;
    // The routine still waits at least one frame before it learns that the file is absent.
    EXPECT_GE(RunRoutine(TableManager::LoadTable<CatTableDataItem>()), 1);
    TableManager::LoadTableSync<HelpTableDataItem>();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_FALSE(TableManager::HasTable<CatTableDataItem>());
    EXPECT_FALSE(TableManager::HasTable<HelpTableDataItem>());
}

TEST_F(TableManagerTest, BrokenTableReachesTheAwaitingRoutineAndIsNotKept)
{
    TempDir root;
    // Only the award table is replaced, so Task and Withdraw, which come before it in the login
    // order, still load normally.
    root.CopyShippedTables("TableDatas");
    root.Write("TableDatas/TableAward.json", R"([{"Id": 1, "Key": "new_bee"}, {"Id": 2, "AwardMin": "ten"}])");
    Engine::Resources::SetRoot(root.Path());
    std::string error;
    // The tables loaded before the broken one already took some frames.
    EXPECT_GT(RunRoutine(LoadAllTablesCatching(&error)), 0);
    // The message names the resource without its extension, then the record and the field. Record
    // 1 is fine, so the error has to point at Id 2.
    EXPECT_EQ(error, "TableDatas/TableAward: Id 2: AwardMin: expected a number, got string");
    EXPECT_FALSE(TableManager::HasTable<AwardTableDataItem>());
    EXPECT_FALSE(TableManager::HasTable<CatTableDataItem>());  // loading stopped there
    // The synchronous load throws straight to its caller.
    EXPECT_THROW(TableManager::LoadTableSync<AwardTableDataItem>(), TableError);
}

TEST_F(TableManagerTest, TableInABundleLoadsThroughTheBundlePath)
{
    TempDir root;
    // A bundle file here is a JSON object from asset name to text. The table is such a text, so
    // its own quotes are escaped.
    root.Write("bundles/tables.bundle", R"({"TableProbe": "[{\"Id\": 3, \"Text\": \"从包里\"}]"})");
    // Gives the probe class a configuration: asset name, bundle file name and the folder the
    // bundle is fetched from.
    TableManager::TableConfigs()[typeid(ProbeTableDataItem)] =
        TableConfigObject{"TableProbe", "tables.bundle", (root.Path() / "bundles").string()};
    EXPECT_GE(RunRoutine(TableManager::LoadTable<ProbeTableDataItem>()), 2);  // download, then the asset
    auto row = TableManager::GetTableItem<ProbeTableDataItem>(3);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->Text, "从包里");
}

TEST_F(TableManagerTest, BundleWithEmptyUrlComesFromStreamingAssets)
{
    TempDir root;
    // The row has no Text, which does not stop it from loading.
    root.Write("StreamingAssets/t.bundle", R"({"TableProbe": "[{\"Id\": 1}]"})");
    Engine::Resources::SetRoot(root.Path());
    // With an empty folder address the bundle is looked for in StreamingAssets under the resource
    // root set above.
    TableManager::TableConfigs()[typeid(ProbeTableDataItem)] = TableConfigObject{"TableProbe", "t.bundle", ""};
    TableManager::LoadTableSync<ProbeTableDataItem>();
    EXPECT_TRUE(TableManager::GetTableItem<ProbeTableDataItem>(1));
}

TEST_F(TableManagerTest, MissingBundleIsLoggedAndLeavesTheTableAbsent)
{
    TempDir root;
    TableManager::TableConfigs()[typeid(ProbeTableDataItem)] =
        TableConfigObject{"TableProbe", "none.bundle", root.Path().string()};
    Engine::LogCapture log;
    RunRoutine(TableManager::LoadTable<ProbeTableDataItem>());
    TableManager::LoadTableSync<ProbeTableDataItem>();
    // One line for each way of loading; neither throws.
    EXPECT_EQ(CountLines(log, "ZZ[TableManager]: request assetbundle  == null; tableName=TableProbe"), 2);
    EXPECT_FALSE(TableManager::HasTable<ProbeTableDataItem>());
}

class AssetBundleManagerTest : public TableTest::Fixture {};

TEST_F(AssetBundleManagerTest, DownloadReportsProgressThenCompletesOnce)
{
    TempDir root;
    root.Write("a.bundle", R"({"x": "text of x"})");
    // The full string, scheme included, is also the key for fetching the bundle afterwards.
    std::string url = "file://" + (root.Path() / "a.bundle").string();
    int progressCalls = 0;
    int completeCalls = 0;
    RunRoutine(AssetBundleManager::DownloadAssetBundle(
        url, [&] { ++completeCalls; },
        [&](float progress) {
            EXPECT_GE(progress, 0.0f);
            EXPECT_LE(progress, 1.0f);
            ++progressCalls;
        }));
    // The number of progress calls is left open, but completion must be reported exactly once.
    EXPECT_GE(progressCalls, 1);
    EXPECT_EQ(completeCalls, 1);
    auto bundle = AssetBundleManager::GetAssetBundle(url);
    ASSERT_TRUE(bundle);
    EXPECT_EQ(bundle->LoadAssetText("x"), std::optional<std::string>("text of x"));
    // An asset name the bundle does not hold gives an empty optional.
    EXPECT_FALSE(bundle->LoadAssetText("y"));
}

TEST_F(AssetBundleManagerTest, StoredAddressEndsAfterOneFrameWithoutCallbacks)
{
    TempDir root;
    root.Write("a.bundle", "{}");
    std::string url = (root.Path() / "a.bundle").string();
    // Stores the address first, so the routine below finds it known.
    AssetBundleManager::DownloadAssetBundleSync(url);
    // One counter serves both callbacks, so zero means that neither ran.
    int calls = 0;
    EXPECT_EQ(RunRoutine(AssetBundleManager::DownloadAssetBundle(
                  url, [&] { ++calls; }, [&](float) { ++calls; })),
              1);
    EXPECT_EQ(calls, 0);
}

TEST_F(AssetBundleManagerTest, FailedLoadIsRememberedUntilUnloaded)
{
    TempDir root;
    std::string url = (root.Path() / "late.bundle").string();
    RunRoutine(AssetBundleManager::DownloadAssetBundle(url));
    // The failed load leaves the address known but without a bundle.
    EXPECT_EQ(AssetBundleManager::GetAssetBundle(url), nullptr);
    // The file exists from here on, yet the remembered failure still wins until the address is
    // unloaded.
    root.Write("late.bundle", R"({"x": "1"})");
    AssetBundleManager::DownloadAssetBundleSync(url);  // the address is known: no second try
    EXPECT_EQ(AssetBundleManager::GetAssetBundle(url), nullptr);
    AssetBundleManager::Unload(url, true);
    AssetBundleManager::DownloadAssetBundleSync(url);
    EXPECT_NE(AssetBundleManager::GetAssetBundle(url), nullptr);
}

// A reader with no files behind it, as an APK's assets are to the game:
// what it holds is all a bundle address can reach.
class PackagedReader final : public Engine::ResourceReader {
public:
    explicit PackagedReader(std::map<std::string, std::string, std::less<>> resources)
        : _resources(std::move(resources))
    {
    }
    std::optional<std::string> Read(std::string_view name) const override
    {
        auto found = _resources.find(name);
        // No value means the name is unknown, which differs from a resource with empty text.
        if (found == _resources.end()) return std::nullopt;
        return found->second;
    }
    bool Exists(std::string_view name) const override { return _resources.contains(name); }

private:
    // The transparent comparator lets find and contains take a string_view; with the default one
    // those calls would not compile.
    std::map<std::string, std::string, std::less<>> _resources;
};

TEST_F(AssetBundleManagerTest, EveryAddressIsReadThroughTheInstalledReader)
{
    Engine::Resources::SetReader(std::make_shared<PackagedReader>(std::map<std::string, std::string, std::less<>>{
        {"StreamingAssets/built-in.bundle", R"({"x": "built in"})"},
        {"Bundles/sync.bundle", R"({"x": "sync"})"},
        {"Bundles/download.bundle", R"({"x": "download"})"},
    }));
    AssetBundleManager::DownloadAssetBundleSync("StreamingAssets/built-in.bundle");
    AssetBundleManager::DownloadAssetBundleSync("Bundles/sync.bundle");
    // Covers the routine as well as the synchronous path used above.
    RunRoutine(AssetBundleManager::DownloadAssetBundle("file://Bundles/download.bundle"));

    // Pairs each address, exactly as it was downloaded, with the text expected under asset x.
    struct Case {
        const char* url;
        const char* text;
    };
    const Case cases[] = {
        {"StreamingAssets/built-in.bundle", "built in"},
        {"Bundles/sync.bundle", "sync"},
        {"file://Bundles/download.bundle", "download"},
    };
    for (const Case& c : cases) {
        auto bundle = AssetBundleManager::GetAssetBundle(c.url);
        ASSERT_TRUE(bundle) << c.url;
        EXPECT_EQ(bundle->LoadAssetText("x"), std::optional<std::string>(c.text)) << c.url;
    }
}

}  // namespace
