// Labels: links are found under a point from the laid-out text, and the
// layout is made again only when the text, the style or the size changes.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "render/NullCanvas.h"
#include "widgets/Text.h"

namespace {

class TextTest : public UiTest::UiFixture {
protected:
    Engine::UI::Text* Label(const char* text)
    {
        Engine::GameObject* node = Node("label", root, Box({100, 100}, {400, 40}));
        auto* label = node->AddComponent<Engine::UI::Text>();
        label->style.fontSize = 20;
        label->style.valign = Engine::TextStyle::VAlign::Top;
        label->SetText(text);
        return label;
    }
};

TEST_F(TextTest, LinkAtFindsTheLinkUnderAScreenPoint)
{
    // With the measuring metrics a CJK character is 20 px wide: the user
    // link spans 80..200 and the privacy link 220..340 of the label.
    Engine::UI::Text* label = Label("我已同意<link=user>《用户协议》</link>和<link=privacy>《隐私条款》</link>");
    const std::string* user = label->LinkAt({100 + 140, 110});
    const std::string* privacy = label->LinkAt({100 + 280, 110});
    ASSERT_NE(user, nullptr);
    ASSERT_NE(privacy, nullptr);
    EXPECT_EQ(*user, "user");
    EXPECT_EQ(*privacy, "privacy");
    EXPECT_EQ(label->LinkAt({100 + 210, 110}), nullptr);  // "和", between them
    EXPECT_EQ(label->LinkAt({100 + 140, 300}), nullptr);  // far below
}

TEST_F(TextTest, LaysOutAgainOnlyWhenSomethingChanged)
{
    Engine::UI::Text* label = Label("小鱼干 12.6万");
    Engine::NullCanvas canvas;
    label->Draw(canvas);
    label->Draw(canvas);
    EXPECT_EQ(canvas.LayoutCount(), 1);
    label->SetText("小鱼干 12.7万");
    label->Draw(canvas);
    EXPECT_EQ(canvas.LayoutCount(), 2);
    label->style.bold = true;
    label->Draw(canvas);
    EXPECT_EQ(canvas.LayoutCount(), 3);
    label->gameObject()->GetComponent<Engine::UI::RectTransform>()->SetSizeDelta({300, 40});
    label->Draw(canvas);
    EXPECT_EQ(canvas.LayoutCount(), 4);
    // The renderer's layout serves the link test while it fits.
    EXPECT_EQ(label->Layout().get(), label->Layout().get());
}

}  // namespace
