// Screen templates: a node tree becomes objects with their widgets, every
// component exists before the first Awake, and mistakes are reported with
// the resource path instead of crashing or silently passing.
#include <gtest/gtest.h>

#include "Log.h"
#include "UiFixture.h"
#include "widgets/Button.h"
#include "widgets/Template.h"
#include "widgets/Text.h"
#include "widgets/Theme.h"
#include "widgets/Toggle.h"

namespace {

using Engine::UI::ComponentFactories;
using Engine::UI::Template;

// Records what it found of the tree when it awoke.
class Probe : public Engine::Component {
public:
    // Static because the template creates the Probe itself, so the test holds no pointer to set up
    // or read back; the flags therefore outlive each instance and need clearing before a run.
    static inline bool sawButton = false;
    static inline bool sawLabel = false;

protected:
    void Awake() override
    {
        // The first Find guards the second, so a missing "ok" gives false instead of a call
        // through null.
        sawButton = gameObject()->Find("ok") && gameObject()->Find("ok")->GetComponent<Engine::UI::Button>();
        // Find takes a path of names from this object down, here a grandchild, so the whole tree
        // has to stand before Awake runs.
        sawLabel = gameObject()->Find("ok/label") != nullptr;
    }
};

class TemplateTest : public UiTest::UiFixture {
protected:
    void SetUp() override
    {
        UiFixture::SetUp();
        // The template's "screen" value and a component's "type" are plain strings; this
        // registration is what ties "Probe" to the class. The factory needs neither the properties
        // nor the prefab.
        ComponentFactories::Register("Probe", [](Engine::GameObject& o, const Engine::UI::TemplateProps&,
                                                 const Engine::UI::Prefab&) { o.AddComponent<Probe>(); });
        Engine::UI::Theme theme;
        // Templates reach this entry as "@orange"; the bare word "orange" is refused as a colour.
        theme.colors["orange"] = {1, 0.5f, 0, 1};
        Engine::UI::Theme::Set(theme);
    }
};

TEST_F(TemplateTest, BuildsTheTreeWithItsWidgets)
{
    const auto prefab = Template::Parse(R"({
        "name": "Popup", "screen": "Probe",
        "children": [
          { "name": "ok", "rect": { "anchor": [0.5, 1], "pos": [0, -80], "size": [300, 90] },
            "components": [ { "type": "Image", "picture": "UIs/Images/button", "border": [40, 30, 40, 30], "color": "@orange" },
                            { "type": "Button", "arg": 3 } ],
            "children": [ { "name": "label", "components": [ { "type": "Text", "text": "好的", "fontSize": 30, "align": "center" } ] } ] },
          { "name": "agree", "active": false, "components": [ { "type": "Toggle", "isOn": true } ] }
        ] })",
                                        "test/Popup");
    ASSERT_TRUE(prefab);
    // Cleared just before Instantiate, so a true flag can only come from the Awake of this popup.
    Probe::sawButton = Probe::sawLabel = false;
    Engine::GameObject* popup = prefab.Instantiate(root);
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(Probe::sawButton);
    EXPECT_TRUE(Probe::sawLabel);

    Engine::GameObject* ok = popup->Find("ok");
    EXPECT_EQ(ok->GetComponent<Engine::UI::Button>()->arg, 3);
    const auto* image = ok->GetComponent<Engine::UI::Image>();
    // The second of the four border numbers is the top: 30, where the first and third are 40.
    EXPECT_EQ(image->style.borderTop, 30);
    EXPECT_EQ(image->color, (Engine::Color{1, 0.5f, 0, 1}));
    // The popup has no rectangle and fills the 720x1280 root. Anchor [0.5, 1] is the point (360,
    // 1280); pos moves it to (360, 1200). With the pivot at the centre, the left edge is 360 - 150
    // = 210 and the top 1200 - 45 = 1155.
    EXPECT_EQ(Engine::UI::RectTransform::FrameOf(ok).ScreenRect(), (Engine::Rect{210, 1155, 300, 90}));
    EXPECT_EQ(popup->Find("ok/label")->GetComponent<Engine::UI::Text>()->text(), "好的");
    // An inactive node is still built with its components, and Find still returns it.
    EXPECT_FALSE(popup->Find("agree")->ActiveSelf());
    EXPECT_TRUE(popup->Find("agree")->GetComponent<Engine::UI::Toggle>()->isOn());
}

TEST_F(TemplateTest, MistakesAreLoggedWithTheResourcePath)
{
    struct Case {
        const char* what;
        const char* json;
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", R"({ "name": "A", )", "malformed template test/A"},
        {"a node without a name", R"({ "children": [ {} ] })", "needs a \"name\""},
        {"an unknown node key", R"({ "name": "A", "colour": "red" })", "unknown key \"colour\""},
        {"children that are not a list", R"({ "name": "A", "children": {} })", "children: expected an array"},
        {"a rectangle of the wrong shape", R"({ "name": "A", "rect": { "size": [1] } })", "size: expected [x, y]"},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so a message from an earlier case cannot satisfy a later
        // one.
        Engine::LogCapture log;
        EXPECT_FALSE(Template::Parse(c.json, "test/A")) << c.what;
        EXPECT_TRUE(log.Contains(c.logged)) << c.what;
        EXPECT_TRUE(log.Contains("test/A")) << c.what;
    }
}

TEST_F(TemplateTest, AWrongComponentIsLeftOutAndTheRestBuilds)
{
    const auto prefab = Template::Parse(R"({ "name": "A", "components": [
        { "type": "Image", "color": "orange" },
        { "type": "Sparkles" },
        { "type": "Button", "arg": "two" },
        { "type": "Text", "style": "nope" },
        { "type": "Button", "arg": 2 } ] })",
                                        "test/A");
    // Parsing accepts bad component properties and unknown types; they are reported only by
    // Instantiate, which is why the capture starts after this point.
    ASSERT_TRUE(prefab);
    Engine::LogCapture log;
    Engine::GameObject* a = prefab.Instantiate(root);
    EXPECT_TRUE(log.Contains("test/A: node A: Image.color: expected a colour"));
    EXPECT_TRUE(log.Contains("unknown component type \"Sparkles\""));
    EXPECT_TRUE(log.Contains("Button.arg: expected an integer"));
    EXPECT_TRUE(log.Contains("Text.style: expected a text style of the theme"));
    EXPECT_EQ(a->GetComponent<Engine::UI::Image>(), nullptr);
    // The Button with "two" was dropped whole, so the 2 comes from the valid Button listed after
    // it.
    EXPECT_EQ(a->GetComponent<Engine::UI::Button>()->arg, 2);
}

TEST_F(TemplateTest, PrefabsInstantiateTheirNodesLater)
{
    const auto prefab = Template::Parse(R"({ "name": "Tips", "components": [ { "type": "Prefabs", "items": {
        "Item": { "name": "Item", "components": [ { "type": "Text", "text": "tip" } ] } } } ] })",
                                        "test/Tips");
    Engine::GameObject* tips = prefab.Instantiate(root);
    const auto* prefabs = tips->GetComponent<Engine::UI::Prefabs>();
    ASSERT_NE(prefabs, nullptr);
    // Items are looked up by their key in "items", and each call builds a separate object under
    // the given parent.
    Engine::GameObject* first = prefabs->Instantiate("Item", tips);
    Engine::GameObject* second = prefabs->Instantiate("Item", tips);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetComponent<Engine::UI::Text>()->text(), "tip");
    Engine::LogCapture log;
    // An unknown key yields null and a log line, so callers have to check the result.
    EXPECT_EQ(prefabs->Instantiate("Missing", tips), nullptr);
    EXPECT_TRUE(log.Contains("no prefab named Missing"));
}

}  // namespace
