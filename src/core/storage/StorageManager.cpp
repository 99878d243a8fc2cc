#include "storage/StorageManager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "Application.h"
#include "Clock.h"
#include "FrameTime.h"
#include "StaticState.h"
#include "log/ZLog.h"
#include "storage/AtomicFile.h"
#include "storage/LocalStorageKeys.h"
#include "storage/LoggedPath.h"
#include "storage/RecordJournal.h"
#include "storage/RecordOwners.h"
#include "storage/SavePolicy.h"
#include "storage/UserDirName.h"

namespace Velkgame::Core {
namespace {

using Path = std::filesystem::path;

std::string Shown(const Path& path) { return LoggedPath(path); }

struct StorageState {
    // The open write batches and the record texts they hold, by file.
    int depth = 0;
    std::map<Path, std::string> pending;
    // Whether any batch of the open ones flushes at once.
    bool flushNow = false;
    // What the open batches show once they have committed.
    std::vector<std::function<void()>> afterCommit;
    // Records and user folders that could not be read this session: never written.
    std::set<Path> unreadable;
    std::set<Path> refusalLogged;
    // User folders checked (and an interrupted batch finished) this session.
    std::set<Path> prepared;
    // User folders whose journal could not be rolled forward yet: no save
    // goes there until it is, since the roll-forward would overwrite it.
    std::set<Path> unfinished;
    // Relaxed records written since their last flush, and when each was last flushed.
    std::set<Path> unsynced;
    std::map<Path, double> lastSync;
    bool unreadNotice = false;
    bool told = false;
    bool unsavedNotice = false;
    bool unsavedTold = false;
    // A rollback reloads the owners, whose loads may save: no rollback inside one.
    bool rollingBack = false;
};

StorageState& State()
{
    static StorageState state;
    // Runs on the first call only, so one reset hook is registered. The hook assigns into the same
    // object, which keeps references handed out earlier valid.
    static const bool registered = [] {
        Engine::StaticState::Register([] { state = StorageState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

// Paths ordered by their text, which is far cheaper than by component.
struct ByText {
    bool operator()(const Path& a, const Path& b) const { return a.native() < b.native(); }
};

// The memory store stands for the disk: like the files, it outlives a
// reset of the process state (a restart of the game).
struct MemoryState {
    bool on = false;
    std::map<Path, std::string, ByText> records;
    // Records saved but not yet made text: a simulated month saves far more
    // often than it loads, so a record becomes text only when it is read.
    std::map<Path, std::unique_ptr<StorageManager::KeptRecord>, ByText> unwritten;
    // Record paths by data folder, user and key: making a path is most of
    // the cost of a save in memory.
    std::unordered_map<std::string, Path> paths;
};

MemoryState& Memory()
{
    static MemoryState state;
    return state;
}

// Compares the file name alone, so the rule covers these two records in every user's folder.
bool IsRelaxed(const Path& path)
{
    const Path name = path.filename();
    return name == LocalStorageKeys::GoldStoKey || name == LocalStorageKeys::TimerPrefKey;
}

// Takes a record's path or a user folder's; a blocked folder blocks each record directly inside
// it, because IsBlocked also looks up the parent.
void MarkUnreadable(const Path& path)
{
    State().unreadable.insert(path);
    State().unreadNotice = true;
}

bool IsBlocked(const Path& path)
{
    const auto& unreadable = State().unreadable;
    return unreadable.contains(path) || unreadable.contains(path.parent_path());
}

// A journal path that is no regular file (a folder, a FIFO) would make
// every batch of the session fail; it is moved aside.
void MoveAsideOddJournal(const Path& dir)
{
    const Path journal = dir / RecordJournal::FileName;
    std::error_code error;
    const auto status = std::filesystem::symlink_status(journal, error);
    if (error || !std::filesystem::exists(status) || std::filesystem::is_regular_file(status)) return;
    Path aside = journal;
    aside += ".aside-" + std::to_string(Engine::Clock::Now());
    std::filesystem::rename(journal, aside, error);
    if (error) {
        ZLog::E(StorageManager::TAG, "LoadFromLocalFile; " + Shown(journal) +
                                         " is not a regular file and cannot be moved aside: " + error.message() +
                                         "; batches in this folder will fail");
        return;
    }
    ZLog::E(StorageManager::TAG,
            "LoadFromLocalFile; " + Shown(journal) + " is not a regular file; moved to " + Shown(aside));
}

// Temp files a kill left behind (a single record's or a dropped batch's):
// nothing reads them once no journal names them.
void RemoveLeftTemps(const Path& dir)
{
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(dir / RecordJournal::FileName, error))) return;
    for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
        const Path& path = it->path();
        if (path.extension() != ".tmp" || it->is_directory(error)) continue;
        std::error_code removeError;
        if (std::filesystem::remove(path, removeError)) {
            ZLog::W(StorageManager::TAG, "LoadFromLocalFile; removed " + Shown(path) + " left by an interrupted save");
        }
    }
}

// Checks a user folder once per session: a link or a file in its place is
// not followed (it could lead out of the data folder) and never written
// through; a batch a kill interrupted is finished before anything is read.
// False when the folder is not to be used.
bool PrepareDirectory(const Path& dir)
{
    StorageState& state = State();
    if (state.prepared.contains(dir)) return !state.unreadable.contains(dir);
    state.prepared.insert(dir);
    for (const Path& folder : {dir.parent_path(), dir}) {
        std::error_code error;
        const auto status = std::filesystem::symlink_status(folder, error);
        if (error || !std::filesystem::exists(status)) continue;
        if (std::filesystem::is_symlink(status) || !std::filesystem::is_directory(status)) {
            MarkUnreadable(dir);
            ZLog::E(StorageManager::TAG, "LoadFromLocalFile; " + Shown(folder) +
                                             " is a link or not a folder; the records of " + Shown(dir) +
                                             " are neither read nor written this session");
            return false;
        }
    }
    MoveAsideOddJournal(dir);
    if (const std::error_code error = RecordJournal::RollForward(dir)) {
        ZLog::E(StorageManager::TAG, "LoadFromLocalFile; cannot finish the interrupted batch in " + Shown(dir) + ": " +
                                         error.message() + "; saves there wait until it is finished");
        // Tried again at the next load or save.
        state.prepared.erase(dir);
        state.unfinished.insert(dir);
        return true;
    }
    state.unfinished.erase(dir);
    RemoveLeftTemps(dir);
    return true;
}

void LogUnwritablePath(const Path& path, const std::string& reason)
{
    State().unsavedNotice = true;
    ZLog::E(StorageManager::TAG,
            "SaveInLocalFile; cannot write " + Shown(path) + ": " + reason + "; the record stays in memory only");
}

// False (logged once per record) when the record is not to be written.
bool MayWrite(const Path& path)
{
    const bool prepared = PrepareDirectory(path.parent_path());
    if (prepared && State().unfinished.contains(path.parent_path())) {
        LogUnwritablePath(path, "an earlier batch in the folder is not finished yet");
        return false;
    }
    if (prepared && !IsBlocked(path)) return true;
    if (State().refusalLogged.insert(path).second) {
        ZLog::E(StorageManager::TAG,
                "SaveInLocalFile; " + Shown(path) + " could not be read this session; it is not written over");
    }
    return false;
}

// Whether a record whose flush may wait is due one: never flushed, or not
// for RelaxedSyncSeconds of play.
bool FlushDue(const Path& path)
{
    const StorageState& state = State();
    const double now = Engine::Time::realtimeSinceStartup;
    const auto last = state.lastSync.find(path);
    return last == state.lastSync.end() || now - last->second >= SavePolicy::RelaxedSyncSeconds || now < last->second;
}

void NoteWritten(const Path& path, bool synced)
{
    StorageState& state = State();
    if (synced) {
        state.unsynced.erase(path);
        state.lastSync[path] = Engine::Time::realtimeSinceStartup;
    } else {
        state.unsynced.insert(path);
    }
}

// Writes one record, flushing it unless its flush may wait (a relaxed
// record, or a record of a batch that flushes later) and is not due.
std::error_code WriteOne(const Path& path, std::string_view text, bool flushLater = false)
{
    const bool sync = !(flushLater || IsRelaxed(path)) || FlushDue(path);
    const std::error_code error = AtomicFile::Write(path, text, sync);
    if (error) return error;
    NoteWritten(path, sync);
    return {};
}

// The memory store's record at `path` as text, when it is still unwritten.
void Settle(MemoryState& memory, const Path& path)
{
    const auto it = memory.unwritten.find(path);
    if (it == memory.unwritten.end()) return;
    try {
        if (it->second) memory.records[path] = it->second->Text();
    } catch (const nlohmann::json::exception& e) {
        LogUnwritablePath(path, e.what());
    }
    memory.unwritten.erase(it);
}

std::string KeyList(const std::map<std::string, std::string>& records)
{
    std::string keys;
    for (const auto& [key, text] : records) keys += (keys.empty() ? "" : ", ") + key;
    return keys;
}

// The keys of the batch's records that were not written (none when it
// committed). A record refused by MayWrite counts among them.
std::set<std::string> CommitBatch(std::map<Path, std::string>&& pending, bool flushLater)
{
    std::set<std::string> failed;
    if (Memory().on) {
        for (auto& [path, text] : pending) {
            Memory().unwritten.erase(path);
            Memory().records[path] = std::move(text);
        }
        return failed;
    }
    std::map<Path, std::map<std::string, std::string>> byDir;
    for (auto& [path, text] : pending) {
        if (MayWrite(path)) {
            byDir[path.parent_path()][path.filename().string()] = std::move(text);
        } else {
            failed.insert(path.filename().string());
        }
    }
    for (auto& [dir, records] : byDir) {
        if (records.size() == 1) {
            const Path path = dir / records.begin()->first;
            if (const std::error_code error = WriteOne(path, records.begin()->second, flushLater)) {
                LogUnwritablePath(path, error.message());
                failed.insert(records.begin()->first);
            }
            continue;
        }
        using Outcome = RecordJournal::CommitResult::Outcome;
        const bool sync = !flushLater || std::any_of(records.begin(), records.end(), [&dir](const auto& record) {
            return FlushDue(dir / record.first);
        });
        const RecordJournal::CommitResult result = RecordJournal::Commit(dir, records, sync);
        if (result.outcome == Outcome::Failed) {
            ZLog::E(StorageManager::TAG, "SaveInLocalFile; cannot write " + Shown(dir) + ": records " +
                                             KeyList(records) + " not committed: " + result.error.message() +
                                             "; nothing of the batch was written, its changes are undone");
            State().unsavedNotice = true;
            for (const auto& [key, text] : records) failed.insert(key);
            continue;
        }
        if (result.outcome == Outcome::Unfinished) {
            // Committed: the journal holds every new text. The next load or
            // save in the folder, or the next start, finishes it first.
            ZLog::E(StorageManager::TAG, "SaveInLocalFile; the batch of " + KeyList(records) + " in " + Shown(dir) +
                                             " is committed but not yet in place: " + result.error.message() +
                                             "; it is finished before the next save there");
            State().prepared.erase(dir);
        }
        for (const auto& [key, text] : records) NoteWritten(dir / key, sync);
    }
    return failed;
}

// Memory back to what the disk holds after a failed commit: what the batch
// changed must not reach the disk with some later save of the same owner.
// Only the owners of the records it held read them again; the others keep
// what they hold, such as fish gathered since the fish record's last save.
void RollBack(const std::set<std::string>& keys)
{
    StorageState& state = State();
    if (state.rollingBack) return;
    state.rollingBack = true;
    std::string list;
    for (const std::string& key : keys) list += (list.empty() ? "" : ", ") + key;
    ZLog::E(StorageManager::TAG, "WriteBatch; the commit failed; the owners of " + list + " read them again from disk");
    RecordOwners::ReloadHolding(keys);
    state.rollingBack = false;
}

}  // namespace

void StorageManager::UseMemoryStore(bool on)
{
    Memory().on = on;
    Memory().records.clear();
    Memory().unwritten.clear();
    Memory().paths.clear();
}

StorageManager::WriteBatch::WriteBatch(Flush flush)
{
    StorageState& state = State();
    ++state.depth;
    state.flushNow = state.flushNow || flush == Flush::Now;
}

StorageManager::WriteBatch::~WriteBatch() { Commit(); }

bool StorageManager::WriteBatch::Commit()
{
    if (!std::exchange(_open, false)) return true;
    StorageState& state = State();
    if (--state.depth > 0) return true;
    const bool flushLater = !std::exchange(state.flushNow, false);
    const std::set<std::string> failed = CommitBatch(std::exchange(state.pending, {}), flushLater);
    std::vector<std::function<void()>> shown = std::exchange(state.afterCommit, {});
    if (!failed.empty()) {
        RollBack(failed);
        return false;
    }
    for (const auto& show : shown) show();
    return true;
}

void StorageManager::AfterCommit(std::function<void()> shown)
{
    if (IsBatchOpen()) {
        State().afterCommit.push_back(std::move(shown));
    } else {
        shown();
    }
}

bool StorageManager::IsBatchOpen() { return State().depth > 0; }

std::filesystem::path StorageManager::UserDirectory(std::string_view userId)
{
    return Engine::Application::persistentDataPath / "Save" / UserDirName(userId);
}

// The key must be a plain file name: an absolute one would replace the directory, and IsBlocked
// and CommitBatch take the path's parent for the user folder.
std::filesystem::path StorageManager::RecordPath(std::string_view userId, std::string_view key)
{
    return UserDirectory(userId) / key;
}

std::string StorageManager::PathText(std::string_view userId, std::string_view key)
{
    return Shown(RecordPath(userId, key));
}

bool StorageManager::SaveInLocalFile(std::string_view userId, std::string_view key, std::string_view val)
{
    if (userId.empty()) {
        ZLog::E(TAG, "SaveInLocalFile; userId==null");
        return false;
    }
    const Path path = RecordPath(userId, key);
    if (!Memory().on && !MayWrite(path)) return false;
    if (StorageState& state = State(); state.depth > 0) {
        state.pending[path] = std::string(val);
        return true;
    }
    if (Memory().on) {
        Memory().unwritten.erase(path);
        Memory().records[path] = std::string(val);
        return true;
    }
    if (const std::error_code error = WriteOne(path, val)) {
        LogUnwritable(userId, key, error.message());
        return false;
    }
    return true;
}

std::unique_ptr<StorageManager::KeptRecord>* StorageManager::KeptInMemory(std::string_view userId, std::string_view key)
{
    MemoryState& memory = Memory();
    if (userId.empty() || !memory.on) return nullptr;
    std::string name = Engine::Application::persistentDataPath.native();
    name.append(1, '\0').append(userId).append(1, '\0').append(key);
    auto cached = memory.paths.find(name);
    if (cached == memory.paths.end()) cached = memory.paths.emplace(std::move(name), RecordPath(userId, key)).first;
    const Path& path = cached->second;
    // A batch in memory always commits whole, so its saves can go to the
    // store at once; an older text of the record in the batch is dropped.
    if (StorageState& state = State(); !state.pending.empty()) state.pending.erase(path);
    memory.records.erase(path);
    return &memory.unwritten[path];
}

std::optional<std::string> StorageManager::LoadFromLocalFile(std::string_view userId, std::string_view key)
{
    if (userId.empty()) {
        ZLog::E(TAG, "LoadFromLocalFile; userId==null");
        return std::nullopt;
    }
    const Path path = RecordPath(userId, key);
    if (!Memory().on && (!PrepareDirectory(path.parent_path()) || IsBlocked(path))) return std::nullopt;
    if (const auto& pending = State().pending; !pending.empty()) {
        if (auto it = pending.find(path); it != pending.end()) return it->second;
    }
    if (Memory().on) {
        Settle(Memory(), path);
        const auto it = Memory().records.find(path);
        if (it == Memory().records.end()) return std::nullopt;
        return it->second;
    }
    std::error_code error;
    std::optional<std::string> text = AtomicFile::Read(path, error);
    if (error) {
        MarkUnreadable(path);
        ZLog::E(TAG, "LoadFromLocalFile; cannot read " + Shown(path) + ": " + error.message() +
                         "; running on defaults, the record is not written over this session");
    }
    return text;
}

std::optional<nlohmann::json> StorageManager::LoadJson(std::string_view userId, std::string_view key)
{
    std::optional<std::string> text = LoadFromLocalFile(userId, key);
    if (!text || text->empty()) return std::nullopt;
    std::string problem;
    std::optional<nlohmann::json> json = ParseRecordText(*text, problem);
    if (!json) {
        SetAside(userId, key, problem);
        return std::nullopt;
    }
    if (json->is_null()) return std::nullopt;
    return json;
}

void StorageManager::SetAside(std::string_view userId, std::string_view key, std::string_view reason)
{
    const Path path = RecordPath(userId, key);
    Path aside = path;
    aside += ".corrupt-" + std::to_string(Engine::Clock::Now());
    State().unreadNotice = true;
    // The reason quotes the text it failed on; a long one would flood the log.
    const std::string why(reason.substr(0, 200));
    if (MemoryState& memory = Memory(); memory.on) {
        Settle(memory, path);
        memory.records[aside] = std::move(memory.records[path]);
        memory.records.erase(path);
        ZLog::E(TAG, "LoadFromLocalFile; unreadable record " + Shown(path) + " (" + why +
                         ") set aside; loading it as absent");
        return;
    }
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        MarkUnreadable(path);
        ZLog::E(TAG, "LoadFromLocalFile; unreadable record " + Shown(path) + " (" + why +
                         ") could not be moved aside: " + error.message() +
                         "; running on defaults, the record is not written over this session");
        return;
    }
    ZLog::E(TAG, "LoadFromLocalFile; unreadable record " + Shown(path) + " (" + why + ") moved to " + Shown(aside) +
                     "; loading it as absent");
}

void StorageManager::LogUnwritable(std::string_view userId, std::string_view key, std::string_view reason)
{
    LogUnwritablePath(RecordPath(userId, key), std::string(reason));
}

void StorageManager::ClearUserLocalStorage(std::string_view userId, std::string_view key)
{
    const Path path = RecordPath(userId, key);
    State().pending.erase(path);
    if (Memory().on) {
        Memory().records.erase(path);
        Memory().unwritten.erase(path);
        return;
    }
    if (!MayWrite(path)) return;
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) ZLog::E(TAG, "ClearUserLocalStorage; cannot delete " + Shown(path) + ": " + error.message());
}

void StorageManager::ClearAllUserLocalStorage(std::string_view userId)
{
    const Path dir = UserDirectory(userId);
    const auto inDir = [&dir](const auto& entry) { return entry.first.parent_path() == dir; };
    std::erase_if(State().pending, inDir);
    if (Memory().on) {
        std::erase_if(Memory().records, inDir);
        std::erase_if(Memory().unwritten, inDir);
        return;
    }
    if (!PrepareDirectory(dir)) {
        ZLog::E(TAG, "ClearAllUserLocalStorage; " + Shown(dir) + " is not a folder; left as it is");
        return;
    }
    std::error_code error;
    std::filesystem::remove_all(dir, error);
    if (error) ZLog::E(TAG, "ClearAllUserLocalStorage; cannot delete " + Shown(dir) + ": " + error.message());
}

bool StorageManager::TakeUnreadNotice()
{
    StorageState& state = State();
    if (!state.unreadNotice || state.told) return false;
    state.told = true;
    return true;
}

bool StorageManager::TakeUnsavedNotice()
{
    StorageState& state = State();
    if (!state.unsavedNotice || state.unsavedTold) return false;
    state.unsavedTold = true;
    return true;
}

void StorageManager::SyncPending()
{
    StorageState& state = State();
    // Takes the whole set and leaves an empty one behind, so the loop walks a set nothing else can
    // change.
    for (const Path& path : std::exchange(state.unsynced, {})) {
        if (const std::error_code error = AtomicFile::SyncFile(path)) {
            ZLog::E(TAG, "SyncPending; cannot flush " + Shown(path) + ": " + error.message());
            // lastSync stays as it was, so a failed flush does not restart the record's waiting
            // time.
            continue;
        }
        state.lastSync[path] = Engine::Time::realtimeSinceStartup;
    }
}

}  // namespace Velkgame::Core
