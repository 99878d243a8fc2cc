// User ids from the account server name a directory only in a safe form:
// hostile ids stay inside the save folder, and different ids never share a
// directory.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "StorageFixture.h"
#include "core/storage/StorageManager.h"
#include "core/storage/UserDirName.h"

using namespace Velkgame::Core;

namespace {

using UserDirNameTest = StorageTest::StorageFixture;

// The letters are all plain, so only the length is at fault: 300 bytes is more than the 255 that
// common file systems allow in one name.
const std::string kLongId(300, 'a');

TEST_F(UserDirNameTest, PlainIdsStayAndEverythingElseIsSpeltInHex)
{
    // Letters, digits, '-' and '_' pass unchanged. Any other character turns the whole id into
    // "u_" plus two lowercase hex digits per byte, so "a/b" gives 61 2f 62. A plain id that
    // already starts with "u_" is encoded too, or "u_2e2e" would land in the directory of "..".
    const struct {
        std::string id;
        std::string dir;
    } cases[] = {
        {"user1", "user1"},
        {"10086", "10086"},
        {"Ab_c-9", "Ab_c-9"},
        {"", "u_"},
        {"..", "u_2e2e"},
        {".", "u_2e"},
        {"../x", "u_2e2e2f78"},
        {"a/b", "u_612f62"},
        {"a\\b", "u_615c62"},
        {"\n", "u_0a"},
        {std::string("a\0b", 3), "u_610062"},
        {"用户", "u_e794a8e688b7"},
        {"u_1", "u_755f31"},
        {"u_2e2e", "u_755f32653265"},
    };
    for (const auto& c : cases) EXPECT_EQ(UserDirName(c.id), c.dir) << "id: " << c.id;
}

TEST_F(UserDirNameTest, DifferentIdsNeverShareADirectory)
{
    // Pairs that a lossy cleaning (dropping or replacing odd characters)
    // would merge, and ids that look like an encoded name.
    const std::vector<std::string> ids = {"a/b", "a_b", "ab", "a.b", "u_612f62", "u_", "", "..", "u_2e2e",
                                          "u_U", "u_u", "x\n", "x", "x ", kLongId};
    std::set<std::string> dirs;
    for (const std::string& id : ids) dirs.insert(UserDirName(id));
    // The set drops repeats, so the sizes match only when no two ids gave the same name.
    EXPECT_EQ(dirs.size(), ids.size());
}

TEST_F(UserDirNameTest, HostileIdsWriteInsideTheSaveFolderOnly)
{
    for (const std::string id : {"../x", "a/b", "..", "\n", "/etc", "..\\..\\x"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(StorageManager::SaveInLocalFile(id, "Cat", "{\"Count\":1}"));
        const std::filesystem::path dir = StorageManager::UserDirectory(id);
        EXPECT_EQ(dir.parent_path(), SaveDir());
        EXPECT_EQ(ReadFile(dir / "Cat"), "{\"Count\":1}");
        EXPECT_EQ(StorageManager::LoadFromLocalFile(id, "Cat"), "{\"Count\":1}");
    }
    // The parent check above compares text only: "Save/.." also has "Save" as its parent. Listing
    // the real folders catches a record that was written one level up.
    EXPECT_EQ(Entries(DataDir()), std::vector<std::string>{"Save"}) << "nothing beside the save folder";
    for (const auto& entry : std::filesystem::directory_iterator(SaveDir())) {
        EXPECT_EQ(Entries(entry.path()), std::vector<std::string>{"Cat"}) << entry.path();
    }
}

TEST_F(UserDirNameTest, AnIdTooLongForAFileNameFailsToSaveWithALogAndLoadsAsAbsent)
{
    EXPECT_FALSE(StorageManager::SaveInLocalFile(kLongId, "Cat", "{}"));
    // Must stop here on failure, because the next lines index the first entry.
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, Engine::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].text.find("SaveInLocalFile; cannot write"), std::string::npos) << log.Lines()[0].text;
    EXPECT_FALSE(StorageManager::LoadFromLocalFile(kLongId, "Cat"));
}

}  // namespace
