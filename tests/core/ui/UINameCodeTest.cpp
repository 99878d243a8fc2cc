// Screen codes and their configuration rows.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "ui/UIConfigs.h"
#include "ui/UIManager.h"
#include "ui/UINameCode.h"

namespace {

using namespace Velkgame::Core;

// Checks the screen codes against their names in both directions, and then the configuration table
// against the codes. Values 0 to 40 are named and 41 is the first free one, so adding a code means
// raising these bounds and the row count. The table is also read whole, which covers rows that the
// listed cases leave out.
TEST(UINameCodeTest, NamesAndCodesRoundTrip)
{
    std::set<std::string_view> names;
    for (int value = 0; value <= 40; ++value) {
        const auto code = static_cast<UINameCode>(value);
        const std::string_view name = UINameCodeName(code);
        ASSERT_FALSE(name.empty()) << value;
        // The insert reports false for a name already seen. Two codes sharing a name could not
        // both be found again by it.
        EXPECT_TRUE(names.insert(name).second) << name;
        EXPECT_EQ(UINameCodeFromName(name), code) << name;
    }
    EXPECT_EQ(UINameCodeName(static_cast<UINameCode>(41)), "");
    // Names must match exactly: other case, a trailing space, a part of a name and a number as
    // text are all refused.
    for (const char* other : {"", "loginui", "LoginUI ", "Login", "41"}) {
        EXPECT_EQ(UINameCodeFromName(other), std::nullopt) << other;
    }
}

TEST(UINameCodeTest, EveryCodeButNoneHasItsRow)
{
    struct Case {
        UINameCode code;
        int layer;
        const char* path;
    };
    const Case cases[] = {
        {UINameCode::GlobalClickEffectUI, 9, "UIs/Common/GlobalClickEffectUI"},
        {UINameCode::LoginUI, 8, "UIs/Common/LoginUI"},
        {UINameCode::AgreementUI, 8, "UIs/Common/AgreementUI"},  // in front of the login screen
        {UINameCode::HomeUI, 1, "UIs/Common/HomeUI"},
        {UINameCode::WithdrawHistoryUI, 3, "UIs/Red/WithdrawHistoryUI"},
        {UINameCode::RpAwardUI, 4, "UIs/Cat/RpAwardUI"},
        {UINameCode::IconFlyUI, 1, "UIs/Cat/IconFlyUI"},
        {UINameCode::QuitConfirmUI, 5, "UIs/Common/QuitConfirmUI"},
    };
    for (const Case& c : cases) {
        const UIConfigObject* config = UIManager::GetUIConfig(c.code);
        // Stops the test here on a missing row, because the next lines dereference it.
        ASSERT_NE(config, nullptr) << UINameCodeName(c.code);
        EXPECT_EQ(config->UiLayer, c.layer) << c.path;
        EXPECT_EQ(config->ResourcePath(), c.path);
        EXPECT_EQ(config->BundleName, "");
    }
    EXPECT_EQ(UIManager::GetUIConfig(UINameCode::None), nullptr);
    // The 41 named values less None, which has no row.
    EXPECT_EQ(UIConfigs().size(), 40u);
    for (const auto& [code, config] : UIConfigs()) {
        EXPECT_EQ(config.UIName, UINameCodeName(code));
        // No row uses layer 0, and 9 is the highest, so a root needs ten children to give each
        // layer its own.
        EXPECT_GE(config.UiLayer, 1);
        EXPECT_LE(config.UiLayer, 9);
    }
    // The integer form reaches the same row.
    EXPECT_EQ(UIManager::GetUIConfig(4), UIManager::GetUIConfig(UINameCode::LoginUI));
}

}  // namespace
