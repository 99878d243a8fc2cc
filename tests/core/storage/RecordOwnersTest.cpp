// The record owners' registry: a login loads each stage in the order of
// registration, and a change of user (save, reload) and a midnight in play
// (daily checks) run over the loaded owners in that same order; saves and
// daily checks are committed together; an owner registers once, and a reset
// of the process state empties the registry.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness/StorageFixture.h"
#include "storage/RecordOwners.h"
#include "storage/StorageManager.h"

using Velkgame::Core::RecordOwner;
using Velkgame::Core::RecordOwners;
using Velkgame::Core::StorageManager;

namespace StorageTest {
namespace {

using Stage = RecordOwners::Stage;

class RecordOwnersTest : public StorageFixture {
protected:
    // Writes down every call it gets; its save and daily check write its
    // own record and note how many of the owners' records were on disk then.
    class Recorder final : public RecordOwner {
    public:
        Recorder(RecordOwnersTest& test, std::string name) : _test(test), _name(std::move(name)) {}
        void Load() override
        {
            _test.calls.push_back(_name + " load");
            loaded = true;
        }
        void Reload() override { _test.calls.push_back(_name + " reload"); }
        void Save() override { Write("save"); }
        void DailyCheck() override { Write("daily"); }
        bool IsLoaded() const override { return loaded; }

        bool loaded = false;

    private:
        void Write(const std::string& step)
        {
            _test.calls.push_back(_name + " " + step);
            _test.onDiskAtWrite.push_back(_test.RecordsOnDisk());
            StorageManager::SaveInLocalFile("user1", _name, std::string_view("{}"));
        }
        RecordOwnersTest& _test;
        std::string _name;
    };

    int RecordsOnDisk() const
    {
        int count = 0;
        for (const char* name : {"settings", "timer", "board", "economy"}) {
            if (std::filesystem::exists(StorageManager::RecordPath("user1", name))) ++count;
        }
        return count;
    }

    // Registered as a login loads them: two before the tables, two after.
    void RegisterAll()
    {
        RecordOwners::Register(Stage::BeforeTables, settings);
        RecordOwners::Register(Stage::BeforeTables, timer);
        RecordOwners::Register(Stage::AfterTables, board);
        RecordOwners::Register(Stage::AfterTables, economy);
    }

    std::vector<std::string> calls;
    std::vector<int> onDiskAtWrite;
    Recorder settings{*this, "settings"};
    Recorder timer{*this, "timer"};
    Recorder board{*this, "board"};
    Recorder economy{*this, "economy"};
};

TEST_F(RecordOwnersTest, ALoginLoadsEachStageInTheOrderOfRegistration)
{
    RegisterAll();
    RecordOwners::Load(Stage::BeforeTables);
    EXPECT_EQ(calls, (std::vector<std::string>{"settings load", "timer load"}));
    RecordOwners::Load(Stage::AfterTables);
    EXPECT_EQ(calls, (std::vector<std::string>{"settings load", "timer load", "board load", "economy load"}));
}

TEST_F(RecordOwnersTest, SaveReloadAndDailyChecksRunOverTheLoadedOwnersInTheLoadOrder)
{
    RegisterAll();
    settings.loaded = true;
    timer.loaded = true;
    economy.loaded = true;  // the board never loaded
    const struct {
        const char* what;
        std::function<void()> run;
        std::vector<std::string> expected;
    } cases[] = {
        {"save", RecordOwners::SaveAll, {"settings save", "timer save", "economy save"}},
        {"reload", RecordOwners::ReloadAll, {"settings reload", "timer reload", "economy reload"}},
        {"daily", RecordOwners::RunDailyChecks, {"settings daily", "timer daily", "economy daily"}},
    };
    for (const auto& c : cases) {
        calls.clear();
        c.run();
        EXPECT_EQ(calls, c.expected) << c.what;
    }
    EXPECT_TRUE(RecordOwners::AnyLoaded());
    settings.loaded = timer.loaded = economy.loaded = false;
    EXPECT_FALSE(RecordOwners::AnyLoaded());
}

TEST_F(RecordOwnersTest, SavesAndDailyChecksAreCommittedTogether)
{
    RegisterAll();
    RecordOwners::Load(Stage::BeforeTables);
    RecordOwners::Load(Stage::AfterTables);
    for (const auto& run : {RecordOwners::SaveAll, RecordOwners::RunDailyChecks}) {
        for (const char* name : {"settings", "timer", "board", "economy"}) {
            StorageManager::ClearUserLocalStorage("user1", name);
        }
        onDiskAtWrite.clear();
        run();
        EXPECT_EQ(onDiskAtWrite, (std::vector<int>{0, 0, 0, 0})) << "no record written before the last one's turn";
        EXPECT_EQ(RecordsOnDisk(), 4);
    }
}

TEST_F(RecordOwnersTest, AnOwnerRegistersOnceAndAResetEmptiesTheRegistry)
{
    RecordOwners::Register(Stage::AfterTables, board);
    RecordOwners::Register(Stage::AfterTables, board);
    EXPECT_TRUE(log.Contains("[RecordOwners]: Register; already registered, refused"));
    RecordOwners::Load(Stage::AfterTables);
    EXPECT_EQ(calls, (std::vector<std::string>{"board load"}));

    Engine::StaticState::ResetAll();
    calls.clear();
    RecordOwners::Load(Stage::AfterTables);
    RecordOwners::SaveAll();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(RecordOwners::AnyLoaded()) << "the loaded board is no longer registered";
}

}  // namespace
}  // namespace StorageTest
