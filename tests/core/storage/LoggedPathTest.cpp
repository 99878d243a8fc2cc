// The log names a file of the data folder without the folder's place on the
// machine and without the user's folder: an operator still sees which record
// failed, whichever way the user id is spelt; and a failed save logs so.
#include <gtest/gtest.h>

#include <string>

#include "harness/StorageFixture.h"
#include "storage/LoggedPath.h"
#include "storage/StorageManager.h"
#include "storage/UserDirName.h"

using namespace Velkgame::Core;

namespace {

using LoggedPathTest = StorageTest::StorageFixture;

TEST_F(LoggedPathTest, TheDataFolderAndTheUserFolderNeverShow)
{
    const std::filesystem::path data = Engine::Application::persistentDataPath;
    const std::string spelt = UserDirName("用户");
    const struct {
        std::filesystem::path path;
        std::string shown;
    } cases[] = {
        {data / "Save" / "user1" / "Cat", "Save/***/Cat"},
        {data / "Save" / spelt / "Gold", "Save/***/Gold"},
        {data / "Save" / UserDirName(std::string(300, 'a')) / "Cat.tmp", "Save/***/Cat.tmp"},
        {data / "Save" / "user1", "Save/***"},
        {data / "Save" / "user1.aside-5", "Save/***"},
        {data / "Save", "Save"},
        {data / "Save" / ".." / "Save" / "user1" / "Cat", "Save/***/Cat"},
        {data / "Imports" / "a.json", "Imports/a.json"},
        {data.parent_path() / "elsewhere" / "user1" / "Cat", ".../Cat"},
    };
    for (const auto& c : cases) EXPECT_EQ(LoggedPath(c.path), c.shown) << c.path;
}

TEST_F(LoggedPathTest, AFolderGivenRelativeIsMaskedToo)
{
    Engine::Application::persistentDataPath = ".";
    EXPECT_EQ(LoggedPath(std::filesystem::path(".") / "Save" / "user1" / "Cat"), "Save/***/Cat");
}

TEST_F(LoggedPathTest, AFailedSaveNamesTheRecordAndNotTheUserOrTheMachine)
{
    const std::filesystem::path data = Engine::Application::persistentDataPath;
    // A file where the user's folder should be: the record cannot be written.
    std::filesystem::create_directories(SaveDir());
    WriteFile(SaveDir() / "player-42", "in the way");
    EXPECT_FALSE(StorageManager::SaveLocalDefault("player-42", "Cat", StorageTest::SampleStoData{}));
    ASSERT_FALSE(log.Lines().empty());
    const std::string& line = log.Lines()[0].text;
    EXPECT_NE(line.find("Save/***"), std::string::npos) << line;
    EXPECT_EQ(line.find("player-42"), std::string::npos) << line;
    EXPECT_EQ(line.find(data.string()), std::string::npos) << line;
}

}  // namespace
