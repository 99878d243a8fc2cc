/*
 * Exports one user's records to a JSON archive and imports it again, working on real files in the
 * fixture's directories. A test stores records, exports them, changes the live records or the
 * archive, imports, and then checks the exit code, the error text and the user's folder. Export
 * and Import put their error text in `_err`, which the next call overwrites, so it has to be read
 * in between. The checksum is taken over the `Records` part, so Rewrite can make an archive that
 * is consistent and still unacceptable. A refused import must leave the user's folder as it was.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <functional>
#include <sstream>

#include "SaveArchive.h"
#include "harness/StorageFixture.h"
#include "storage/Sha256.h"

namespace StorageTest {
namespace {

using nlohmann::json;
using Velkgame::Flow::SaveArchive;

class SaveArchiveTest : public StorageFixture {
protected:
    std::filesystem::path UserDir() const { return SaveDir() / "user1"; }
    // Lies outside the user's folder, so listings of that folder show records and set-aside copies
    // but not the archive.
    std::filesystem::path ArchiveFile() const { return DataDir() / "archive.json"; }

    void StoreRecords()
    {
        // Both records must lie within their fields' ranges, since an import refuses values that
        // loading would clamp.
        WriteFile(UserDir() / "Gold", R"({"Num":1234.5,"Acc":5000})");
        WriteFile(UserDir() / "Cat", R"({"CatLevel":7,"CatPool":{"3":5,"4":5},"TopIndex":5})");
    }

    int Export()
    {
        std::ostringstream out, err;
        const int code = SaveArchive::Export("user1", ArchiveFile(), out, err);
        _err = err.str();
        return code;
    }
    int Import()
    {
        std::ostringstream out, err;
        const int code = SaveArchive::Import("user1", ArchiveFile(), out, err);
        _err = err.str();
        return code;
    }

    json Archive() const { return json::parse(ReadFile(ArchiveFile())); }
    // The archive rewritten after `change`, its checksum made right again.
    void Rewrite(const std::function<void(json&)>& change, bool fixChecksum = true) const
    {
        json archive = Archive();
        change(archive);
        // `dump()` writes compact text with sorted keys, so the hash depends on the content of the
        // records and not on the layout of the file. It has to be taken after `change` has run;
        // with `fixChecksum` false the old sum stays and no longer fits edited records.
        if (fixChecksum) archive["Checksum"] = Velkgame::Core::Sha256Hex(archive["Records"].dump());
        WriteFile(ArchiveFile(), archive.dump());
    }

    std::string _err;
};

TEST_F(SaveArchiveTest, AnExportedSaveComesBackInPlaceOfLaterRecordsWhichAreKeptAside)
{
    StoreRecords();
    ASSERT_EQ(Export(), 0) << _err;
    const json archive = Archive();
    EXPECT_EQ(archive["Format"], "catmerge-save");
    EXPECT_EQ(archive["Version"], 1);
    EXPECT_EQ(archive["Records"]["Gold"]["Num"], 1234.5);
    EXPECT_EQ(archive["Records"].size(), 2U);

    // Play went on: the fish changed and a new record came.
    WriteFile(UserDir() / "Gold", R"({"Num":1,"Acc":9000})");
    WriteFile(UserDir() / "Task", R"({"Dict":{}})");
    ASSERT_EQ(Import(), 0) << _err;
    EXPECT_EQ(json::parse(ReadFile(UserDir() / "Gold"))["Num"], 1234.5);
    EXPECT_EQ(json::parse(ReadFile(UserDir() / "Cat"))["CatLevel"], 7);
    EXPECT_FALSE(std::filesystem::exists(UserDir() / "Task")) << "a record the archive does not hold goes";
    int kept = 0;
    for (const std::string& name : Entries(UserDir())) {
        // Set-aside copies share the folder with the live records and are told apart by this part
        // of their name.
        if (name.find(".before-import-") == std::string::npos) continue;
        ++kept;
        if (name.starts_with("Gold.")) {
            EXPECT_EQ(ReadFile(UserDir() / name), R"({"Num":1,"Acc":9000})");
        }
    }
    // Gold, Cat and Task: each record present before the import is kept, also Cat, which had not
    // changed, and Task, which the archive lacks.
    EXPECT_EQ(kept, 3);
}

TEST_F(SaveArchiveTest, ADamagedForeignOrFutureArchiveIsRefusedAndChangesNothing)
{
    StoreRecords();
    ASSERT_EQ(Export(), 0);
    const std::string archive = ReadFile(ArchiveFile());
    // Gold now differs from the archive, so an import that went through by mistake would bring
    // 1234.5 back and fail the last check of the loop.
    WriteFile(UserDir() / "Gold", R"({"Num":1,"Acc":9000})");
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* message;
    };
    // Each case damages a fresh copy of the good archive in one way. Rewrite renews the checksum
    // except for the edited record, so the other rewritten archives are refused for their own
    // fault and not for a wrong sum.
    const std::vector<Case> cases{
        {"not JSON", [&] { WriteFile(ArchiveFile(), "{cut"); }, "is not a Cat Merge save archive"},
        {"another program's JSON", [&] { WriteFile(ArchiveFile(), R"({"Format":"other","Version":1})"); },
         "is not a Cat Merge save archive"},
        {"a future version", [&] { Rewrite([](json& a) { a["Version"] = 2; }); }, "newer game (format version 2"},
        {"no version", [&] { Rewrite([](json& a) { a.erase("Version"); }); }, "no format version"},
        {"an edited record", [&] { Rewrite([](json& a) { a["Records"]["Gold"]["Num"] = 1e9; }, false); },
         "checksum does not match"},
        {"an unknown record", [&] { Rewrite([](json& a) { a["Records"]["Secret"] = json::object(); }); },
         "\"Secret\" this game does not know"},
        {"a record of the wrong shape", [&] { Rewrite([](json& a) { a["Records"]["Cat"]["CatPool"] = "many"; }); },
         "damaged record \"Cat\""},
        {"no archive", [&] { std::filesystem::remove(ArchiveFile()); }, "cannot be read"},
        // Forged, checksum recomputed: refused where loading would clamp.
        {"a negative balance", [&] { Rewrite([](json& a) { a["Records"]["Gold"]["Num"] = -5000; }); }, "out of range"},
        {"a balance beyond the range", [&] { Rewrite([](json& a) { a["Records"]["Gold"]["Num"] = 1e308; }); },
         "out of range"},
        {"a timer in the year 9999",
         [&] { Rewrite([](json& a) { a["Records"]["TimerStorageData"]["LastTicks"] = 3155378975000000000LL; }); },
         "out of range"},
        {"another user's id", [&] { Rewrite([](json& a) { a["UserId"] = "user2"; }); }, "another user"},
        {"no user id", [&] { Rewrite([](json& a) { a.erase("UserId"); }); }, "another user"},
        {"nested 20,000 levels deep",
         [&] {
             // This archive has neither version nor checksum, yet the expected message is about
             // depth, so the nesting must be checked before those two.
             WriteFile(ArchiveFile(), R"({"Format":"catmerge-save","Records":{"Cat":)" + std::string(20'000, '[') +
                                          std::string(20'000, ']') + "}}");
         },
         "nested deeper than"},
        {"larger than every record at its limit",
         [&] { std::filesystem::resize_file(ArchiveFile(), std::uintmax_t{300} * 1024 * 1024); }, "is larger than"},
        {"a FIFO",
         [&] {
             // mkfifo fails when the path exists, so the archive has to go first. Opening a FIFO
             // for reading normally waits for a writer and none ever comes, so the import must
             // find out the file's kind without such a wait.
             std::filesystem::remove(ArchiveFile());
             ASSERT_EQ(::mkfifo(ArchiveFile().c_str(), 0600), 0);
         },
         "not a regular file"},
    };
    for (const Case& c : cases) {
        // The case before may have left no file, which `remove` accepts, or something other than a
        // plain file, which must not be written into.
        std::filesystem::remove(ArchiveFile());
        WriteFile(ArchiveFile(), archive);
        c.make();
        const auto before = Entries(UserDir());
        EXPECT_EQ(Import(), 1) << c.what;
        EXPECT_NE(_err.find(c.message), std::string::npos) << c.what << ": " << _err;
        EXPECT_NE(_err.find("nothing was changed"), std::string::npos) << c.what;
        // Equal listings also show that no `.before-import-` copies were made before the refusal.
        EXPECT_EQ(Entries(UserDir()), before) << c.what;
        EXPECT_EQ(ReadFile(UserDir() / "Gold"), R"({"Num":1,"Acc":9000})") << c.what;
    }
}

TEST_F(SaveArchiveTest, AnExportThatCannotBeWrittenSaysSo)
{
    StoreRecords();
    // A plain file in place of the parent folder makes the write fail for every user, even one
    // whom permission bits would not stop.
    WriteFile(DataDir() / "blocker", "a file where a folder should be");
    std::ostringstream out, err;
    EXPECT_EQ(SaveArchive::Export("user1", DataDir() / "blocker" / "archive.json", out, err), 1);
    EXPECT_NE(err.str().find("cannot write"), std::string::npos) << err.str();
}

}  // namespace
}  // namespace StorageTest
