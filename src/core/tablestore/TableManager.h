// The table store: knows where each record class's table lives, loads a
// table once (as a waiting routine during login, or at once on demand),
// and keeps its records for the rest of the process, by class and Id.
//
// Errors: a table whose text is not a JSON array of well-typed records with
// unique Ids throws `TableError` (tables/TableError.h) out of `LoadTable`,
// `LoadTableSync` and `LoadAllTables` (into the routine that awaits them);
// nothing of that table is kept. A missing table file is not an error here:
// the table stays absent, `GetTableItem` answers null and `GetTableDict`
// throws std::logic_error.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "Routine.h"
#include "json/RecordReader.h"
#include "log/ZLog.h"
#include "tablestore/TableConfigObject.h"
#include "tablestore/TableDict.h"

namespace Velkgame::Core {

class TableManager {
public:
    static constexpr std::string_view TAG = "[TableManager]";

    // The eleven tables one after the other, in the order login needs them.
    static Engine::Routine LoadAllTables();

    template <typename T>
    static Engine::Routine LoadTable();
    template <typename T>
    static void LoadTableSync();

    // Replaces the table of T by `list` (also used for the server's withdraw
    // gears). Throws TableError, keeping the old table, when Ids repeat.
    template <typename T>
    static void CacheTable(std::vector<T> list);

    // The record, or null when the table is not loaded or has no such Id.
    template <typename T>
    static std::shared_ptr<const T> GetTableItem(int id);
    // The loaded table; std::logic_error when it is not loaded. The reference
    // is valid until the table is replaced by CacheTable.
    template <typename T>
    static const TableDict<T>& GetTableDict();
    template <typename T>
    static bool HasTable();
    // std::out_of_range for a class without configuration.
    template <typename T>
    static const TableConfigObject& GetTableConfig();

    // How errors name the table of T: "TableDatas/TableCat".
    template <typename T>
    static std::string GetTablePath()
    {
        return TablePath(GetTableConfig<T>());
    }

    // Record class -> where its table lives; filled with the eleven tables.
    static std::unordered_map<std::type_index, TableConfigObject>& TableConfigs();

private:
    static const TableConfigObject* FindConfig(std::type_index type);
    static TableDictBase* FindTable(std::type_index type);
    // Counts every change of the stored tables (a table stored, the store
    // emptied): a record class remembers where its table is until the next
    // change, as records are looked up on hot paths (every cat's output).
    static std::uint64_t TablesChanged();
    template <typename T>
    static const TableDict<T>* TableOf()
    {
        static std::uint64_t seen = 0;
        static const TableDict<T>* table = nullptr;
        if (const std::uint64_t changes = TablesChanged(); seen != changes) {
            table = static_cast<const TableDict<T>*>(FindTable(typeid(T)));
            seen = changes;
        }
        return table;
    }
    static void StoreTable(std::type_index type, std::shared_ptr<TableDictBase> table);
    static std::string TablePath(const TableConfigObject& config);
    // Turns a table text into the cached table of one record class.
    using CacheText = void (*)(const std::string& text, const std::string& tablePath);
    template <typename T>
    static void CacheTextAs(const std::string& text, const std::string& tablePath)
    {
        CacheTable<T>(Records::ParseTableOrThrow<T>(text, tablePath));
    }
    // The load itself is one coroutine for every class: clang 14 cannot
    // emit coroutines that are templates.
    static Engine::Routine LoadTableOf(std::type_index type, std::string_view className, CacheText cache);
    static void LoadTableSyncOf(std::type_index type, std::string_view className, CacheText cache);
    // The table text as its configuration says; empty when there is none.
    static Engine::Routine LoadTableText(TableConfigObject config, std::optional<std::string>* text);
    static std::optional<std::string> LoadTableTextSync(const TableConfigObject& config);
    // Steps 1 and 2 of a load: the configuration, unless there is none or
    // the table is already there (both logged).
    static const TableConfigObject* ConfigToLoad(std::type_index type, std::string_view className);
};

template <typename T>
Engine::Routine TableManager::LoadTable()
{
    return LoadTableOf(typeid(T), T::ClassName, &CacheTextAs<T>);
}

template <typename T>
void TableManager::LoadTableSync()
{
    LoadTableSyncOf(typeid(T), T::ClassName, &CacheTextAs<T>);
}

template <typename T>
void TableManager::CacheTable(std::vector<T> list)
{
    std::vector<int> ids;
    ids.reserve(list.size());
    for (const T& record : list) ids.push_back(record.Id);
    std::vector<Records::TableIssue> issues;
    const TableConfigObject* config = FindConfig(typeid(T));
    Records::ReportDuplicateIds(ids, config ? TablePath(*config) : std::string(T::ClassName), issues);
    if (!issues.empty()) throw Records::TableError(std::move(issues));
    StoreTable(typeid(T), std::make_shared<TableDict<T>>(std::move(list)));
}

template <typename T>
std::shared_ptr<const T> TableManager::GetTableItem(int id)
{
    const TableDict<T>* table = TableOf<T>();
    return table ? table->Find(id) : nullptr;
}

template <typename T>
const TableDict<T>& TableManager::GetTableDict()
{
    const TableDict<T>* table = TableOf<T>();
    if (!table) throw std::logic_error("table not loaded: " + std::string(T::ClassName));
    return *table;
}

template <typename T>
bool TableManager::HasTable()
{
    return TableOf<T>() != nullptr;
}

template <typename T>
const TableConfigObject& TableManager::GetTableConfig()
{
    return TableConfigs().at(typeid(T));
}

}  // namespace Velkgame::Core
