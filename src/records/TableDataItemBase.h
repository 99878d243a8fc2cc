// The base of every table record: its key within the table.
#pragma once

namespace Velkgame::Records {

struct TableDataItemBase {
    int Id = 0;
};

}  // namespace Velkgame::Records
