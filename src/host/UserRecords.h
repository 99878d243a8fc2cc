// What a change of user id runs, so no write carries one user's data into
// another's folder: `Save` under the old id (every loaded record saved),
// then the id changes, then `Reload` under the new one (every loaded
// manager reads the new user's records). The composition root installs it
// through Seam<UserRecords> once the records have loaded; before that a
// change of id has nothing to carry.
#pragma once

namespace Velkgame::Core {

class UserRecords {
public:
    virtual ~UserRecords() = default;
    virtual void Save() = 0;
    virtual void Reload() = 0;
};

}  // namespace Velkgame::Core
