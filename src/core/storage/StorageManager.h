// Per-user records: one JSON text per (user id, key), in the file
// <persistent data directory>/Save/<user dir>/<key>. A record type maps to
// JSON through its to_json/from_json (the nlohmann
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT macro: keys are the field
// names, a missing key keeps the default, an unknown key is ignored).
//
// Nothing here throws into the frame. A save that fails is logged with the
// path and answers false; the caller keeps its record in memory. A record
// that cannot be read as its type is moved aside, logged, and loads as
// absent, so the owner builds its default record.
#pragma once

#include <concepts>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace Velkgame::Core {

class StorageManager {
public:
    static constexpr std::string_view TAG = "[StorageManager]";

    // Collects the saves made while it lives and writes each record once,
    // with its last text, when the outermost batch ends. One board merge
    // saves the board record four times in a row; one write of the last text
    // leaves the same files at a quarter of the disk syncs. Loads inside the
    // batch see the collected texts. A save inside a batch answers true; a
    // write that then fails is logged like any other.
    class WriteBatch {
    public:
        WriteBatch();
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
    };

    // Records kept in memory only, by path, instead of in files: the
    // economy simulator plays months of records without touching the disk
    // (and without a sync per save). Switching it on or off empties the
    // memory store; the game never switches it on.
    static void UseMemoryStore(bool on);
    static bool IsMemoryStore();

    // The calls the game makes. Every platform the game ships on has a
    // writable file system, so these always use the record files.
    template <class T>
    static bool SaveLocalDefault(std::string_view userId, std::string_view key, const T& data)
    {
        return SaveInLocalFile(userId, key, data);
    }
    template <class T>
    static std::optional<T> LoadLocalDefault(std::string_view userId, std::string_view key)
    {
        return LoadFromLocalFile<T>(userId, key);
    }
    static void ClearLocalDefault(std::string_view userId, std::string_view key)
    {
        ClearUserLocalStorage(userId, key);
    }

    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static bool SaveInLocalFile(std::string_view userId, std::string_view key, const T& data)
    {
        std::string text;
        try {
            text = nlohmann::json(data).dump();
        } catch (const nlohmann::json::exception& e) {
            LogUnwritable(userId, key, e.what());
            return false;
        }
        return SaveInLocalFile(userId, key, std::string_view(text));
    }
    // Replaces the record's whole text; false (and logged) when it failed.
    static bool SaveInLocalFile(std::string_view userId, std::string_view key, std::string_view val);

    // The record's text; absent when there is none or it cannot be read.
    static std::optional<std::string> LoadFromLocalFile(std::string_view userId, std::string_view key);
    template <class T>
    static std::optional<T> LoadFromLocalFile(std::string_view userId, std::string_view key)
    {
        std::optional<nlohmann::json> json = LoadJson(userId, key);
        if (!json) return std::nullopt;
        try {
            return json->get<T>();
        } catch (const std::exception& e) {
            SetAside(userId, key, e.what());
            return std::nullopt;
        }
    }

    static void ClearUserLocalStorage(std::string_view userId, std::string_view key);
    static void ClearAllUserLocalStorage(std::string_view userId);

    static std::filesystem::path UserDirectory(std::string_view userId);
    static std::filesystem::path RecordPath(std::string_view userId, std::string_view key);

private:
    // The parsed record, or absent: no record, empty text, the JSON null
    // (what a null record was written as), or text that is not JSON (set
    // aside).
    static std::optional<nlohmann::json> LoadJson(std::string_view userId, std::string_view key);
    static void SetAside(std::string_view userId, std::string_view key, std::string_view reason);
    static void LogUnwritable(std::string_view userId, std::string_view key, std::string_view reason);
};

}  // namespace Velkgame::Core
