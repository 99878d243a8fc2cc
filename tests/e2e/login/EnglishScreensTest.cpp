// Every screen opened in English shows no Chinese character: a text the
// code or a template writes in place instead of through a key shows here.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameObject.h"
#include "Scene.h"
#include "Strings.h"
#include "harness/GameHarness.h"
#include "locale/LanguageChoice.h"
#include "render/Utf8.h"
#include "ui/UIManager.h"
#include "ui/UINameCode.h"
#include "widgets/Text.h"

namespace {

using namespace Velkgame::Core;

// Switches the running game to English, opens the listed screens in turn and gathers the visible
// labels that still hold a Chinese character, so one failure lists them all. CollectChinese walks
// the object tree and asks HasChinese about each label's text. The second test instead starts the
// game on a copy of the resources with a broken English file and expects the source language. The
// language is static state shared between tests, so the first test puts it back at its end.
bool HasChinese(std::string_view text)
{
    // Next moves pos past the character it reads, so the loop header has no step of its own.
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = Engine::Utf8::Next(text, pos);
        // The ranges take in punctuation as well as ideographs: the full stop U+3002 lies in the
        // first and the fullwidth comma U+FF0C in the last. A translated sentence that kept a
        // Chinese comma is therefore caught too.
        if ((c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF)) return true;
    }
    return false;
}

void CollectChinese(const Engine::GameObject& object, const std::string& path, std::vector<std::string>& found)
{
    // Returning here also skips the children, so text under a hidden or destroyed parent is not
    // reported.
    if (!object.ActiveInHierarchy() || object.IsDestroyed()) return;
    const std::string here = path + "/" + object.Name();
    if (const auto* label = object.GetComponent<Engine::UI::Text>(); label && HasChinese(label->text()))
        found.push_back(here + ": " + label->text());
    for (const auto& child : object.Children()) CollectChinese(*child, here, found);
}

TEST(EnglishScreensTest, NoScreenShowsAChineseCharacterInEnglish)
{
    Harness::GameHarness game;
    game.Boot();
    ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::HomeUI); }));
    game.Step(2);
    ASSERT_TRUE(LanguageChoice::ChooseForPlayer(Engine::Strings::English));
    // The home screen was opened before the language changed, so its texts have to be written
    // again.
    UIManager::RefreshOpenScreens();
    game.Step();
    std::vector<std::string> found;
    for (const char* name : {"HomeUI",           "SettingUI",      "UserCenterUI",
                             "CatHelpUI",        "CatGalleryUI",   "CatSpeicalGalleryUI",
                             "CatteryUI",        "AutoMergeUI",    "MultipleOutputUI",
                             "LuckyCatUI",       "WildCatUI",      "OfflineUI",
                             "DepositUI",        "DividendUI",     "NewbeeRPUI",
                             "SignUI",           "CashTaskUI",     "GameTaskUI",
                             "TimeLimitBonusUI", "LuckyWheelUI",   "CashLotteryUI",
                             "RankUI",           "WithdrawInfoUI", "WithdrawHistoryUI",
                             "RedPointGetUI",    "DrawPointGetUI", "QuitConfirmUI",
                             "SimpleHelpUI",     "AgreementUI"}) {
        const auto code = UINameCodeFromName(name);
        // A name in the list that matches no screen stops the test here, before the code is
        // dereferenced.
        ASSERT_TRUE(code) << name;
        UIManager::OpenUI(*code);
        // EXPECT, so that one screen failing to open is reported by name and the others are still
        // checked.
        EXPECT_TRUE(game.StepUntil([&] { return UIManager::IsUIOpen(*code); }, 20)) << name;
        game.Step(3);
        std::vector<std::string> here;
        // Starts at the root, so popups and the home screen behind are searched along with the
        // screen just opened.
        CollectChinese(*UIManager::UIRoot(), "", here);
        for (const std::string& line : here) {
            // The home screen stays open through the rounds, so the same line would otherwise be
            // listed again for each screen.
            if (std::find(found.begin(), found.end(), line) == found.end()) found.push_back(line);
        }
        // Taken down so it does not lie over the next screen. The home screen stays as the base
        // for the others.
        if (*code != UINameCode::HomeUI) UIManager::DestroyUI(*code);
        game.Step();
    }
    std::string all;
    for (const std::string& line : found) all += line + "\n";
    EXPECT_TRUE(found.empty()) << all;
    Engine::Strings::SetLanguage(Engine::Strings::Source);
}

}  // namespace

// A malformed English file: a player who picked English starts in zh-Hans,
// and the log names the file, the line and the reason.
TEST(EnglishScreensTest, AMalformedStringFileStartsTheGameInTheSourceLanguage)
{
    const auto root = std::filesystem::temp_directory_path() / ("catmerge-strings-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    // The broken file goes into a copy, which leaves the real resources as they are.
    std::filesystem::copy(CATMERGE_RESOURCES_DIR, root / "resources", std::filesystem::copy_options::recursive);
    // The stray word is on the third line of the file, which is where the ":3:" expected in the
    // log comes from. The temporary stream closes at the end of the statement, so the file is
    // complete before the boot.
    std::ofstream(root / "resources" / "Strings" / "en.json") << "{\n  \"setting.title\": \"Settings\",\n  oops\n}\n";
    std::filesystem::create_directories(root / "data" / "Save" / "user1");
    // Without a stored choice of English, starting in zh-Hans would prove nothing about the
    // fallback.
    std::ofstream(root / "data" / "Save" / "user1" / "PlayFeel") << R"({"Language":"en"})";

    Harness::GameHarness::Options options;
    options.dataDir = root / "data";
    options.resourcesDir = root / "resources";
    {
        Harness::GameHarness game(options);
        game.Boot();
        ASSERT_TRUE(game.StepUntil([] { return UIManager::IsUIOpen(UINameCode::HomeUI); }));
        EXPECT_EQ(Engine::Strings::Language(), "zh-Hans");
        EXPECT_TRUE(game.Log().Contains("Strings/en.json:3: ")) << "file and line";
        EXPECT_TRUE(game.Log().Contains("syntax error")) << "the reason";
        EXPECT_NE(game.FindText("红包币 · 去提现"), nullptr);
    }
    // Runs after the inner scope has ended the game that used this folder.
    std::filesystem::remove_all(root);
}
