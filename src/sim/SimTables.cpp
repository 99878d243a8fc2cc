/*
 * Loads a folder of tables into memory, refuses it as a whole if anything is wrong, and hands the
 * rows to the static table store on request. The constructor does all the reading and checking, so
 * an existing SimTables has passed its checks and Install can be called repeatedly without
 * touching the disk.
 */
#include "SimTables.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "SimConfig.h"
#include "tablestore/TableManager.h"

namespace Velkgame::Sim {
namespace {

// Turns an absent table into an issue like the loader's own findings, so both kinds appear in one
// list.
template <class T>
void Require(const Tables::TableCheck::LoadedTable<T>& table, const std::filesystem::path& dir,
             std::vector<Records::TableIssue>& issues)
{
    if (!table.present) issues.push_back({table.file, std::nullopt, std::nullopt, "", "missing in " + dir.string()});
}

}  // namespace

SimTables::SimTables(const std::filesystem::path& dir)
{
    std::vector<Records::TableIssue> issues;
    _set = Tables::TableCheck::LoadTableSet(dir, issues);
    Require(_set.cats, dir, issues);
    Require(_set.cattery, dir, issues);
    Require(_set.trans, dir, issues);
    Require(_set.awards, dir, issues);
    Require(_set.globals, dir, issues);
    Require(_set.help, dir, issues);
    Require(_set.tasks, dir, issues);
    Require(_set.vip, dir, issues);
    Require(_set.wheel, dir, issues);
    Require(_set.withdraw, dir, issues);
    Require(_set.rankNames, dir, issues);
    // Tested after all the tables, so the error names all the collected findings at once.
    if (issues.empty()) return;
    std::string text = "the tables in " + dir.string() + " cannot be simulated:";
    for (const Records::TableIssue& issue : issues) text += "\n  " + issue.ToString();
    throw SimInputError(text);
}

// Values derived from earlier rows are not refreshed here: the index in AwardUtils and the
// instance in GlobalParamManager stay as built until their StaticState callbacks reset them.
void SimTables::Install() const
{
    using Core::TableManager;
    TableManager::CacheTable(_set.tasks.rows);
    TableManager::CacheTable(_set.rankNames.rows);
    TableManager::CacheTable(_set.withdraw.rows);
    TableManager::CacheTable(_set.vip.rows);
    TableManager::CacheTable(_set.wheel.rows);
    TableManager::CacheTable(_set.globals.rows);
    TableManager::CacheTable(_set.awards.rows);
    TableManager::CacheTable(_set.cats.rows);
    TableManager::CacheTable(_set.trans.rows);
    TableManager::CacheTable(_set.cattery.rows);
    TableManager::CacheTable(_set.help.rows);
}

}  // namespace Velkgame::Sim
