// Loads and saves the economy's records for the current user
// (UserManager::UserID) through the per-user storage.
#pragma once

#include <optional>
#include <string_view>

#include "UserManager.h"
#include "storage/StorageManager.h"

namespace Velkgame::Economy {

class ClientRecordStore {
public:
    // The stored record, or empty when the user has none.
    template <class T>
    static std::optional<T> Load(std::string_view key)
    {
        return Core::StorageManager::LoadLocalDefault<T>(Host::UserManager::UserID(), key);
    }

    // A failed save is logged by the storage; the record stays in memory.
    template <class T>
    static void Save(std::string_view key, const T& data)
    {
        Core::StorageManager::SaveLocalDefault<T>(Host::UserManager::UserID(), key, data);
    }
};

}  // namespace Velkgame::Economy
