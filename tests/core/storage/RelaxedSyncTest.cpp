// The fish and timer records, whose loss costs a minute of play, reach the
// file at every save but are flushed to the device at most every
// RelaxedSyncSeconds and when the game goes away; so are the records of a
// batch that flushes later (the mice's); every other record is flushed at
// every save.
#include <gtest/gtest.h>

#include "FrameTime.h"
#include "harness/StorageFixture.h"
#include "storage/AtomicFile.h"
#include "storage/SavePolicy.h"
#include "storage/StorageManager.h"

using Velkgame::Core::StorageManager;
using Velkgame::Core::SavePolicy::RelaxedSyncSeconds;
namespace AtomicFile = Velkgame::Core::AtomicFile;

namespace StorageTest {
namespace {

class RelaxedSyncTest : public StorageFixture {
protected:
    void TearDown() override
    {
        Engine::Time::Reset();
        StorageFixture::TearDown();
    }
    // The flushes one save makes.
    static std::uint64_t SyncsOf(const char* key, const char* text)
    {
        const auto before = AtomicFile::SyncCount();
        EXPECT_TRUE(StorageManager::SaveInLocalFile("user1", key, std::string_view(text)));
        return AtomicFile::SyncCount() - before;
    }
};

TEST_F(RelaxedSyncTest, FishAndTimerSavesAreFlushedAtMostEveryFlushIntervalAndOnRequest)
{
    for (const char* key : {"Gold", "TimerStorageData"}) {
        SCOPED_TRACE(key);
        Engine::Time::realtimeSinceStartup = 100;
        EXPECT_EQ(SyncsOf(key, "{\"Num\":1}"), 1u) << "the first save of a session";
        Engine::Time::realtimeSinceStartup = 103;
        EXPECT_EQ(SyncsOf(key, "{\"Num\":2}"), 0u);
        EXPECT_EQ(ReadFile(StorageManager::RecordPath("user1", key)), "{\"Num\":2}") << "the file has the save";

        const auto before = AtomicFile::SyncCount();
        StorageManager::SyncPending();
        EXPECT_EQ(AtomicFile::SyncCount() - before, 1u);
        StorageManager::SyncPending();
        EXPECT_EQ(AtomicFile::SyncCount() - before, 1u) << "nothing left to flush";

        Engine::Time::realtimeSinceStartup = 103 + RelaxedSyncSeconds - 1;
        EXPECT_EQ(SyncsOf(key, "{\"Num\":3}"), 0u);
        Engine::Time::realtimeSinceStartup = 103 + RelaxedSyncSeconds;
        EXPECT_EQ(SyncsOf(key, "{\"Num\":4}"), 1u) << "the interval after the last flush";
    }
    EXPECT_EQ(SyncsOf("Cat", "{}"), 1u);
    EXPECT_EQ(SyncsOf("Cat", "{}"), 1u) << "every other record at every save";
}

TEST_F(RelaxedSyncTest, ABatchThatFlushesLaterIsWrittenWholeAndFlushedWhenDueOrOnRequest)
{
    using Batch = StorageManager::WriteBatch;
    // Two records of one batch, flushed at once: both, the journal and the folder.
    const auto commit = [](Batch::Flush flush, const char* text) {
        const auto before = AtomicFile::SyncCount();
        {
            Batch batch(flush);
            StorageManager::SaveInLocalFile("user1", "Cat", std::string_view(text));
            StorageManager::SaveInLocalFile("user1", "ClientCurrency", std::string_view(text));
        }
        return AtomicFile::SyncCount() - before;
    };
    Engine::Time::realtimeSinceStartup = 10;
    EXPECT_EQ(commit(Batch::Flush::Now, "{\"n\":1}"), 3u) << "two records and the journal";
    Engine::Time::realtimeSinceStartup = 20;
    EXPECT_EQ(commit(Batch::Flush::Later, "{\"n\":2}"), 0u);
    for (const char* key : {"Cat", "ClientCurrency"}) {
        EXPECT_EQ(ReadFile(StorageManager::RecordPath("user1", key)), "{\"n\":2}") << key << " is in place";
    }
    EXPECT_FALSE(std::filesystem::exists(StorageManager::UserDirectory("user1") / "Batch.journal"));
    const auto before = AtomicFile::SyncCount();
    StorageManager::SyncPending();
    EXPECT_EQ(AtomicFile::SyncCount() - before, 2u) << "going away flushes both";

    Engine::Time::realtimeSinceStartup = 20 + RelaxedSyncSeconds - 1;
    EXPECT_EQ(commit(Batch::Flush::Later, "{\"n\":3}"), 0u) << "flushed by the request, not due yet";
    Engine::Time::realtimeSinceStartup = 20 + RelaxedSyncSeconds;
    EXPECT_EQ(commit(Batch::Flush::Later, "{\"n\":4}"), 3u) << "due: flushed as a player's action is";
    // A later batch that holds one flushing at once flushes at once.
    Engine::Time::realtimeSinceStartup = 21 + RelaxedSyncSeconds;
    const auto nested = AtomicFile::SyncCount();
    {
        Batch outer(Batch::Flush::Later);
        Batch inner;
        StorageManager::SaveInLocalFile("user1", "Cat", std::string_view("{}"));
        StorageManager::SaveInLocalFile("user1", "ClientCurrency", std::string_view("{}"));
    }
    EXPECT_EQ(AtomicFile::SyncCount() - nested, 3u);
}

}  // namespace
}  // namespace StorageTest
