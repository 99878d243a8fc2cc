// A holder of per-user records: what a login loads, what a change of user
// id carries over (saved under the old id, read again under the new one)
// and what a local midnight in play resets. Owners are registered once with
// RecordOwners, in the order they load.
#pragma once

#include <string_view>

namespace Velkgame::Core {

class RecordOwner {
public:
    virtual ~RecordOwner() = default;

    // At a login: the current user's records read, or made new.
    virtual void Load() = 0;
    // After a change of user id: the new user's records read. An owner
    // whose load also does what only a login does (counting it) leaves
    // that out here.
    virtual void Reload() { Load(); }
    // Before a change of user id: the records written under the old id.
    virtual void Save() = 0;
    // The local day changed in play: the owner's daily resets, written.
    virtual void DailyCheck() {}
    // The other calls reach only an owner whose records are loaded.
    virtual bool IsLoaded() const = 0;
    // Whether the record of `key` is one of this owner's: a failed batch
    // reloads only the owners of its records. An owner that does not say
    // is reloaded after every failed batch.
    virtual bool Holds(std::string_view key) const
    {
        (void)key;
        return true;
    }
};

}  // namespace Velkgame::Core
