// The language shown: the player's pick over the host's language, over the
// system's locales, over zh-Hans; a language forced at start over all; and
// the pick kept in the player's own record, not in "Setting".
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameLoop.h"
#include "Strings.h"
#include "feel/PlayFeel.h"
#include "harness/StorageFixture.h"
#include "locale/LanguageChoice.h"
#include "storage/StorageManager.h"
#include "widgets/TextScale.h"

namespace StorageTest {
namespace {

using Velkgame::Core::LanguageChoice;
using Velkgame::Core::PlayFeel;

class LanguageChoiceTest : public StorageFixture {
protected:
    void SetUp() override
    {
        StorageFixture::SetUp();
        // The loop and the string tables are shared by the whole process, so they are reset both
        // before and after each test.
        Engine::GameLoop::Instance().Reset();
        Engine::Strings::Clear();
        // A false result means that the strings were loaded. These two languages are the only ones
        // shipped as far as the tests are concerned.
        ASSERT_FALSE(Engine::Strings::Load("zh-Hans", "zh.json", R"({"ok": "确定"})"));
        ASSERT_FALSE(Engine::Strings::Load("en", "en.json", R"({"ok": "OK"})"));
    }
    void TearDown() override
    {
        Engine::GameLoop::Instance().Reset();
        Engine::Strings::Clear();
        StorageFixture::TearDown();
    }
};

TEST_F(LanguageChoiceTest, EachRuleWinsOverTheOnesAfterIt)
{
    struct Case {
        const char* what;
        std::string picked, host, forced;
        std::vector<std::string> system;
        std::string expected;
    };
    // Later rows fill in stronger sources while weaker ones disagree. In the third row "de-DE" has
    // no strings and is skipped, then "en-GB" finds "en" before "zh-CN" gets its turn.
    const Case cases[] = {
        {"nothing known", "", "", "", {}, "zh-Hans"},
        {"a system locale not shipped", "", "", "", {"de-DE"}, "zh-Hans"},
        {"the system's first shipped locale", "", "", "", {"de-DE", "en-GB", "zh-CN"}, "en"},
        {"the host over the system", "", "zh-CN", "", {"en-US"}, "zh-Hans"},
        {"the player's pick over the host", "en", "zh-CN", "", {"zh-CN"}, "en"},
        {"a pick with no string file is passed over", "fr", "en-US", "", {}, "en"},
        {"a forced language over the pick", "en", "", "zh-Hans", {}, "zh-Hans"},
    };
    // Every case sets all four sources, empty ones too, so nothing carries over from the case
    // before. Apply comes last because it makes the choice from them.
    for (const Case& c : cases) {
        PlayFeel::SetLanguage(c.picked);
        LanguageChoice::SetHostLanguage(c.host);
        LanguageChoice::SetSystemLocales(c.system);
        LanguageChoice::SetForced(c.forced);
        LanguageChoice::Apply();
        EXPECT_EQ(Engine::Strings::Language(), c.expected) << c.what;
    }
}

TEST_F(LanguageChoiceTest, ThePlayersPickIsStoredInTheirOwnRecordAndTellsWhenItChanged)
{
    // The second argument forces large text along with the language, which is why the factor is
    // Large after Apply.
    LanguageChoice::SetForced("zh-Hans", true);
    LanguageChoice::Apply();
    EXPECT_EQ(Engine::UI::TextScale::Factor(), Engine::UI::TextScale::Large);
    // Returns true because the language shown goes from zh-Hans to en. The forced large text ends
    // with it, so the factor drops back to 1.
    EXPECT_TRUE(LanguageChoice::ChooseForPlayer("en"));  // the pick ends what was forced
    EXPECT_EQ(Engine::Strings::Get("ok"), "OK");
    EXPECT_EQ(Engine::UI::TextScale::Factor(), 1);
    // Choosing the language already shown changes nothing, so the answer is false.
    EXPECT_FALSE(LanguageChoice::ChooseForPlayer("en"));
    EXPECT_TRUE(LanguageChoice::ChooseLargeText(true));

    const auto feel = Velkgame::Core::StorageManager::LoadFromLocalFile("user1", "PlayFeel");
    // An assertion and not an expectation, because the next line dereferences the result.
    ASSERT_TRUE(feel);
    const auto record = nlohmann::json::parse(*feel);
    EXPECT_EQ(record["Language"], "en");
    EXPECT_EQ(record["IsLargeText"], true);
    // The picks must not have created a "Setting" record for the same user.
    EXPECT_FALSE(Velkgame::Core::StorageManager::LoadFromLocalFile("user1", "Setting"));
}

}  // namespace
}  // namespace StorageTest
