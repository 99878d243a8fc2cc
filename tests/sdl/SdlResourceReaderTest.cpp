// Every built-in resource reads through SDL's file abstraction byte for
// byte as it is on disk, so the same reader serves an APK's assets; a
// missing resource is absent, not empty; a file outside the resources is
// read by its absolute path, as the folder reader reads it.
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "ResourceReader.h"
#include "Resources.h"
#include "SdlResourceReader.h"

namespace {

TEST(SdlResourceReaderTest, ReadsTheWholeResourceTreeAsItIsOnDisk)
{
    const std::filesystem::path root = CATMERGE_RESOURCES_DIR;
    const Engine::Sdl::SdlResourceReader reader(root.string());
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const std::string name = std::filesystem::relative(entry.path(), root).generic_string();
        ASSERT_TRUE(reader.Exists(name)) << name;
        const std::optional<std::string> bytes = reader.Read(name);
        ASSERT_TRUE(bytes) << name;
        ASSERT_EQ(*bytes, *Engine::ReadFile(entry.path())) << name;
        ++files;
    }
    // The tree holds the tables, templates, pictures and sounds: far more than a handful.
    EXPECT_GT(files, 100);
}

TEST(SdlResourceReaderTest, AMissingResourceIsAbsent)
{
    const Engine::Sdl::SdlResourceReader reader(CATMERGE_RESOURCES_DIR);
    EXPECT_FALSE(reader.Exists("TableDatas/NoSuchTable.json"));
    EXPECT_FALSE(reader.Read("TableDatas/NoSuchTable.json"));
    // A folder is not a resource, although a desktop file API opens it.
    EXPECT_FALSE(reader.Exists("TableDatas"));
    EXPECT_FALSE(reader.Read("TableDatas"));
}

// A bundle outside the resources (AssetBundleManager) is named by its path.
TEST(SdlResourceReaderTest, AnAbsoluteNameIsReadWhereItIsLikeTheFolderReaderReadsIt)
{
    // Other builds run this test on the same machine: a name of its own.
    const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) /
                                       ("catmerge_reader_" + std::to_string(std::random_device{}()) + ".bundle");
    std::ofstream(file, std::ios::binary) << "{\"x\": \"outside\"}";
    const Engine::Sdl::SdlResourceReader sdl(CATMERGE_RESOURCES_DIR);
    const Engine::FolderResourceReader folder(CATMERGE_RESOURCES_DIR);

    for (const Engine::ResourceReader* reader :
         {static_cast<const Engine::ResourceReader*>(&sdl), static_cast<const Engine::ResourceReader*>(&folder)}) {
        EXPECT_TRUE(reader->Exists(file.string()));
        EXPECT_EQ(reader->Read(file.string()), std::optional<std::string>("{\"x\": \"outside\"}"));
    }
    std::filesystem::remove(file);
}

TEST(SdlResourceReaderTest, TheGameReadsItsTablesAndTemplatesThroughTheInstalledReader)
{
    Engine::Resources::SetReader(std::make_shared<Engine::Sdl::SdlResourceReader>(CATMERGE_RESOURCES_DIR));
    EXPECT_TRUE(Engine::Resources::LoadText("TableDatas/TableCat"));
    EXPECT_TRUE(Engine::Resources::LoadText("UIs/Common/HomeUI"));
    EXPECT_EQ(Engine::Resources::Locate("Audios/click_1", {".ogg", ".wav"}), "Audios/click_1.wav");
    EXPECT_FALSE(Engine::Resources::Locate("../CMakeLists", {".txt"}));
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
}

}  // namespace
