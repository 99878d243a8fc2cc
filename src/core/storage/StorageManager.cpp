#include "core/storage/StorageManager.h"

#include <map>
#include <system_error>

#include "core/log/ZLog.h"
#include "core/storage/AtomicFile.h"
#include "core/storage/UserDirName.h"
#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/StaticState.h"

namespace Velkgame::Core {
namespace {

std::string PathText(const std::filesystem::path& path) { return path.string(); }

// The open write batches and the record texts they hold, by file.
struct BatchState {
    int depth = 0;
    std::map<std::filesystem::path, std::string> pending;
};

BatchState& Batch()
{
    static BatchState state;
    static const bool registered = [] {
        Engine::StaticState::Register([] { state = BatchState{}; });
        return true;
    }();
    (void)registered;
    return state;
}

// The memory store stands for the disk: like the files, it outlives a
// reset of the process state (a restart of the game).
struct MemoryState {
    bool on = false;
    std::map<std::filesystem::path, std::string> records;
};

MemoryState& Memory()
{
    static MemoryState state;
    return state;
}

// The one place a record's text is written.
std::error_code WriteRecord(const std::filesystem::path& path, std::string_view text)
{
    if (!Memory().on) return AtomicFile::Write(path, text);
    Memory().records[path] = std::string(text);
    return {};
}

}  // namespace

void StorageManager::UseMemoryStore(bool on)
{
    Memory().on = on;
    Memory().records.clear();
}

bool StorageManager::IsMemoryStore() { return Memory().on; }

StorageManager::WriteBatch::WriteBatch() { ++Batch().depth; }

StorageManager::WriteBatch::~WriteBatch()
{
    BatchState& batch = Batch();
    if (--batch.depth > 0) return;
    auto pending = std::move(batch.pending);
    batch.pending.clear();
    for (const auto& [path, text] : pending) {
        if (const std::error_code error = WriteRecord(path, text)) {
            ZLog::E(TAG, "SaveInLocalFile; cannot write " + PathText(path) + ": " + error.message() +
                             "; the record stays in memory only");
        }
    }
}

std::filesystem::path StorageManager::UserDirectory(std::string_view userId)
{
    return Engine::Application::persistentDataPath / "Save" / UserDirName(userId);
}

std::filesystem::path StorageManager::RecordPath(std::string_view userId, std::string_view key)
{
    return UserDirectory(userId) / key;
}

bool StorageManager::SaveInLocalFile(std::string_view userId, std::string_view key, std::string_view val)
{
    if (userId.empty()) {
        ZLog::E(TAG, "SaveInLocalFile; userId==null");
        return false;
    }
    const std::filesystem::path path = RecordPath(userId, key);
    if (BatchState& batch = Batch(); batch.depth > 0) {
        batch.pending[path] = std::string(val);
        return true;
    }
    if (const std::error_code error = WriteRecord(path, val)) {
        LogUnwritable(userId, key, error.message());
        return false;
    }
    return true;
}

std::optional<std::string> StorageManager::LoadFromLocalFile(std::string_view userId, std::string_view key)
{
    if (userId.empty()) {
        ZLog::E(TAG, "LoadFromLocalFile; userId==null");
        return std::nullopt;
    }
    const std::filesystem::path path = RecordPath(userId, key);
    if (const auto& pending = Batch().pending; !pending.empty()) {
        if (auto it = pending.find(path); it != pending.end()) return it->second;
    }
    if (Memory().on) {
        const auto& records = Memory().records;
        const auto it = records.find(path);
        if (it == records.end()) return std::nullopt;
        return it->second;
    }
    std::error_code error;
    std::optional<std::string> text = AtomicFile::Read(path, error);
    if (error) ZLog::E(TAG, "LoadFromLocalFile; cannot read " + PathText(path) + ": " + error.message());
    return text;
}

std::optional<nlohmann::json> StorageManager::LoadJson(std::string_view userId, std::string_view key)
{
    std::optional<std::string> text = LoadFromLocalFile(userId, key);
    if (!text || text->empty()) return std::nullopt;
    nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    if (json.is_discarded()) {
        SetAside(userId, key, "not JSON text");
        return std::nullopt;
    }
    if (json.is_null()) return std::nullopt;
    return json;
}

void StorageManager::SetAside(std::string_view userId, std::string_view key, std::string_view reason)
{
    const std::filesystem::path path = RecordPath(userId, key);
    std::filesystem::path aside = path;
    aside += ".corrupt-" + std::to_string(Engine::Clock::Now());
    if (MemoryState& memory = Memory(); memory.on) {
        memory.records[aside] = std::move(memory.records[path]);
        memory.records.erase(path);
        ZLog::E(TAG, "LoadFromLocalFile; unreadable record " + PathText(path) + " (" + std::string(reason) +
                         ") set aside; loading it as absent");
        return;
    }
    std::error_code error;
    std::filesystem::rename(path, aside, error);
    if (error) {
        ZLog::E(TAG, "LoadFromLocalFile; unreadable record " + PathText(path) + " (" + std::string(reason) +
                         ") could not be moved aside: " + error.message() + "; loading it as absent");
        return;
    }
    ZLog::E(TAG, "LoadFromLocalFile; unreadable record " + PathText(path) + " (" + std::string(reason) +
                     ") moved to " + PathText(aside) + "; loading it as absent");
}

void StorageManager::LogUnwritable(std::string_view userId, std::string_view key, std::string_view reason)
{
    ZLog::E(TAG, "SaveInLocalFile; cannot write " + PathText(RecordPath(userId, key)) + ": " +
                     std::string(reason) + "; the record stays in memory only");
}

void StorageManager::ClearUserLocalStorage(std::string_view userId, std::string_view key)
{
    const std::filesystem::path path = RecordPath(userId, key);
    Batch().pending.erase(path);
    Memory().records.erase(path);
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) ZLog::E(TAG, "ClearUserLocalStorage; cannot delete " + PathText(path) + ": " + error.message());
}

void StorageManager::ClearAllUserLocalStorage(std::string_view userId)
{
    const std::filesystem::path dir = UserDirectory(userId);
    const auto inDir = [&dir](const auto& entry) { return entry.first.parent_path() == dir; };
    std::erase_if(Batch().pending, inDir);
    std::erase_if(Memory().records, inDir);
    std::error_code error;
    std::filesystem::remove_all(dir, error);
    if (error) ZLog::E(TAG, "ClearAllUserLocalStorage; cannot delete " + PathText(dir) + ": " + error.message());
}

}  // namespace Velkgame::Core
