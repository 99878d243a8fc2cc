/*
 * Gives each test a fresh environment and removes it afterwards. SetUp clears the static state
 * first, then puts the data folder, clock and random seed in place, and loads the tables and seams
 * last. ReadRecord and WriteRecord go straight to the files under Save, past the managers, so a
 * test can plant a record before loading and see what was really stored. SetNow and SetGlobals
 * change what later reads get; a value that a manager has already taken over is not updated by
 * them.
 */
#include "EconomyFixture.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <random>
#include <sstream>

#include "Application.h"
#include "AwardTableDataItem.h"
#include "GlobalTableDataItem.h"
#include "HostSeams.h"
#include "Random.h"
#include "Resources.h"
#include "StaticState.h"
#include "TaskTableDataItem.h"
#include "VipGradeTableDataItem.h"
#include "WithdrawTableDataItem.h"
#include "tablestore/TableManager.h"

namespace EconomyTest {

void EconomyFixture::SetUp()
{
    Engine::StaticState::ResetAll();
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    std::random_device seed;
    // The random suffix keeps test processes running at the same time out of each other's folder.
    _dataDir = std::filesystem::temp_directory_path() / ("economy_test_" + std::to_string(seed()));
    std::filesystem::create_directories(_dataDir);
    Engine::Application::persistentDataPath = _dataDir;
    // Noon is hours away from both day boundaries, midnight and six o'clock, so a test that sets
    // no time does not meet a reset by accident.
    _clock = std::make_shared<Engine::FakeClock>(At(2026, 6, 15, 12));
    Engine::Clock::Set(_clock);
    Engine::Random::Seed(7);
    _log = std::make_unique<Engine::LogCapture>();
    using namespace Velkgame::Records;
    using namespace Velkgame::Core;
    using namespace Velkgame::Flow;
    TableManager::LoadTableSync<GlobalTableDataItem>();
    TableManager::LoadTableSync<AwardTableDataItem>();
    TableManager::LoadTableSync<VipGradeTableDataItem>();
    TableManager::LoadTableSync<WithdrawTableDataItem>();
    TableManager::LoadTableSync<TaskTableDataItem>();
    // Grants reach the managers through the bridge, whose seams the game's
    // start-up installs.
    HostSeams::Install();
}

void EconomyFixture::TearDown()
{
    _log.reset();
    Engine::StaticState::ResetAll();
    Engine::Clock::Set(nullptr);
    std::error_code ignored;
    // The overload with an error code does not throw, so a file that cannot be deleted leaves a
    // folder behind but does not fail the test.
    std::filesystem::remove_all(_dataDir, ignored);
}

Engine::Ticks EconomyFixture::At(int year, int month, int day, int hour, int minute, int second)
{
    return Engine::ToTicks({year, month, day, hour, minute, second});
}

void EconomyFixture::SetNow(int year, int month, int day, int hour, int minute, int second)
{
    _clock->Set(At(year, month, day, hour, minute, second));
}

// Copies the cached rows, changes the values that match and caches the copy as the new table. Keys
// are compared without regard to case. A name that matches no row is dropped without a message and
// adds nothing, and a second call keeps the values set by the first.
void EconomyFixture::SetGlobals(const std::map<std::string, std::string>& values)
{
    using namespace Velkgame::Records;
    using namespace Velkgame::Core;
    using namespace Velkgame::Flow;
    std::vector<GlobalTableDataItem> rows;
    for (const auto& row : TableManager::GetTableDict<GlobalTableDataItem>()) {
        GlobalTableDataItem copy = *row;
        std::string key = copy.Key;
        std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return std::tolower(c); });
        for (const auto& [name, value] : values) {
            std::string wanted = name;
            std::transform(wanted.begin(), wanted.end(), wanted.begin(),
                           [](unsigned char c) { return std::tolower(c); });
            if (wanted == key) copy.Value = value;
        }
        rows.push_back(copy);
    }
    TableManager::CacheTable<GlobalTableDataItem>(std::move(rows));
}

// A missing file gives an empty result, which tests use to show that nothing was saved. A file
// that is not valid JSON throws.
std::optional<nlohmann::json> EconomyFixture::ReadRecord(const std::string& key, const std::string& userId) const
{
    std::ifstream in(_dataDir / "Save" / userId / key, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str());
}

// Replaces the whole file, so fields left out are absent from the record. The managers see it at
// their next load.
void EconomyFixture::WriteRecord(const std::string& key, const nlohmann::json& record, const std::string& userId) const
{
    std::filesystem::create_directories(_dataDir / "Save" / userId);
    std::ofstream out(_dataDir / "Save" / userId / key, std::ios::binary);
    out << record.dump();
}

}  // namespace EconomyTest
