// Toggles: a click flips one, its check mark follows, and a group keeps
// exactly one on unless it allows switching off.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "widgets/Toggle.h"

namespace {

class ToggleTest : public UiTest::UiFixture {
protected:
    Engine::UI::Toggle* AddToggle(Engine::GameObject* parent, const char* name, Engine::Vec2 at, bool grouped)
    {
        Engine::GameObject* node = Node(name, parent, Box(at, {60, 60}), "box");
        Node("Check", node, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}})->SetActive(false);
        auto* toggle = node->AddComponent<Engine::UI::Toggle>();
        toggle->checkmarkPath = "Check";
        toggle->joinGroup = grouped;
        return toggle;
    }
};

TEST_F(ToggleTest, ClickFlipsAndTheCheckMarkFollows)
{
    Engine::UI::Toggle* toggle = AddToggle(root, "agree", {100, 100}, false);
    int changes = 0;
    toggle->onValueChanged = [&](bool) { ++changes; };
    Engine::GameObject* check = toggle->gameObject()->Find("Check");

    Click({120, 120});
    EXPECT_TRUE(toggle->isOn());
    EXPECT_TRUE(check->ActiveSelf());
    Click({120, 120});
    EXPECT_FALSE(toggle->isOn());
    EXPECT_FALSE(check->ActiveSelf());
    EXPECT_EQ(changes, 2);

    // Setting the same value again changes nothing and tells no one.
    toggle->SetIsOn(false);
    EXPECT_EQ(changes, 2);
}

TEST_F(ToggleTest, GroupKeepsOneOn)
{
    Engine::GameObject* tabs = Node("tabs", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    auto* group = tabs->AddComponent<Engine::UI::ToggleGroup>();
    Engine::UI::Toggle* daily = AddToggle(tabs, "daily", {100, 100}, true);
    Engine::UI::Toggle* weekly = AddToggle(tabs, "weekly", {200, 100}, true);
    Engine::UI::Toggle* ever = AddToggle(tabs, "ever", {300, 100}, true);

    daily->SetIsOn(true);
    Click({220, 120});
    EXPECT_FALSE(daily->isOn());
    EXPECT_TRUE(weekly->isOn());
    EXPECT_FALSE(ever->isOn());
    EXPECT_EQ(group->ActiveToggle(), weekly);

    // The one that is on stays on when clicked...
    Click({220, 120});
    EXPECT_TRUE(weekly->isOn());
    // ...unless the group allows switching off.
    group->allowSwitchOff = true;
    Click({220, 120});
    EXPECT_EQ(group->ActiveToggle(), nullptr);
}

}  // namespace
