/*
 * Gives each host test fresh engine state, its own data folder, a fixed clock and a recorder in
 * front of the local host. Calls from SdkManager reach the recorder, which notes them and passes
 * them on; answers return through AndroidMessageListener, from the local host or from a test's
 * Deliver. SetUp loads tables but no account, so tests on balances call LoginEconomy first.
 * UseHostApplication cuts off the local host, and the test then supplies the answers. Frames moves
 * the clock and the game loop together.
 */
#include "HostFixture.h"

#include <fstream>
#include <random>
#include <sstream>

#include "AndroidMessageListener.h"
#include "Application.h"
#include "AwardTableDataItem.h"
#include "ClientDataManager.h"
#include "GameLoop.h"
#include "GlobalTableDataItem.h"
#include "HostSeams.h"
#include "Random.h"
#include "Resources.h"
#include "ScriptedHost.h"
#include "SdkManager.h"
#include "StaticState.h"
#include "TaskManager.h"
#include "TaskTableDataItem.h"
#include "UserManager.h"
#include "VipGradeTableDataItem.h"
#include "WithdrawTableDataItem.h"
#include "tablestore/TableManager.h"

namespace HostTest {

void RecordingHost::CallAndroidStaticMethod(std::string_view methodName, const Velkgame::Host::HostArgs& callArgs)
{
    // Recorded before it is passed on, so calls the answer triggers come later in the list and
    // calls[0] is the operation's own.
    calls.push_back(Velkgame::Host::ScriptedHost::CallText(methodName, callArgs));
    args.push_back(callArgs);
    if (next) next->CallAndroidStaticMethod(methodName, callArgs);
}

std::vector<std::string> RecordingHost::CallsTo(std::string_view methodName) const
{
    std::vector<std::string> found;
    // The bracket ends the name, so asking for "showAd" does not match "showAdBanner(".
    const std::string prefix = "call " + std::string(methodName) + "(";
    for (const std::string& call : calls) {
        if (call.starts_with(prefix)) found.push_back(call);
    }
    return found;
}

void HostFixture::SetUp()
{
    using namespace Velkgame::Records;
    using namespace Velkgame::Core;
    using namespace Velkgame::Host;
    using namespace Velkgame::Flow;
    Engine::GameLoop::Instance().Reset();
    Engine::StaticState::ResetAll();
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    std::random_device seed;
    _dataDir = std::filesystem::temp_directory_path() / ("host_test_" + std::to_string(seed()));
    std::filesystem::create_directories(_dataDir);
    Engine::Application::persistentDataPath = _dataDir;
    _clock = std::make_shared<Engine::FakeClock>(Engine::ToTicks({2026, 6, 15, 12, 0, 0}));
    Engine::Clock::Set(_clock);
    Engine::Random::Seed(7);
    _log = std::make_unique<Engine::LogCapture>();
    TableManager::LoadTableSync<GlobalTableDataItem>();
    TableManager::LoadTableSync<AwardTableDataItem>();
    TableManager::LoadTableSync<VipGradeTableDataItem>();
    TableManager::LoadTableSync<WithdrawTableDataItem>();
    TableManager::LoadTableSync<TaskTableDataItem>();
    // The bridge reaches the screens through the seam the game's start-up
    // installs, the economy takes the bridge's events, and the local host
    // answers behind the recorder.
    HostSeams::Install();
    AndroidMessageListener::Init();
    // Must be read before SetHost; afterwards Host() would give the recorder itself, which would
    // then forward to itself without end.
    _host.next = SdkManager::Host();
    SdkManager::SetHost(&_host);
}

void HostFixture::TearDown()
{
    // Undoes UseHostApplication, so the next test starts in local mode.
    Velkgame::Host::SdkManager::IsLocalDebug = true;
    _log.reset();
    Engine::GameLoop::Instance().Reset();
    Engine::StaticState::ResetAll();
    Engine::Clock::Set(nullptr);
    std::error_code ignored;
    std::filesystem::remove_all(_dataDir, ignored);
}

void HostFixture::LoginEconomy()
{
    Velkgame::Economy::TaskManager::Instance().LoadData();
    Velkgame::Economy::ClientDataManager::InitData();
    // Comes last: grants held until the game is ready need the balances loaded above.
    Velkgame::Host::AndroidMessageListener::SetGameReady(true);
}

void HostFixture::UseHostApplication()
{
    Velkgame::Host::SdkManager::IsLocalDebug = false;
    // Calls are still recorded but nobody answers them, which lets a test choose when an answer
    // comes, or leave it out.
    _host.next = nullptr;
    // As the JNI host's attachment: nobody until the host's login.
    Velkgame::Host::UserManager::ClearUserData();
}

void HostFixture::Frames(int count, double seconds)
{
    for (int i = 0; i < count; ++i) {
        // The clock moves first, so code run by the step already sees the new time.
        _clock->AdvanceSeconds(seconds);
        Engine::GameLoop::Instance().Step(seconds);
    }
}

void HostFixture::Deliver(std::string_view method, std::string_view text)
{
    Velkgame::Host::AndroidMessageListener::Deliver(method, text);
}

std::optional<nlohmann::json> HostFixture::ReadRecord(const std::string& key, const std::string& userId) const
{
    std::ifstream in(_dataDir / "Save" / userId / key, std::ios::binary);
    // No file gives an empty optional, while a file with broken JSON makes the parse below throw.
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

}  // namespace HostTest
