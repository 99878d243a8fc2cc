// The fish and timer records, whose loss costs seconds of play, reach the
// file at every save but are flushed to the device at most every 5 s and
// when the game goes away; every other record is flushed at every save.
#include <gtest/gtest.h>

#include "FrameTime.h"
#include "harness/StorageFixture.h"
#include "storage/AtomicFile.h"
#include "storage/StorageManager.h"

using Velkgame::Core::StorageManager;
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

TEST_F(RelaxedSyncTest, FishAndTimerSavesAreFlushedAtMostEveryFiveSecondsAndOnRequest)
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

        Engine::Time::realtimeSinceStartup = 104;
        EXPECT_EQ(SyncsOf(key, "{\"Num\":3}"), 0u);
        Engine::Time::realtimeSinceStartup = 109;
        EXPECT_EQ(SyncsOf(key, "{\"Num\":4}"), 1u) << "5 s after the last flush";
    }
    EXPECT_EQ(SyncsOf("Cat", "{}"), 1u);
    EXPECT_EQ(SyncsOf("Cat", "{}"), 1u) << "every other record at every save";
}

}  // namespace
}  // namespace StorageTest
