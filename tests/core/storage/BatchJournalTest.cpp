// A write batch commits all of its records or none: a kill before the
// journal leaves every old record, a kill after it is rolled forward at the
// next start, a failure in the middle replaces nothing, and a batch whose
// renames fail after its journal is whole is finished before anything else
// is written in its folder.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "StaticState.h"
#include "harness/KillChild.h"
#include "harness/StorageFixture.h"
#include "storage/AtomicFile.h"
#include "storage/DiskSteps.h"
#include "storage/RecordJournal.h"
#include "storage/Sha256.h"
#include "storage/StorageManager.h"

using Velkgame::Core::StorageManager;
namespace AtomicFile = Velkgame::Core::AtomicFile;
namespace RecordJournal = Velkgame::Core::RecordJournal;

namespace StorageTest {
namespace {

class BatchJournalTest : public StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        for (const char* key : {"Cat", "Task", "Gold"}) WriteFile(Dir() / key, std::string("old ") + key);
    }
    std::filesystem::path Dir() const { return SaveDir() / "user1"; }
    void SaveAllInOneBatch()
    {
        StorageManager::WriteBatch batch;
        for (const char* key : {"Cat", "Task", "Gold"}) {
            StorageManager::SaveInLocalFile("user1", key, std::string_view(std::string("new ") + key));
        }
    }
    static constexpr const char* BatchId = "0123456789abcdef";
    // The journal of batch BatchId of `keys`, each with the new text "new <key>".
    static std::string Journal(const std::vector<std::string>& keys)
    {
        nlohmann::json records = nlohmann::json::array();
        for (const std::string& key : keys) {
            records.push_back({{"key", key}, {"sha256", Velkgame::Core::Sha256Hex("new " + key)}});
        }
        return nlohmann::json{{"batch", BatchId}, {"records", records}}.dump();
    }
    // Where batch BatchId writes the new text of `key`.
    std::filesystem::path Temp(const std::string& key) const
    {
        return RecordJournal::BatchTempPathOf(Dir() / key, BatchId);
    }
    void ExpectAll(const std::string& prefix)
    {
        for (const char* key : {"Cat", "Task", "Gold"}) EXPECT_EQ(ReadFile(Dir() / key), prefix + key) << key;
    }
};

TEST_F(BatchJournalTest, ABatchReplacesEveryRecordAndLeavesNothingBehind)
{
    const auto syncsBefore = AtomicFile::SyncCount();
    SaveAllInOneBatch();
    ExpectAll("new ");
    EXPECT_EQ(Entries(Dir()), (std::vector<std::string>{"Cat", "Gold", "Task"}));
    EXPECT_EQ(AtomicFile::SyncCount() - syncsBefore, 4u) << "each record once, and the journal";
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(BatchJournalTest, ABatchWhoseRenamesFailAfterItsJournalIsFinishedBeforeTheNextSaveThere)
{
    namespace DiskSteps = Velkgame::Core::DiskSteps;
    StorageManager::LoadFromLocalFile("user1", "Cat");  // the folder checked, as at a start
    bool renamesFail = true;
    DiskSteps::SetHook([&renamesFail](DiskSteps::Step step, const std::filesystem::path&) {
        return renamesFail && step == DiskSteps::Step::Rename ? std::make_error_code(std::errc::io_error)
                                                              : std::error_code{};
    });
    {
        StorageManager::WriteBatch batch;
        for (const char* key : {"Cat", "Task", "Gold"}) {
            StorageManager::SaveInLocalFile("user1", key, std::string_view(std::string("new ") + key));
        }
        EXPECT_TRUE(batch.Commit()) << "the journal is whole: the batch is written";
    }
    EXPECT_TRUE(std::filesystem::exists(Dir() / RecordJournal::FileName));
    // While the journal cannot be finished, nothing else is written there:
    // finishing it later would put the batch's text over the newer one.
    EXPECT_FALSE(StorageManager::SaveInLocalFile("user1", "Task", std::string_view("newer Task")));
    EXPECT_EQ(ReadFile(Dir() / "Task"), "old Task");

    renamesFail = false;
    EXPECT_TRUE(StorageManager::SaveInLocalFile("user1", "Task", std::string_view("newer Task")));
    DiskSteps::SetHook({});
    EXPECT_EQ(ReadFile(Dir() / "Cat"), "new Cat");
    EXPECT_EQ(ReadFile(Dir() / "Gold"), "new Gold");
    EXPECT_EQ(ReadFile(Dir() / "Task"), "newer Task") << "the later save comes after the batch";
    EXPECT_EQ(Entries(Dir()), (std::vector<std::string>{"Cat", "Gold", "Task"}));
    // And stays after it at the next start.
    Engine::StaticState::ResetAll();
    EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Task"), "newer Task");
    EXPECT_TRUE(log.Contains("is committed but not yet in place"));
}

TEST_F(BatchJournalTest, AKillAfterTheJournalIsRolledForwardAtTheNextStart)
{
    // The state a kill between the journal and the renames leaves: two new
    // records beside their old ones, one already renamed.
    WriteFile(Temp("Cat"), "new Cat");
    WriteFile(Temp("Task"), "new Task");
    WriteFile(Dir() / "Gold", "new Gold");
    WriteFile(Dir() / RecordJournal::FileName, Journal({"Cat", "Gold", "Task"}));

    EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Task"), "new Task");
    ExpectAll("new ");
    EXPECT_EQ(Entries(Dir()), (std::vector<std::string>{"Cat", "Gold", "Task"}));
}

TEST_F(BatchJournalTest, AJournalWhoseNewTextsDidNotAllReachTheDiskIsDroppedWhole)
{
    // A power cut: the journal is whole but Task's new text is not.
    WriteFile(Temp("Cat"), "new Cat");
    WriteFile(Temp("Task"), "new Ta");
    WriteFile(Dir() / RecordJournal::FileName, Journal({"Cat", "Task"}));
    EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), "old Cat");
    ExpectAll("old ");
    EXPECT_EQ(Entries(Dir()), (std::vector<std::string>{"Cat", "Gold", "Task"}));

    // A journal cut short by the cut.
    Engine::StaticState::ResetAll();
    Engine::Application::persistentDataPath = DataDir();
    WriteFile(Temp("Cat"), "new Cat");
    WriteFile(Dir() / RecordJournal::FileName, Journal({"Cat"}).substr(0, 20));
    EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), "old Cat");
}

TEST_F(BatchJournalTest, AKillBeforeTheJournalKeepsEveryOldRecord)
{
    WriteFile(Temp("Cat"), "new Cat");
    WriteFile(Temp("Task"), "new Task");
    EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), "old Cat");
    ExpectAll("old ");
    EXPECT_EQ(Entries(Dir()), (std::vector<std::string>{"Cat", "Gold", "Task"})) << "left temp files are removed";
}

TEST_F(BatchJournalTest, OnlyAJournalOfThisGamesCommitIsRolledForward)
{
    const std::string catSha = Velkgame::Core::Sha256Hex("new Cat");
    const std::vector<std::pair<std::string, std::string>> forged{
        // The old bare list, with a matching plain temp file.
        {"bare list", R"([{"key":"Cat","sha256":")" + catSha + R"("}])"},
        // This game's form, but the temp file does not carry the batch id.
        {"temp without the id", Journal({"Cat"})},
        // A batch id that is no id (it could name a path).
        {"bad id", R"({"batch":"../x","records":[{"key":"Cat","sha256":")" + catSha + R"("}]})"},
    };
    for (const auto& [what, journal] : forged) {
        SCOPED_TRACE(what);
        Engine::StaticState::ResetAll();
        Engine::Application::persistentDataPath = DataDir();
        WriteFile(Dir() / "Cat.tmp", "new Cat");
        WriteFile(Dir() / RecordJournal::FileName, journal);
        EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), "old Cat");
        EXPECT_EQ(Entries(Dir()), (std::vector<std::string>{"Cat", "Gold", "Task"}));
    }
}

TEST_F(BatchJournalTest, AJournalPathThatIsNoFileIsMovedAsideAndBatchesWork)
{
    std::filesystem::create_directories(Dir() / RecordJournal::FileName / "x");
    SaveAllInOneBatch();
    ExpectAll("new ");
    EXPECT_TRUE(log.Contains("is not a regular file; moved to"));
    EXPECT_FALSE(std::filesystem::exists(Dir() / RecordJournal::FileName));
}

TEST_F(BatchJournalTest, AJournalNamingPathsOutsideTheFolderMovesNothingThere)
{
    WriteFile(DataDir() / "victim.tmp", "x");
    WriteFile(Dir() / RecordJournal::FileName,
              R"([{"key":"../../victim","sha256":")" + Velkgame::Core::Sha256Hex("x") + R"("},{"key":7}])");
    EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), "old Cat");
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "victim.tmp"));
    EXPECT_FALSE(std::filesystem::exists(Dir() / RecordJournal::FileName));
}

TEST_F(BatchJournalTest, AFailureInTheMiddleReplacesNoRecord)
{
    // A folder appears where the journal goes once the folder was checked: that write fails.
    EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), "old Cat");
    std::filesystem::create_directories(Dir() / RecordJournal::FileName / "x");
    SaveAllInOneBatch();
    ExpectAll("old ");
    EXPECT_TRUE(log.Contains("not committed"));
    EXPECT_EQ(Entries(Dir()), (std::vector<std::string>{"Batch.journal", "Cat", "Gold", "Task"}));
}

TEST_F(BatchJournalTest, AProcessKilledDuringBatchesLeavesItsRecordsInStep)
{
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Every batch writes one counter into all three records.
            for (int i = 1;; ++i) {
                StorageManager::WriteBatch batch;
                for (const char* key : {"Cat", "Task", "Gold"}) {
                    StorageManager::SaveInLocalFile("user1", key, std::string_view(std::to_string(i) + key));
                }
            }
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + round * 3));
        ASSERT_TRUE(KillChild(child));

        // The next start: the folder is checked afresh.
        Engine::StaticState::ResetAll();
        Engine::Application::persistentDataPath = DataDir();
        const auto cat = StorageManager::LoadFromLocalFile("user1", "Cat");
        ASSERT_TRUE(cat);
        const std::string counter = cat->substr(0, cat->size() - 3);
        EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Task"), counter + "Task");
        EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Gold"), counter + "Gold");
        EXPECT_FALSE(std::filesystem::exists(Dir() / RecordJournal::FileName));
    }
}

}  // namespace
}  // namespace StorageTest
