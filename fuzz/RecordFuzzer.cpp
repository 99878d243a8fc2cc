// Fuzzes the record reader: the first byte of an input picks a record type,
// the rest is stored as that record's file and loaded through the storage,
// with its numbers checked. A damaged record must load clamped, set aside or
// absent, never crash or reach undefined behaviour.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "Application.h"
#include "CatStoData.h"
#include "ClientAccumulationData.h"
#include "ClientCurrencyInfo.h"
#include "ClientDividendManager.h"
#include "ClientTlbTaskInfo.h"
#include "FakeRankStoData.h"
#include "FishStoData.h"
#include "LocalWithdrawHistory.h"
#include "Log.h"
#include "StaticState.h"
#include "TaskStoData.h"
#include "audio/SettingStoData.h"
#include "storage/StorageManager.h"
#include "timer/TimerStorageData.h"

using namespace Velkgame;
using Core::StorageManager;

namespace {

template <class T>
void Load(const std::string& text)
{
    const std::filesystem::path path = StorageManager::RecordPath("user1", "Record");
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    if (auto record = StorageManager::LoadLocalDefault<T>("user1", "Record")) {
        StorageManager::SaveLocalDefault("user1", "Record", *record);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    const auto dataDir =
        std::filesystem::temp_directory_path() / ("catmerge-fuzz-records-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    Engine::Application::persistentDataPath = dataDir;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) return 0;
    // Each input starts from a clean session (no record marked unreadable).
    Engine::StaticState::ResetAll();
    std::filesystem::remove_all(StorageManager::UserDirectory("user1"));
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    switch (data[0] % 13) {
    case 0: Load<Core::TimerStorageData>(text); break;
    case 1: Load<Core::SettingStoData>(text); break;
    case 2: Load<Cat::FishStoData>(text); break;
    case 3: Load<Cat::CatStoData>(text); break;
    case 4: Load<Economy::TaskStoData>(text); break;
    case 5: Load<Economy::ClientCurrencyInfo>(text); break;
    case 6: Load<Economy::ClientAccumulationData>(text); break;
    case 7: Load<Economy::ClientDailyLuckyWheelStoData>(text); break;
    case 8: Load<Economy::ClientDividendInfo>(text); break;
    case 9: Load<Economy::ClientTlbTaskInfo>(text); break;
    case 10: Load<Economy::ClientTlbSignTaskInfo>(text); break;
    case 11: Load<Economy::FakeRankStoData>(text); break;
    default: Load<Host::LocalWithdrawHistoryStoData>(text); break;
    }
    return 0;
}
