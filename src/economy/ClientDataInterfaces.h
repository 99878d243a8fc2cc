// The three interfaces every client data manager of the reward economy
// implements: its stored record is an IClientDataInfo, the manager an
// IClientDataManager, and a manager with a start-of-day reset an IDailyCheck.
#pragma once

#include <string_view>

namespace Velkgame::Economy {

// Marker of a record that a client data manager stores.
class IClientDataInfo {
public:
    virtual ~IClientDataInfo() = default;

protected:
    IClientDataInfo() = default;
    IClientDataInfo(const IClientDataInfo&) = default;
    IClientDataInfo& operator=(const IClientDataInfo&) = default;
};

class IClientDataManager {
public:
    virtual ~IClientDataManager() = default;
    // The storage key of the manager's one record.
    virtual std::string_view StoKey() const = 0;
    // Writes the whole record under the current user and StoKey.
    virtual void SaveLocally() = 0;
    // Loads the record (defaults when none is stored), then the start-of-day work.
    virtual void Init() = 0;
    // Drops the record; nothing is saved.
    virtual void Exit() = 0;
    // Between Init() and Exit().
    virtual bool IsLoaded() const = 0;
};

class IDailyCheck {
public:
    virtual ~IDailyCheck() = default;
    // Resets the daily counters when the record was last touched before today.
    virtual void LocalCheckDailyChange() = 0;
};

}  // namespace Velkgame::Economy
