#include "harness/StorageFixture.h"
#include "storage/StorageManager.h"

using Velkgame::Core::StorageManager;

namespace StorageTest {
namespace {

class WriteBatchTest : public StorageFixture {};

TEST_F(WriteBatchTest, SavesInsideABatchReachTheFileOnceWithTheLastText)
{
    const auto path = StorageManager::RecordPath("user1", "Cat");
    {
        StorageManager::WriteBatch outer;
        EXPECT_TRUE(StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{\"a\":1}")));
        {
            StorageManager::WriteBatch inner;
            EXPECT_TRUE(StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{\"a\":2}")));
        }
        // The inner batch's end writes nothing; loads see the collected text.
        EXPECT_FALSE(std::filesystem::exists(path));
        EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), "{\"a\":2}");
        EXPECT_TRUE(StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{\"a\":3}")));
    }
    EXPECT_EQ(ReadFile(path), "{\"a\":3}");
    EXPECT_EQ(Entries(path.parent_path()), (std::vector<std::string>{"Cat"}));
}

TEST_F(WriteBatchTest, ClearedRecordsAreNotWrittenAtTheEnd)
{
    {
        StorageManager::WriteBatch batch;
        StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{}"));
        StorageManager::SaveInLocalFile("user2", "Gold", std::string_view("{}"));
        StorageManager::ClearUserLocalStorage("user1", "Cat");
        StorageManager::ClearAllUserLocalStorage("user2");
        EXPECT_EQ(StorageManager::LoadFromLocalFile("user1", "Cat"), std::nullopt);
    }
    EXPECT_FALSE(std::filesystem::exists(StorageManager::RecordPath("user1", "Cat")));
    EXPECT_FALSE(std::filesystem::exists(StorageManager::RecordPath("user2", "Gold")));
}

TEST_F(WriteBatchTest, AWriteThatFailsAtTheEndIsLoggedAndKeepsTheOldRecord)
{
    StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{\"old\":1}"));
    Engine::LogCapture capture;
    // Make the user directory unwritable by putting a file where the temp file goes.
    std::filesystem::create_directories(StorageManager::RecordPath("user1", "Cat.tmp"));
    {
        StorageManager::WriteBatch batch;
        StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{\"new\":1}"));
    }
    EXPECT_TRUE(capture.Contains("cannot write"));
    EXPECT_EQ(ReadFile(StorageManager::RecordPath("user1", "Cat")), "{\"old\":1}");
}

}  // namespace
}  // namespace StorageTest
