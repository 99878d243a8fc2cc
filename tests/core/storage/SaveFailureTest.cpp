// Saves that cannot complete: an unwritable data directory, a disk that
// fills up in the middle of the record, and a process killed while it saves.
// The game keeps running and the last complete record stays readable.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <chrono>
#include <csignal>
#include <thread>

#include "harness/KillChild.h"
#include "harness/StorageFixture.h"
#include "storage/AtomicFile.h"
#include "storage/StorageManager.h"

using namespace Velkgame::Core;
using StorageTest::SampleStoData;

namespace {

using SaveFailureTest = StorageTest::StorageFixture;

SampleStoData RecordOfSize(int days)
{
    SampleStoData data;
    data.Count = days;
    data.Days.assign(static_cast<std::size_t>(days), days);
    return data;
}

// Limits the size of files this process may write, as a full disk would;
// writes past it fail with an error instead of the default signal.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &_saved);
        _previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = _saved;
        limited.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _previousHandler);
    }

private:
    rlimit _saved{};
    void (*_previousHandler)(int) = nullptr;
};

TEST_F(SaveFailureTest, AnUnwritableDataDirectoryIsLoggedWithThePathAndReportedToTheCaller)
{
    // A file where the data directory should be: nothing can be created in it.
    const std::filesystem::path blocked = DataDir() / "blocked";
    WriteFile(blocked, "not a directory");
    Engine::Application::persistentDataPath = blocked;

    EXPECT_FALSE(StorageManager::SaveLocalDefault("user1", "Cat", RecordOfSize(3)));

    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("cannot write Save/***/Cat"), std::string::npos) << log.Lines()[0].text;
    EXPECT_EQ(ReadFile(blocked), "not a directory");
}

TEST_F(SaveFailureTest, ADiskFullInTheMiddleOfASaveKeepsTheLastCompleteRecord)
{
    const SampleStoData old = RecordOfSize(2);
    ASSERT_TRUE(StorageManager::SaveLocalDefault("user1", "Cat", old));
    {
        FileSizeLimit limit(64);
        EXPECT_FALSE(StorageManager::SaveLocalDefault("user1", "Cat", RecordOfSize(500)));
    }
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("Save/***/Cat"), std::string::npos);

    EXPECT_EQ(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Cat"), old);
    EXPECT_EQ(Entries(SaveDir() / "user1"), std::vector<std::string>{"Cat"}) << "the partial file is removed";

    // Once there is room again, saving works.
    EXPECT_TRUE(StorageManager::SaveLocalDefault("user1", "Cat", RecordOfSize(500)));
    EXPECT_EQ(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Cat"), RecordOfSize(500));
}

TEST_F(SaveFailureTest, AProcessKilledWhileSavingLeavesACompleteRecord)
{
    const std::filesystem::path record = SaveDir() / "user1" / "Cat";
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Records big enough that the kill often lands inside a write.
            for (int i = 1;; ++i) StorageManager::SaveLocalDefault("user1", "Cat", RecordOfSize(2000 + i % 7000));
        }
        // Wait until the child has saved at least once, then let it run.
        while (!std::filesystem::exists(record)) std::this_thread::sleep_for(std::chrono::microseconds(200));
        std::this_thread::sleep_for(std::chrono::milliseconds(3 + round * 2));
        ASSERT_TRUE(KillChild(child));

        // The next start: the folder is checked afresh, a temp file the kill left is removed.
        Engine::StaticState::ResetAll();
        Engine::Application::persistentDataPath = DataDir();
        log.Clear();
        auto loaded = StorageManager::LoadLocalDefault<SampleStoData>("user1", "Cat");
        ASSERT_TRUE(loaded) << "the record must be complete: " << ReadFile(record).size() << " bytes";
        EXPECT_EQ(*loaded, RecordOfSize(loaded->Count));
        EXPECT_EQ(Entries(record.parent_path()), std::vector<std::string>{"Cat"});
        for (const auto& line : log.Lines())
            EXPECT_TRUE(line.text.find("left by an interrupted save") != std::string::npos) << line.text;
    }
}

}  // namespace
