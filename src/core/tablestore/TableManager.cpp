/*
 * Loads table texts and keeps the parsed tables in one store, keyed by record class. A load first
 * asks for the class's configuration and stops if there is none or the table is already stored. It
 * then fetches the text from a built-in resource or a bundle and hands it to the class's cache
 * function, which parses it and ends in StoreTable. A change counter moves with each stored table
 * and with a reset of the store, which tells the per-class pointers kept by the header's templates
 * to look again.
 */
#include "tablestore/TableManager.h"

#include <cstdint>

#include "AwardTableDataItem.h"
#include "CatTableDataItem.h"
#include "CatteryTableDataItem.h"
#include "FakeRankNameTableDataItem.h"
#include "GlobalTableDataItem.h"
#include "HelpTableDataItem.h"
#include "Resources.h"
#include "StaticState.h"
#include "TaskTableDataItem.h"
#include "TransTableDataItem.h"
#include "VipGradeTableDataItem.h"
#include "WheelTableDataItem.h"
#include "WithdrawTableDataItem.h"
#include "tablestore/AssetBundleManager.h"

namespace Velkgame::Core {
namespace {

std::unordered_map<std::type_index, TableConfigObject> DefaultConfigs()
{
    // The empty bundle name is what marks a table as a built-in resource for the loaders below.
    auto builtIn = [](std::string name) { return TableConfigObject{std::move(name), "", "TableDatas"}; };
    return {
        {typeid(Records::TaskTableDataItem), builtIn("TableTask")},
        {typeid(Records::FakeRankNameTableDataItem), builtIn("TableFakeRankName")},
        {typeid(Records::WithdrawTableDataItem), builtIn("TableWithdraw")},
        {typeid(Records::VipGradeTableDataItem), builtIn("TableVipGrade")},
        {typeid(Records::WheelTableDataItem), builtIn("TableWheel")},
        {typeid(Records::GlobalTableDataItem), builtIn("TableGlobal")},
        {typeid(Records::AwardTableDataItem), builtIn("TableAward")},
        {typeid(Records::CatTableDataItem), builtIn("TableCat")},
        {typeid(Records::TransTableDataItem), builtIn("TableTrans")},
        {typeid(Records::CatteryTableDataItem), builtIn("TableCattery")},
        {typeid(Records::HelpTableDataItem), builtIn("TableHelp")},
    };
}

struct Store {
    std::unordered_map<std::type_index, TableConfigObject> configs = DefaultConfigs();
    std::unordered_map<std::type_index, std::shared_ptr<TableDictBase>> dataDict;  // s_dataDict
};

// Starts above 0, which no lookup has seen.
std::uint64_t g_tablesChanged = 1;

// The reset callback puts a fresh Store in place, which drops the tables and brings back the
// default configurations. It must also move the counter: TableOf keeps raw pointers into the old
// tables and would go on using them after they are freed.
Store& State()
{
    static Store s_store;
    static const bool registered = [] {
        Engine::StaticState::Register([] {
            s_store = Store{};
            ++g_tablesChanged;
        });
        return true;
    }();
    (void)registered;
    return s_store;
}

// An empty folder adds no slash, so the name stays relative instead of becoming an absolute path.
std::string JoinPath(const std::string& folder, const std::string& name)
{
    return folder.empty() ? name : folder + "/" + name;
}

// This address is also the bundle's key in AssetBundleManager. With an empty Url and the bundle
// name "tables.bundle" it is "StreamingAssets/tables.bundle".
std::string BundleAddress(const TableConfigObject& config)
{
    std::string folder = config.Url.empty() ? AssetBundleManager::StreamingAssetsPath().string() : config.Url;
    return JoinPath(folder, config.BundleName);
}

void LogMissingBundle(const TableConfigObject& config)
{
    ZLog::E(TableManager::TAG, "request assetbundle  == null; tableName=" + config.TableName);
}

}  // namespace

// Each load finishes before the next begins, so a TableError from one table leaves the later ones
// unloaded. Tables already stored are skipped.
Engine::Routine TableManager::LoadAllTables()
{
    co_await LoadTable<Records::TaskTableDataItem>();
    co_await LoadTable<Records::FakeRankNameTableDataItem>();
    co_await LoadTable<Records::WithdrawTableDataItem>();
    co_await LoadTable<Records::VipGradeTableDataItem>();
    co_await LoadTable<Records::WheelTableDataItem>();
    co_await LoadTable<Records::GlobalTableDataItem>();
    co_await LoadTable<Records::AwardTableDataItem>();
    co_await LoadTable<Records::CatTableDataItem>();
    co_await LoadTable<Records::TransTableDataItem>();
    co_await LoadTable<Records::CatteryTableDataItem>();
    co_await LoadTable<Records::HelpTableDataItem>();
}

std::unordered_map<std::type_index, TableConfigObject>& TableManager::TableConfigs() { return State().configs; }

const TableConfigObject* TableManager::FindConfig(std::type_index type)
{
    auto found = State().configs.find(type);
    return found == State().configs.end() ? nullptr : &found->second;
}

std::uint64_t TableManager::TablesChanged() { return g_tablesChanged; }

TableDictBase* TableManager::FindTable(std::type_index type)
{
    auto found = State().dataDict.find(type);
    return found == State().dataDict.end() ? nullptr : found->second.get();
}

// Replacing an entry releases the store's hold on the old table, so the counter has to change with
// it; the next TableOf call then fetches the new pointer. Rows that callers hold through shared
// pointers outlive the swap.
void TableManager::StoreTable(std::type_index type, std::shared_ptr<TableDictBase> table)
{
    ++g_tablesChanged;
    State().dataDict[type] = std::move(table);
}

// A label for error messages, not an address to read: a bundled table reads like
// "StreamingAssets/tables.bundle:TableCat".
std::string TableManager::TablePath(const TableConfigObject& config)
{
    return config.BundleName.empty() ? JoinPath(config.Url, config.TableName)
                                     : BundleAddress(config) + ":" + config.TableName;
}

const TableConfigObject* TableManager::ConfigToLoad(std::type_index type, std::string_view className)
{
    const TableConfigObject* config = FindConfig(type);
    if (!config) {
        ZLog::E(TAG, "config not contained" + std::string(className));
        return nullptr;
    }
    if (FindTable(type)) {
        ZLog::D(TAG, "table already added: " + std::string(className));
        return nullptr;
    }
    return config;
}

Engine::Routine TableManager::LoadTableOf(std::type_index type, std::string_view className, CacheText cache)
{
    const TableConfigObject* config = ConfigToLoad(type, className);
    if (!config) co_return;
    TableConfigObject copy = *config;  // the map may change while the text loads
    std::optional<std::string> text;
    co_await LoadTableText(copy, &text);
    // Without a text nothing is cached and nothing is thrown. With one, the cache function may
    // throw TableError, which leaves the store as it was.
    if (text) cache(*text, TablePath(copy));
}

// The configuration is used in place, without a copy, because nothing here suspends between
// finding it and its last use.
void TableManager::LoadTableSyncOf(std::type_index type, std::string_view className, CacheText cache)
{
    const TableConfigObject* config = ConfigToLoad(type, className);
    if (!config) return;
    std::optional<std::string> text = LoadTableTextSync(*config);
    if (text) cache(*text, TablePath(*config));
}

// The configuration is taken by value because the routine suspends. The result goes out through
// `text`, which must outlive the routine; LoadTableOf keeps it in its own frame while it awaits.
Engine::Routine TableManager::LoadTableText(TableConfigObject config, std::optional<std::string>* text)
{
    if (config.BundleName.empty()) {
        auto request = Engine::Resources::LoadTextAsync(JoinPath(config.Url, config.TableName));
        while (!request->IsDone()) co_await Engine::NextFrame();
        *text = request->Text();
        co_return;
    }
    std::string address = BundleAddress(config);
    std::shared_ptr<AssetBundle> bundle = AssetBundleManager::GetAssetBundle(address);
    if (!bundle) {
        co_await AssetBundleManager::DownloadAssetBundle(address);
        // The download returns no bundle itself, so the result is looked up again. If an earlier
        // load of this address failed, the stored null makes the download end after a frame and
        // this lookup gives null once more.
        bundle = AssetBundleManager::GetAssetBundle(address);
    }
    if (!bundle) {
        LogMissingBundle(config);
        co_return;
    }
    // Reading an asset out of a loaded bundle finishes on the next frame.
    co_await Engine::NextFrame();
    *text = bundle->LoadAssetText(config.TableName);
}

std::optional<std::string> TableManager::LoadTableTextSync(const TableConfigObject& config)
{
    if (config.BundleName.empty()) return Engine::Resources::LoadText(JoinPath(config.Url, config.TableName));
    std::string address = BundleAddress(config);
    std::shared_ptr<AssetBundle> bundle = AssetBundleManager::GetAssetBundle(address);
    // The first table of a bundle pays for reading it; later tables at the same address find it
    // stored.
    if (!bundle) {
        AssetBundleManager::DownloadAssetBundleSync(address);
        bundle = AssetBundleManager::GetAssetBundle(address);
    }
    if (!bundle) {
        LogMissingBundle(config);
        return std::nullopt;
    }
    return bundle->LoadAssetText(config.TableName);
}

}  // namespace Velkgame::Core
