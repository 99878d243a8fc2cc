// User ids from the account server name a directory only in a safe form:
// hostile ids stay inside the save folder, and different ids never share a
// directory.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "harness/StorageFixture.h"
#include "storage/Sha256.h"
#include "storage/StorageManager.h"
#include "storage/UserDirName.h"

using namespace Velkgame::Core;

namespace {

using UserDirNameTest = StorageTest::StorageFixture;

// Every character is plain, so only the length can keep this id from naming its directory
// directly.
const std::string kLongId(300, 'a');

TEST_F(UserDirNameTest, PlainIdsStayAndEverythingElseIsSpeltInHex)
{
    // Ids made of letters, digits, underscore and hyphen stay as they are; the others become u_
    // and two lower-case hex digits for each byte, so a/b gives 61, 2f, 62. An id that already
    // starts with u_ is encoded too. Otherwise the plain id u_2e2e would land in the directory of
    // the id "..".
    const struct {
        // A std::string can hold the id with a zero byte inside, which a plain C string would cut
        // off after the a.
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
    const std::vector<std::string> ids = {"a/b",    "a_b", "ab",  "a.b", "u_612f62", "u_", "",     "..",
                                          "u_2e2e", "u_U", "u_u", "x\n", "x",        "x ", kLongId};
    // The set drops duplicates, so equal sizes mean that all 15 names differ. The closest pair is
    // the empty id, which gives u_, and the id u_, which gives u_755f.
    std::set<std::string> dirs;
    for (const std::string& id : ids) dirs.insert(UserDirName(id));
    EXPECT_EQ(dirs.size(), ids.size());
}

TEST_F(UserDirNameTest, HostileIdsWriteInsideTheSaveFolderOnly)
{
    for (const std::string id : {"../x", "a/b", "..", "\n", "/etc", "..\\..\\x"}) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(StorageManager::SaveInLocalFile(id, "Cat", "{\"Count\":1}"));
        const std::filesystem::path dir = StorageManager::UserDirectory(id);
        // The directory must lie exactly one level below the save folder. Joined unencoded, ../x
        // would climb out of it, a/b would nest, and /etc would replace the whole path, as
        // std::filesystem does with an absolute right-hand side.
        EXPECT_EQ(dir.parent_path(), SaveDir());
        EXPECT_EQ(ReadFile(dir / "Cat"), "{\"Count\":1}");
        EXPECT_EQ(StorageManager::LoadFromLocalFile(id, "Cat"), "{\"Count\":1}");
    }
    EXPECT_EQ(Entries(DataDir()), std::vector<std::string>{"Save"}) << "nothing beside the save folder";
    for (const auto& entry : std::filesystem::directory_iterator(SaveDir())) {
        // Each folder holds the record and nothing else, so no id has made a nested folder and no
        // temp file is left over.
        EXPECT_EQ(Entries(entry.path()), std::vector<std::string>{"Cat"}) << entry.path();
    }
}

TEST_F(UserDirNameTest, IdsTooLongForAFileNameSaveUnderAHashedNameThatStaysApart)
{
    // 300 letters, 43 CJK characters (129 bytes, 260 in hex), and a plain id
    // that looks like a hashed name.
    const std::string cjk = [] {
        std::string id;
        for (int i = 0; i < 43; ++i) id += "用";
        return id;
    }();
    // This id is 66 plain characters, short enough to be kept as it is. Kept so, it would share
    // the directory of kLongId, which is why the h_ form needs encoding as well.
    const std::string lookalike = "h_" + Sha256Hex(kLongId);
    // The first two ids differ only in their last byte, so cutting long names short would merge
    // them.
    const std::vector<std::string> ids = {kLongId, kLongId + "b", cjk, lookalike, std::string(100, 'a')};
    std::set<std::string> dirs;
    for (const std::string& id : ids) {
        SCOPED_TRACE(id.substr(0, 20));
        const std::string dir = UserDirName(id);
        EXPECT_LE(dir.size(), MaxUserDirNameBytes);
        dirs.insert(dir);
        ASSERT_TRUE(StorageManager::SaveInLocalFile(id, "Cat", "{\"Count\":1}"));
        EXPECT_EQ(StorageManager::LoadFromLocalFile(id, "Cat"), "{\"Count\":1}");
    }
    EXPECT_EQ(dirs.size(), ids.size());
    EXPECT_EQ(UserDirName(kLongId), "h_" + Sha256Hex(kLongId));
    EXPECT_EQ(UserDirName(std::string(100, 'a')), std::string(100, 'a')) << "100 bytes still fit";
    // A long id is an ordinary case and must not leave a warning in the log.
    EXPECT_TRUE(log.Lines().empty());
}

TEST(Sha256Test, MatchesTheStandardTestVectors)
{
    // The lengths exercise the padding. The empty input is padding alone, 56 bytes leave no room
    // for the length in the first 64-byte block and spill into a second, and 1000 bytes are 15
    // full blocks and 40 bytes more.
    const struct {
        std::string input;
        const char* digest;
    } cases[] = {
        {"", "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {std::string(1000, 'a'), "41edece42d63e8d9bf515a9ba6932e1c20cbc9f5a5d134645adb5db1b9737ea3"},
    };
    for (const auto& c : cases) EXPECT_EQ(Sha256Hex(c.input), c.digest) << c.input.size() << " bytes";
}

}  // namespace
