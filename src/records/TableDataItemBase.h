// The base of every table record: its key within the table.
#pragma once

namespace Velkgame::Core {

struct TableDataItemBase {
    int Id = 0;
};

}  // namespace Velkgame::Core
