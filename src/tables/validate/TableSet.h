// The eleven tables as the validator reads them from one folder: every
// record that could be read, indexed by Id, and whether the file was there.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "AwardTableDataItem.h"
#include "CatTableDataItem.h"
#include "CatteryTableDataItem.h"
#include "FakeRankNameTableDataItem.h"
#include "GlobalTableDataItem.h"
#include "HelpTableDataItem.h"
#include "TableError.h"
#include "TaskTableDataItem.h"
#include "TransTableDataItem.h"
#include "VipGradeTableDataItem.h"
#include "WheelTableDataItem.h"
#include "WithdrawTableDataItem.h"

namespace Velkgame::Tables::TableCheck {

template <typename T>
struct LoadedTable {
    std::string file;                        // "TableCat.json"
    bool present = false;                    // the file exists and is a JSON array
    std::vector<T> rows;                     // file order
    std::unordered_map<int, const T*> byId;  // the first row of each Id

    const T* Find(int id) const
    {
        auto found = byId.find(id);
        return found == byId.end() ? nullptr : found->second;
    }
};

struct TableSet {
    LoadedTable<Records::CatTableDataItem> cats;
    LoadedTable<Records::CatteryTableDataItem> cattery;
    LoadedTable<Records::TransTableDataItem> trans;
    LoadedTable<Records::AwardTableDataItem> awards;
    LoadedTable<Records::GlobalTableDataItem> globals;
    LoadedTable<Records::HelpTableDataItem> help;
    LoadedTable<Records::TaskTableDataItem> tasks;
    LoadedTable<Records::VipGradeTableDataItem> vip;
    LoadedTable<Records::WheelTableDataItem> wheel;
    LoadedTable<Records::WithdrawTableDataItem> withdraw;
    LoadedTable<Records::FakeRankNameTableDataItem> rankNames;
};

// Reads every table of `dir`; shape, type, key and Id problems go to `issues`.
TableSet LoadTableSet(const std::filesystem::path& dir, std::vector<Records::TableIssue>& issues);

// One finding.
void Report(std::vector<Records::TableIssue>& issues, const std::string& file, std::optional<int> id, std::string field,
            std::string message);

}  // namespace Velkgame::Tables::TableCheck
