// What is wrong with a balancing table: the file, the record and the field.
//
// The table store and the global parameters throw `TableError` when a table
// cannot be used (unreadable JSON, a value of the wrong type, a duplicate Id,
// a missing or unparsable global parameter). The start-up code catches it
// around the table loading (`co_await TableManager::LoadAllTables()` passes
// it on to the awaiting routine) and the first use of `GlobalParamManager`,
// shows `what()` and stops the game: it never runs on undefined data.
// The table validator reports the same `TableIssue`s without throwing.
#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velkgame::Records {

struct TableIssue {
    std::string File;             // "TableCat.json", or the resource path "TableDatas/TableCat"
    std::optional<int> Id;        // the record's Id, when it has one
    std::optional<int> Position;  // the record's 0-based place in the file, when it has no usable Id
    std::string Field;            // the JSON key, empty for the whole table
    std::string Message;
    std::optional<int> Line = std::nullopt;  // the line of the record or field in the file, when known

    // "TableCat.json: Id 12: GoldPerSecend: expected a number, got a string";
    // with the line, "TableCat.json:13: Id 12: ...".
    std::string ToString() const;
    bool operator==(const TableIssue&) const = default;
};

class TableError : public std::runtime_error {
public:
    explicit TableError(std::vector<TableIssue> issues);
    explicit TableError(TableIssue issue) : TableError(std::vector<TableIssue>{std::move(issue)}) {}

    // Never empty; what() lists them one per line.
    const std::vector<TableIssue>& Issues() const { return _issues; }

private:
    std::vector<TableIssue> _issues;
};

}  // namespace Velkgame::Records
