/*
 * Checks that a write batch holds back record saves and puts them on disk together when the
 * outermost batch ends or is committed. Until then loads see the collected text, and records
 * cleared meanwhile are dropped from it. When a write fails, the old files stay as they were. A
 * failed commit also brings a registered record owner back to what the disk holds, so memory and
 * files agree again. The tests force such failures by placing a directory where the storage layer
 * needs to write a file.
 */
#include "harness/StorageFixture.h"
#include "storage/RecordJournal.h"
#include "storage/RecordOwners.h"
#include "storage/StorageManager.h"

using Velkgame::Core::StorageManager;

namespace StorageTest {
namespace {

class WriteBatchTest : public StorageFixture {};

TEST_F(WriteBatchTest, SavesInsideABatchReachTheFileOnceWithTheLastText)
{
    const auto path = StorageManager::RecordPath("user1", "Cat");
    {
        // The extra scope matters, because the batch writes in its destructor. A true result from
        // a save in here means the text was taken, not that it is on disk.
        StorageManager::WriteBatch outer;
        EXPECT_TRUE(StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{\"a\":1}")));
        {
            StorageManager::WriteBatch inner;
            EXPECT_TRUE(StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{\"a\":2}")));
        }
        // The inner batch's end writes nothing; loads see the collected text.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), "{\"a\":2}");
        // Saving again after the inner batch has ended shows that the outer one is still
        // collecting.
        EXPECT_TRUE(StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{\"a\":3}")));
    }
    EXPECT_EQ(ReadFile(path), "{\"a\":3}");
    // Only the record remains, with no temp file or journal beside it.
    EXPECT_EQ(Entries(path.parent_path()), (std::vector<std::string>{"Cat"}));
}

TEST_F(WriteBatchTest, ClearedRecordsAreNotWrittenAtTheEnd)
{
    {
        StorageManager::WriteBatch batch;
        StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{}"));
        StorageManager::SaveInLocalFile("user2", "Gold", std::string_view("{}"));
        // One record is cleared by name and the other through its whole user, since both ways have
        // to drop the text waiting in the batch.
        StorageManager::ClearUserLocalStorage("user1", "Cat");
        StorageManager::ClearAllUserLocalStorage("user2");
        // No file was written so far, so any text returned here could only be the collected one.
        EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), std::nullopt);
    }
    EXPECT_FALSE(std::filesystem::exists(StorageManager::RecordPath("user1", "Cat")));
    EXPECT_FALSE(std::filesystem::exists(StorageManager::RecordPath("user2", "Gold")));
}

TEST_F(WriteBatchTest, AWriteThatFailsAtTheEndIsLoggedAndKeepsTheOldRecord)
{
    StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{\"old\":1}"));
    // The capture has to exist before the batch ends. A destructor returns nothing, so the log is
    // the only sign of the failed write.
    Engine::LogCapture capture;
    // Make the user directory unwritable by putting a file where the temp file goes.
    std::filesystem::create_directories(StorageManager::RecordPath("user1", "Cat.tmp"));
    {
        // The directory named Cat.tmp cannot be opened for writing. Unlike removed permissions,
        // this also stops a test run as root.
        StorageManager::WriteBatch batch;
        StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{\"new\":1}"));
    }
    EXPECT_TRUE(capture.Contains("cannot write"));
    // The new text goes to the temp file first, so a failure there never touches the record.
    EXPECT_EQ(ReadFile(StorageManager::RecordPath("user1", "Cat")), "{\"old\":1}");
}

// Two counters kept in memory, like a manager's, each in its own record.
class CounterOwner final : public Velkgame::Core::RecordOwner {
public:
    int cat = 0;
    int gold = 0;
    // A missing record counts as 0. Loads see the texts of an open batch, so reloading can bring
    // back the old values only once a failed batch has dropped its own.
    void Load() override
    {
        cat = std::stoi(StorageManager::LoadFromLocalFile("user1", "Cat").value_or("0"));
        gold = std::stoi(StorageManager::LoadFromLocalFile("user1", "Gold").value_or("0"));
        loaded = true;
    }
    // Outside a batch these are two separate writes, and a failure between them could leave one
    // new value beside one old.
    void Save() override
    {
        StorageManager::SaveInLocalFile("user1", "Cat", std::string_view(std::to_string(cat)));
        StorageManager::SaveInLocalFile("user1", "Gold", std::string_view(std::to_string(gold)));
    }
    bool IsLoaded() const override { return loaded; }
    bool loaded = false;
};

TEST_F(WriteBatchTest, AFailedCommitRollsMemoryBackToTheDiskAndTellsOnce)
{
    CounterOwner owner;
    // Registration is what links the batch to this owner; the batch is given no other reference to
    // it.
    Velkgame::Core::RecordOwners::Register(Velkgame::Core::RecordOwners::Stage::AfterTables, owner);
    WriteFile(StorageManager::RecordPath("user1", "Cat"), "1");
    WriteFile(StorageManager::RecordPath("user1", "Gold"), "10");
    owner.Load();
    // The journal cannot be written once the folder was checked: the commit fails.
    std::filesystem::create_directories(StorageManager::UserDirectory("user1") /
                                        Velkgame::Core::RecordJournal::FileName / "x");
    {
        StorageManager::WriteBatch batch;
        owner.cat = 2;
        owner.gold = 20;
        owner.Save();
        // Commit reports the failure, which the destructor could not. The batch still ends at the
        // closing brace and must not try the write again there.
        EXPECT_FALSE(batch.Commit());
    }
    EXPECT_EQ(owner.cat, 1) << "memory is as the disk is";
    EXPECT_EQ(owner.gold, 10);
    EXPECT_TRUE(StorageManager::TakeUnsavedNotice());
    EXPECT_FALSE(StorageManager::TakeUnsavedNotice()) << "told once";

    // A later single save of the owner persists nothing of the failed action.
    StorageManager::SaveInLocalFile("user1", "Gold", std::string_view(std::to_string(owner.gold)));
    // Without the rollback, the save of Gold just made would have stored 20 beside a Cat of 1,
    // half of an action that failed.
    EXPECT_EQ(ReadFile(StorageManager::RecordPath("user1", "Cat")), "1");
    EXPECT_EQ(ReadFile(StorageManager::RecordPath("user1", "Gold")), "10");

    // The disk recovers: the next action commits and the nested batch defers to the outer one.
    std::filesystem::remove_all(StorageManager::UserDirectory("user1") / Velkgame::Core::RecordJournal::FileName);
    StorageManager::WriteBatch batch;
    {
        StorageManager::WriteBatch inner;
        owner.cat = 3;
        owner.Save();
        // For a nested batch true does not mean written: the file still holds 1 until the outer
        // batch commits.
        EXPECT_TRUE(inner.Commit());
    }
    EXPECT_EQ(ReadFile(StorageManager::RecordPath("user1", "Cat")), "1");
    EXPECT_TRUE(batch.Commit());
    EXPECT_EQ(ReadFile(StorageManager::RecordPath("user1", "Cat")), "3");
}

}  // namespace
}  // namespace StorageTest
