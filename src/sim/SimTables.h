// The tables a simulation plays on, read once from their folder and given
// to the table store at every simulated start of the game, so a session
// start costs no file reads or parsing.
#pragma once

#include <filesystem>

#include "validate/TableSet.h"

namespace Velkgame::Sim {

class SimTables {
public:
    // Reads the eleven tables of `dir`; SimInputError listing the findings
    // when a table is missing or malformed.
    explicit SimTables(const std::filesystem::path& dir);

    // Replaces every table of the table store with these.
    void Install() const;

    const Tables::TableCheck::TableSet& Set() const { return _set; }

private:
    Tables::TableCheck::TableSet _set;
};

}  // namespace Velkgame::Sim
