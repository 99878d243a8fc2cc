// The string table: lookups with their fallbacks, the file errors an
// operator reads, and the shipped files themselves (every key in every
// language, with the source's placeholders).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Log.h"
#include "Resources.h"
#include "Strings.h"

namespace {

using Engine::Strings;

class StringsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Strings::Clear();
        ASSERT_FALSE(Strings::Load("zh-Hans", "zh.json", R"({"ok": "确定", "left": "剩余{0}次，共{1}次"})"));
        ASSERT_FALSE(Strings::Load("en", "en.json", R"({"ok": "OK"})"));
    }
    void TearDown() override { Strings::Clear(); }
};

TEST_F(StringsTest, AKeyMissingInEnglishShowsTheSourceTextAndWarnsOnce)
{
    ASSERT_TRUE(Strings::SetLanguage("en"));
    Engine::LogCapture log;
    EXPECT_EQ(Strings::Get("ok"), "OK");
    EXPECT_EQ(Strings::Get("left"), "剩余{0}次，共{1}次");
    EXPECT_EQ(Strings::Get("left"), "剩余{0}次，共{1}次");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("\"left\" missing in language en"), std::string::npos) << log.Lines()[0].text;
    // A key no file has reads as itself, with its own warning.
    EXPECT_EQ(Strings::Get("nowhere"), "nowhere");
    EXPECT_EQ(log.Lines().size(), 2u);
}

TEST_F(StringsTest, KeysAreShownAndOtherTextsPassThrough)
{
    const std::string key = "$ok", plain = "VIP", dollar = "$";
    EXPECT_EQ(Strings::Shown(key), "确定");
    EXPECT_EQ(Strings::Shown(plain), "VIP");
    EXPECT_EQ(Strings::Shown(dollar), "$");
    EXPECT_EQ(Strings::Format("left", {"3", "10"}), "剩余3次，共10次");
}

TEST_F(StringsTest, ALanguageNotLoadedFallsBackToTheSourceAndAChangeIsSeen)
{
    const auto before = Strings::Version();
    EXPECT_FALSE(Strings::SetLanguage("fr"));
    EXPECT_EQ(Strings::Language(), "zh-Hans");
    EXPECT_EQ(Strings::Version(), before);
    EXPECT_TRUE(Strings::SetLanguage("en"));
    EXPECT_NE(Strings::Version(), before);
}

TEST_F(StringsTest, AMalformedFileIsNotLoadedAndNamesFileLineAndReason)
{
    struct Case {
        const char* json;
        const char* expected;
    };
    const Case cases[] = {
        {"{\n  \"ok\": \"OK\",\n  \"left\": \"x\"\n  \"more\": \"y\"\n}", "fr.json:4: "},
        {"{\n  \"ok\": \"OK\",\n  \"n\": 3\n}", "fr.json:3: the text of \"n\" is not a string"},
        {"[\"OK\"]", "fr.json:1: the file is not one object"},
    };
    for (const Case& c : cases) {
        const auto error = Strings::Load("fr", "fr.json", c.json);
        ASSERT_TRUE(error) << c.json;
        EXPECT_EQ(error->rfind(c.expected, 0), 0u) << *error;
        EXPECT_FALSE(Strings::Has("fr"));
    }
}

TEST(LocalePickTest, TheFirstShippedLanguageOfTheListIsTaken)
{
    struct Case {
        std::vector<std::string> locales;
        std::string expected;
    };
    const Case cases[] = {
        {{"en-US"}, "en"},           {{"en_GB", "zh"}, "en"}, {{"de", "zh_CN"}, "zh-Hans"},
        {{"zh-Hant-TW"}, "zh-Hans"}, {{"de", "fr"}, ""},      {{}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(Strings::Pick(c.locales), c.expected) << testing::PrintToString(c.locales);
}

TEST(PlaceholdersTest, TagsIconsAndArgumentsAreFound)
{
    EXPECT_EQ(Strings::Placeholders("再合成<color=#fe4441>{0}次</color><sprite=2>"),
              (std::vector<std::string>{"</color>", "<color=#fe4441>", "<sprite=2>", "{0}"}));
    EXPECT_TRUE(Strings::Placeholders("plain text").empty());
}

// The shipped files: the source and English carry the same keys, and each
// English text the source's placeholders; a gap here is a text that would
// show in Chinese on an English screen.
TEST(ShippedStringsTest, EveryLanguageHasEveryKeyWithTheSourcePlaceholders)
{
    Strings::Clear();
    Engine::Resources::SetRoot(CATMERGE_RESOURCES_DIR);
    Engine::LogCapture log;
    Strings::LoadShipped();
    EXPECT_TRUE(log.Lines().empty()) << log.Lines()[0].text;
    const Strings::Table* source = Strings::TableOf(Strings::Source);
    ASSERT_NE(source, nullptr);
    for (const std::string& language : Strings::Shipped()) {
        const Strings::Table* table = Strings::TableOf(language);
        ASSERT_NE(table, nullptr) << language;
        for (const auto& [key, text] : *source) {
            const auto it = table->find(key);
            if (it == table->end()) {
                ADD_FAILURE() << "key " << key << " missing in " << language;
                continue;
            }
            EXPECT_EQ(Strings::Placeholders(it->second), Strings::Placeholders(text)) << language << " " << key;
        }
        // Beyond the source's keys only the tables' texts ("TableCat.3.Name"),
        // whose source is the table's own column.
        for (const auto& [key, text] : *table)
            EXPECT_TRUE(source->count(key) || key.starts_with("Table")) << language << " has extra " << key;
    }
    Strings::Clear();
}

}  // namespace
