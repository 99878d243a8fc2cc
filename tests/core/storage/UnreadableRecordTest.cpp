// A record that exists but cannot be read is never written over in the
// session: it loads as absent, saves to it are refused, the file stays as it
// was, the error names the path, and the player is told once. The same for
// every record of a user folder that is a link or no folder at all.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include "harness/StorageFixture.h"
#include "storage/AtomicFile.h"
#include "storage/StorageManager.h"

using Velkgame::Core::StorageManager;
namespace AtomicFile = Velkgame::Core::AtomicFile;

namespace StorageTest {
namespace {

// Plants something at user1's Sample path before the storage layer first touches it. The path is
// put together by hand, which works because a plain id such as user1 is its own directory name.
class UnreadableRecordTest : public StorageFixture {
protected:
    std::filesystem::path Record() const { return SaveDir() / "user1" / "Sample"; }
};

TEST_F(UnreadableRecordTest, ARecordThatCannotBeReadIsNeverWrittenOverAndThePlayerIsToldOnce)
{
    // Each case puts a different obstacle at the record's path, and reason is the fragment that
    // the first log line must contain for it.
    const struct {
        const char* what;
        // The makers return void because a failing ASSERT_EQ leaves its function with a plain
        // return. It leaves only the maker, so the test body would still run on.
        void (*make)(const std::filesystem::path& record);
        const char* reason;
    } cases[] = {
        {"a FIFO, which would block the read forever",
         [](const std::filesystem::path& record) { ASSERT_EQ(::mkfifo(record.c_str(), 0644), 0); },
         "not a regular file"},
        {"a link to /dev/zero, which never ends",
         [](const std::filesystem::path& record) { std::filesystem::create_symlink("/dev/zero", record); },
         "Too many levels of symbolic links"},
        {"a folder in the record's place",
         [](const std::filesystem::path& record) { std::filesystem::create_directory(record); }, "not a regular file"},
        {"a file over the size cap",
         [](const std::filesystem::path& record) {
             WriteFile(record, "{}");
             // The size is set to one byte past the cap without the test having to write that much
             // text.
             std::filesystem::resize_file(record, AtomicFile::MaxFileBytes + 1);
         },
         "larger than"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The refusal and the notice last for a session, so the static state is reset to keep one
        // case from deciding the next. The log is emptied as well, because the checks below read
        // its first line.
        Engine::StaticState::ResetAll();
        log.Clear();
        std::filesystem::remove_all(SaveDir());
        // Only the parent folder is made. The record's own name has to stay free, or mkfifo and
        // the link would fail.
        std::filesystem::create_directories(Record().parent_path());
        c.make(Record());
        // symlink_status looks at the entry itself. A status call that follows links would report
        // the device behind /dev/zero and could not show that the link is still there.
        const auto before = std::filesystem::symlink_status(Record()).type();

        EXPECT_FALSE(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Sample"));
        // This has to stop the test on failure, since the next lines index the first log line.
        ASSERT_FALSE(log.Lines().empty());
        // The path is expected with the user's folder masked, so the id does not reach the log.
        EXPECT_NE(log.Lines()[0].text.find("cannot read Save/***/Sample"), std::string::npos) << log.Lines()[0].text;
        EXPECT_NE(log.Lines()[0].text.find(c.reason), std::string::npos) << log.Lines()[0].text;

        // The owner builds its default and saves it: refused, the file kept.
        EXPECT_FALSE(StorageManager::SaveLocalDefault("user1", "Sample", SampleStoData{}));
        // A second try shows that the refusal outlasts the first attempt.
        EXPECT_FALSE(StorageManager::SaveLocalDefault("user1", "Sample", SampleStoData{}));
        {
            // In a batch the write comes only when the batch ends, so this covers a second way to
            // the file. The inner scope forces that end before the file is looked at.
            StorageManager::WriteBatch batch;
            StorageManager::SaveLocalDefault("user1", "Sample", SampleStoData{});
        }
        // Clearing must not remove the unreadable entry either; the type check that follows covers
        // this and the saves together.
        StorageManager::ClearLocalDefault("user1", "Sample");
        EXPECT_EQ(std::filesystem::symlink_status(Record()).type(), before);
        EXPECT_FALSE(std::filesystem::exists(AtomicFile::TempPathOf(Record())));
        EXPECT_TRUE(log.Contains("is not written over"));

        // Other records of the user are unaffected.
        EXPECT_TRUE(StorageManager::SaveLocalDefault("user1", "Other", SampleStoData{}));
        // Taking the notice also uses it up: one load and several refused saves give true once,
        // then false.
        EXPECT_TRUE(StorageManager::TakeUnreadNotice());
        EXPECT_FALSE(StorageManager::TakeUnreadNotice()) << "told once";
    }
}

TEST_F(UnreadableRecordTest, AUserFolderThatIsALinkOrAFileIsNeitherFollowedNorWritten)
{
    // A readable record outside the save folder acts as bait. If the link were followed, the load
    // would succeed and a save or clear would change this file. It is made once, as the loop
    // empties only the save folder.
    const std::filesystem::path outside = DataDir() / "outside";
    std::filesystem::create_directories(outside);
    WriteFile(outside / "Sample", "{\"Count\":3}");
    const struct {
        const char* what;
        void (*make)(const std::filesystem::path& dir, const std::filesystem::path& outside);
    } cases[] = {
        {"a link to a folder outside",
         [](const std::filesystem::path& dir, const std::filesystem::path& to) {
             std::filesystem::create_symlink(to, dir);
         }},
        {"a file", [](const std::filesystem::path& dir, const std::filesystem::path&) { WriteFile(dir, "x"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::StaticState::ResetAll();
        log.Clear();
        // remove_all deletes a link without following it, so the bait survives from the first case
        // into the second.
        std::filesystem::remove_all(SaveDir());
        std::filesystem::create_directories(SaveDir());
        // user1 must not exist yet, since the maker creates that very name as a link or a file.
        c.make(SaveDir() / "user1", outside);

        EXPECT_FALSE(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Sample"));
        EXPECT_FALSE(StorageManager::SaveLocalDefault("user1", "Sample", SampleStoData{}));
        // Gold was never loaded, so its refusal comes from the folder and not from an earlier
        // failed read of that record.
        EXPECT_FALSE(StorageManager::SaveLocalDefault("user1", "Gold", SampleStoData{}));
        StorageManager::ClearAllUserLocalStorage("user1");
        EXPECT_TRUE(log.Contains("is a link or not a folder"));
        // Neither Gold nor a temp file may have appeared behind the link, and the clear must not
        // have emptied the folder.
        EXPECT_EQ(Entries(outside), std::vector<std::string>{"Sample"});
        EXPECT_EQ(ReadFile(outside / "Sample"), "{\"Count\":3}");
        // Checking through symlink_status asks whether the link or file itself is still there, not
        // whether its target is.
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(SaveDir() / "user1")));
        EXPECT_TRUE(StorageManager::TakeUnreadNotice());
        // Another user is unaffected.
        EXPECT_TRUE(StorageManager::SaveLocalDefault("user2", "Sample", SampleStoData{}));
    }
}

TEST_F(UnreadableRecordTest, ARecordWhoseTextIsDamagedIsKeptAsideAndThePlayerIsTold)
{
    // The file can be read, but its JSON stops after the key. That sets it apart from the cases
    // above: the load fails as well, yet the later save is accepted.
    WriteFile(Record(), "{\"Count\":");
    EXPECT_FALSE(StorageManager::LoadLocalDefault<SampleStoData>("user1", "Sample"));
    EXPECT_TRUE(StorageManager::TakeUnreadNotice());
    // Moved aside, so the default may be saved in its place.
    EXPECT_TRUE(StorageManager::SaveLocalDefault("user1", "Sample", SampleStoData{}));
}

}  // namespace
}  // namespace StorageTest
