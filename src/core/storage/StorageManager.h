// Per-user records: one JSON text per (user id, key), in the file
// <persistent data directory>/Save/<user dir>/<key>. A record type maps to
// JSON through its to_json/from_json (the nlohmann
// NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT macro: keys are the field
// names, a missing key keeps the default, an unknown key is ignored).
//
// Nothing here throws into the frame. A save that fails is logged with the
// path and answers false; the caller keeps its record in memory. A record
// whose text cannot be read as its type is moved aside, logged, and loads as
// absent, so the owner builds its default record. A record that exists but
// cannot be read at all (no permission, an I/O error, no regular file, too
// large), and every record of a user folder that is a link or no folder, is
// never written over in the session: it loads as absent, saves to it are
// refused, and the file stays as it was. Either way the player is told once
// (TakeUnreadNotice). Numbers are checked as records are read (RecordCheck.h).
#pragma once

#include <concepts>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "storage/RecordCheck.h"

namespace Velkgame::Core {

class StorageManager {
public:
    static constexpr std::string_view TAG = "[StorageManager]";

    // Collects the saves made while it lives and writes them when the
    // outermost batch ends: each record once, with its last text, and all
    // of them or none (RecordJournal.h), so one merge, withdrawal or claim
    // never leaves its records out of step after a kill or power cut. Loads
    // inside the batch see the collected texts. A save inside a batch
    // answers true. A commit that fails writes nothing, is logged, and rolls
    // memory back to the disk: the loaded record owners of the batch's
    // records read them again (RecordOwners), so no later save persists part of the failed
    // action; the player is told once (TakeUnsavedNotice). A commit whose
    // journal is whole but whose renames failed counts as written: it is
    // finished before the next save in its folder.
    class WriteBatch {
    public:
        // Now: the commit flushes its records to the device (every player
        // action). Later: the idle records' periodic batch; it is flushed
        // with them, at most every few minutes and when the game goes away
        // (SyncPending), so a power cut, not a kill, may undo it.
        enum class Flush { Now, Later };
        explicit WriteBatch(Flush flush = Flush::Now);
        ~WriteBatch();
        WriteBatch(const WriteBatch&) = delete;
        WriteBatch& operator=(const WriteBatch&) = delete;
        // Ends the batch now. False when this, the outermost batch, failed
        // to commit (and was rolled back); a nested batch answers true, its
        // outermost one decides.
        bool Commit();

    private:
        bool _open = true;
    };
    // Whether a write batch is open: a save made now is part of a player
    // action and reaches the disk with the action's other records.
    static bool IsBatchOpen();
    // Runs `shown` at once when no batch is open, else when the outermost
    // batch has committed, and never when it failed: a panel showing what
    // an action paid opens only once the payment is on the disk. It runs
    // before the batch's scope ends, so it outlives nothing it uses.
    static void AfterCommit(std::function<void()> shown);

    // Records kept in memory only, by path, instead of in files: the
    // economy simulator plays months of records without touching the disk
    // (and without a sync per save). Switching it on or off empties the
    // memory store; the game never switches it on.
    static void UseMemoryStore(bool on);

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
    static void ClearLocalDefault(std::string_view userId, std::string_view key) { ClearUserLocalStorage(userId, key); }

    template <class T>
        requires(!std::convertible_to<const T&, std::string_view>)
    static bool SaveInLocalFile(std::string_view userId, std::string_view key, const T& data)
    {
        if constexpr (std::is_copy_constructible_v<T> && std::is_copy_assignable_v<T>) {
            if (std::unique_ptr<KeptRecord>* kept = KeptInMemory(userId, key)) {
                // A record saved again overwrites its copy, which reuses the copy's storage.
                if (auto* same = dynamic_cast<KeptCopy<T>*>(kept->get())) {
                    same->data = data;
                    return true;
                }
                *kept = std::make_unique<KeptCopy<T>>(data);
                return true;
            }
        }
        std::string text;
        try {
            text = nlohmann::json(data).dump();
        } catch (const nlohmann::json::exception& e) {
            LogUnwritable(userId, key, e.what());
            return false;
        }
        return SaveInLocalFile(userId, key, std::string_view(text));
    }
    // The memory store keeps a copy of a record and makes its text when it
    // is read.
    struct KeptRecord {
        virtual ~KeptRecord() = default;
        virtual std::string Text() const = 0;
    };
    template <class T>
    struct KeptCopy final : KeptRecord {
        explicit KeptCopy(T record) : data(std::move(record)) {}
        std::string Text() const override { return nlohmann::json(data).dump(); }
        T data;
    };
    // The memory store's place for the record's copy, which the caller
    // fills; null when the save must take the usual path.
    static std::unique_ptr<KeptRecord>* KeptInMemory(std::string_view userId, std::string_view key);
    // Replaces the record's whole text; false (and logged) when it failed.
    static bool SaveInLocalFile(std::string_view userId, std::string_view key, std::string_view val);

    // The record's text; absent when there is none or it cannot be read.
    static std::optional<std::string> LoadFromLocalFile(std::string_view userId, std::string_view key);
    template <class T>
    static std::optional<T> LoadFromLocalFile(std::string_view userId, std::string_view key)
    {
        std::optional<nlohmann::json> json = LoadJson(userId, key);
        if (!json) return std::nullopt;
        std::string problem;
        std::optional<T> record = FromJson<T>(std::move(*json), PathText(userId, key), problem);
        if (!record) SetAside(userId, key, problem);
        return record;
    }

    // A record of type T from its JSON, its numbers checked and clamped
    // (each change logged with `where`); absent with `problem` when the JSON
    // does not have T's shape. Also for records that come from elsewhere
    // (an imported save).
    template <class T>
    static std::optional<T> FromJson(nlohmann::json json, std::string_view where, std::string& problem)
    {
        ClampRecordNumbers(json, RangesOf<T>(), where);
        try {
            return json.get<T>();
        } catch (const std::exception& e) {
            problem = e.what();
            return std::nullopt;
        }
    }

    static void ClearUserLocalStorage(std::string_view userId, std::string_view key);
    static void ClearAllUserLocalStorage(std::string_view userId);

    static std::filesystem::path UserDirectory(std::string_view userId);
    static std::filesystem::path RecordPath(std::string_view userId, std::string_view key);

    // True once, after a record of this session could not be read: the
    // caller tells the player that the save was not read.
    static bool TakeUnreadNotice();
    // True once, after a save of this session failed: the caller tells the
    // player that progress is not being saved (the game keeps trying).
    static bool TakeUnsavedNotice();

    // Flushes to the device the records whose saves skipped it (the fish
    // and timer records, whose loss costs seconds of play, are synced at
    // most every few seconds); the suspend handlers call it after saving.
    static void SyncPending();

private:
    // The parsed record, or absent: no record, empty text, the JSON null
    // (what a null record was written as), or text that is not JSON (set
    // aside).
    static std::optional<nlohmann::json> LoadJson(std::string_view userId, std::string_view key);
    static void SetAside(std::string_view userId, std::string_view key, std::string_view reason);
    static void LogUnwritable(std::string_view userId, std::string_view key, std::string_view reason);
    static std::string PathText(std::string_view userId, std::string_view key);
};

}  // namespace Velkgame::Core
