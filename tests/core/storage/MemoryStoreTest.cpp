// The memory store the simulator plays on: a record saved is read back as it
// was when saved (the store keeps a copy and makes its text on reading), a
// text save or a clear replaces it, batched saves take effect in the order
// they were made, and nothing touches the disk.
#include <gtest/gtest.h>

#include "harness/StorageFixture.h"
#include "storage/StorageManager.h"

using namespace Velkgame::Core;
using StorageTest::SampleStoData;

namespace {

class MemoryStoreTest : public StorageTest::StorageFixture {
protected:
    void SetUp() override
    {
        StorageTest::StorageFixture::SetUp();
        StorageManager::UseMemoryStore(true);
    }
    void TearDown() override
    {
        StorageManager::UseMemoryStore(false);
        StorageTest::StorageFixture::TearDown();
    }
};

TEST_F(MemoryStoreTest, ARecordReadsAsItWasSavedUntilReplacedOrCleared)
{
    SampleStoData data;
    data.Count = 3;
    data.Counters[7] = 2;
    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
    data.Count = 99;  // after the save: not the record's
    EXPECT_EQ(StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample")->Count, 3);
    const std::optional<std::string> text = StorageManager::LoadFromLocalFile("user1", "Sample");
    ASSERT_TRUE(text);
    EXPECT_NE(text->find("\"Count\":3"), std::string::npos) << *text;

    // A later typed save wins over the text made from the earlier one.
    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
    EXPECT_EQ(StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample")->Count, 99);
    // A text save replaces a typed one not yet read.
    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", std::string_view("{\"Count\":5}")));
    EXPECT_EQ(StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample")->Count, 5);
    // A batched save commits its text over a typed one.
    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
    {
        StorageManager::WriteBatch batch;
        data.Count = 11;
        ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
    }
    EXPECT_EQ(StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample")->Count, 11);

    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
    StorageManager::ClearUserLocalStorage("user1", "Sample");
    EXPECT_FALSE(StorageManager::LoadFromLocalFile("user1", "Sample"));
    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Other", data));
    StorageManager::ClearAllUserLocalStorage("user1");
    EXPECT_FALSE(StorageManager::LoadFromLocalFile("user1", "Other"));
    EXPECT_FALSE(std::filesystem::exists(SaveDir()));
}

// A batch in memory keeps typed saves as copies and text saves as text:
// whichever came last is the record, inside the batch and after it.
TEST_F(MemoryStoreTest, InABatchTheLastSaveWinsWhateverItsKind)
{
    SampleStoData data;
    {
        StorageManager::WriteBatch batch;
        ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", std::string_view("{\"Count\":5}")));
        data.Count = 6;
        ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
        EXPECT_EQ(StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample")->Count, 6);
    }
    EXPECT_EQ(StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample")->Count, 6);
    {
        StorageManager::WriteBatch batch;
        data.Count = 7;
        ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
        ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", std::string_view("{\"Count\":8}")));
        EXPECT_EQ(StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample")->Count, 8);
    }
    EXPECT_EQ(StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample")->Count, 8);
}

// A record saved again over its unread copy holds only what the last save
// held (no entry of the earlier one is left), and the same user and key in
// another data folder is another record.
TEST_F(MemoryStoreTest, ASaveAgainReplacesTheWholeCopyAndDataFoldersStayApart)
{
    SampleStoData data;
    data.Count = 3;
    data.Counters[1] = 10;
    data.Counters[2] = 20;
    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
    data.Counters.Remove(1);
    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
    const auto loaded = StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->Counters.Items().size(), 1U);
    EXPECT_FALSE(loaded->Counters.Contains(1));

    const std::filesystem::path first = Engine::Application::persistentDataPath;
    Engine::Application::persistentDataPath = first / "other";
    EXPECT_FALSE(StorageManager::LoadFromLocalFile("user1", "Sample"));
    data.Count = 4;
    ASSERT_TRUE(StorageManager::SaveInLocalFile("user1", "Sample", data));
    Engine::Application::persistentDataPath = first;
    EXPECT_EQ(StorageManager::LoadFromLocalFile<SampleStoData>("user1", "Sample")->Count, 3);
}

}  // namespace
