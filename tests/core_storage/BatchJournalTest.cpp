// A write batch commits all of its records or none: a kill before the
// journal leaves every old record, a kill after it is rolled forward at the
// next start, and a failure in the middle replaces nothing.
#include <gtest/gtest.h>

#include "StorageFixture.h"
#include "core/storage/AtomicFile.h"
#include "core/storage/RecordJournal.h"
#include "core/storage/StorageManager.h"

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

TEST_F(BatchJournalTest, AKillAfterTheJournalIsRolledForwardAtTheNextStart)
{
    // The state a kill between the journal and the renames leaves: two new
    // records beside their old ones, one already renamed.
    WriteFile(Dir() / "Cat.tmp", "new Cat");
    WriteFile(Dir() / "Task.tmp", "new Task");
    WriteFile(Dir() / "Gold", "new Gold");
    WriteFile(Dir() / RecordJournal::FileName, "[\"Cat\",\"Gold\",\"Task\"]");

    EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Task"), "new Task");
    ExpectAll("new ");
    EXPECT_EQ(Entries(Dir()), (std::vector<std::string>{"Cat", "Gold", "Task"}));
}

TEST_F(BatchJournalTest, AKillBeforeTheJournalKeepsEveryOldRecord)
{
    WriteFile(Dir() / "Cat.tmp", "new Cat");
    WriteFile(Dir() / "Task.tmp", "new Task");
    EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), "old Cat");
    ExpectAll("old ");
}

TEST_F(BatchJournalTest, AJournalNamingPathsOutsideTheFolderMovesNothingThere)
{
    WriteFile(DataDir() / "victim.tmp", "x");
    WriteFile(Dir() / RecordJournal::FileName, "[\"../../victim\",\"/etc/passwd\",7]");
    EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), "old Cat");
    EXPECT_TRUE(std::filesystem::exists(DataDir() / "victim.tmp"));
    EXPECT_FALSE(std::filesystem::exists(Dir() / RecordJournal::FileName));
}

TEST_F(BatchJournalTest, AFailureInTheMiddleReplacesNoRecord)
{
    // A folder where Task's new text would go: that write fails.
    std::filesystem::create_directories(Dir() / "Task.tmp" / "x");
    SaveAllInOneBatch();
    ExpectAll("old ");
    EXPECT_TRUE(log.Contains("not committed"));
    EXPECT_FALSE(std::filesystem::exists(Dir() / "Cat.tmp"));
    EXPECT_FALSE(std::filesystem::exists(Dir() / RecordJournal::FileName));
}

}  // namespace
}  // namespace StorageTest
