// Labels: links are found under a point from the laid-out text, and the
// layout is made again only when the text, the style or the size changes.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "render/DrawRecord.h"
#include "render/NullCanvas.h"
#include "widgets/Text.h"

namespace {

// Passes every call on to a null canvas, counting the layouts asked of it.
class CountingCanvas final : public Engine::Canvas {
public:
    Engine::Vec2 PictureSize(std::string_view p) override { return real.PictureSize(p); }
    void DrawPicture(std::string_view p, const Engine::Rect& d, const Engine::ImageStyle& s) override
    {
        real.DrawPicture(p, d, s);
    }
    void FillRect(const Engine::Rect& d, Engine::Color c, float r) override { real.FillRect(d, c, r); }
    std::shared_ptr<const Engine::TextLayout> LayoutText(std::string_view t, const Engine::TextStyle& s,
                                                         Engine::Vec2 box) override
    {
        ++asked;
        return real.LayoutText(t, s, box);
    }
    void DrawText(const Engine::TextLayout& l, Engine::Vec2 at, float a) override { real.DrawText(l, at, a); }
    void PushClip(const Engine::Rect& r) override { real.PushClip(r); }
    void PopClip() override { real.PopClip(); }

    Engine::NullCanvas real;
    int asked = 0;
};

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

// A frame walks the labels three times (recorded, checked, drawn), through
// canvases that pass layouts on from the real one: the label asks it once.
TEST_F(TextTest, OneLayoutServesEveryWalkOfAFrame)
{
    Engine::UI::Text* label = Label("小鱼干 12.6万");
    CountingCanvas canvas;
    Engine::DrawRecord record(canvas);
    label->Draw(record);
    Engine::SkipHidden shown(canvas, record.List());
    label->Draw(shown);
    label->Draw(canvas);
    EXPECT_EQ(canvas.asked, 1);
}

}  // namespace
