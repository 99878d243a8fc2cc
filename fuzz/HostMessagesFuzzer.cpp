// Fuzzes the host bridge's inbound dispatch: each input is a run of host
// messages (one byte choosing the method, two bytes of length, the text),
// delivered to the real listener with the real tables and economy loaded,
// one frame stepped after each. Any crash, sanitizer report or uncaught
// exception is a finding: a host message must never take the game down.
#include <unistd.h>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "AndroidMessageListener.h"
#include "Application.h"
#include "AwardTableDataItem.h"
#include "Backend.h"
#include "ClientDataManager.h"
#include "Clock.h"
#include "GameLoop.h"
#include "GameWiring.h"
#include "GlobalTableDataItem.h"
#include "Log.h"
#include "Resources.h"
#include "SdkManager.h"
#include "StatisticUtils.h"
#include "TaskManager.h"
#include "TaskTableDataItem.h"
#include "UserManager.h"
#include "VipGradeTableDataItem.h"
#include "WithdrawTableDataItem.h"
#include "tablestore/TableManager.h"

using namespace Velkgame::Records;
using namespace Velkgame::Core;
using namespace Velkgame::Host;
using namespace Velkgame::Economy;
using namespace Velkgame::Flow;

namespace {

Engine::NullBackend g_backend;

void LoginEconomy()
{
    TaskManager::Instance().LoadData();
    ClientDataManager::InitData();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // The log would dominate the run time; findings are crashes, not lines.
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    const auto dataDir = std::filesystem::temp_directory_path() / ("catmerge-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dataDir);
    Engine::Application::persistentDataPath = dataDir;
    Engine::Clock::Set(std::make_shared<Engine::FakeClock>(Engine::ToTicks({2026, 6, 15, 12, 0, 0})));
    Engine::GameLoop::Instance().SetBackend(&g_backend);
    TableManager::LoadTableSync<GlobalTableDataItem>();
    TableManager::LoadTableSync<AwardTableDataItem>();
    TableManager::LoadTableSync<VipGradeTableDataItem>();
    TableManager::LoadTableSync<WithdrawTableDataItem>();
    TableManager::LoadTableSync<TaskTableDataItem>();
    // The bridge reaches the screens and the economy through the game's seams.
    GameWiring::Install();
    AndroidMessageListener::Init();
    LoginEconomy();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const std::vector<std::string_view> names = AndroidMessageListener::MessageNames();
    // A logout in the previous input dropped the economy; log in again.
    if (!ClientDataManager::CurrencyManager().IsLoaded()) LoginEconomy();

    std::size_t at = 0;
    while (at + 3 <= size) {
        const std::size_t choice = data[at] % (names.size() + 1);
        const std::size_t length = std::min<std::size_t>(data[at + 1] | (data[at + 2] << 8), size - at - 3);
        const std::string_view text(reinterpret_cast<const char*>(data + at + 3), length);
        at += 3 + length;
        if (choice == names.size()) {
            // A reward video between messages, so its answers meet a request.
            SdkManager::PlayNormalVideoAd(StatisticUtils::VideoLocation::NormalOffline);
        } else {
            AndroidMessageListener::Deliver(names[choice], text);
        }
        Engine::GameLoop::Instance().Step(1.0 / 60.0);
    }
    return 0;
}
