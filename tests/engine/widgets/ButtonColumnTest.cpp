// The side column of entry buttons: spread over a tall band, shrunk by one
// scale on a short one and wrapped into a second column when even the
// smallest scale does not fit, never two entries closer than the gap.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "DesignSpace.h"
#include "UiFixture.h"
#include "widgets/ButtonColumn.h"

namespace {

using Engine::GameObject;
using Engine::UI::ButtonColumn;
using Engine::UI::RectTransform;

constexpr float Above = 59, Below = 79, Gap = 6, Top = 10, Bottom = 20, Inset = 66, Entry = 112;

class ButtonColumnTest : public UiTest::UiFixture {
protected:
    // A column of `count` entries (e0, e1, ...) cut into six places, in
    // `parent` at its left (0) or right (1) edge.
    ButtonColumn* MakeColumn(GameObject* parent, int count, float side = 0)
    {
        auto* column = parent->AddComponent<ButtonColumn>();
        for (int i = 0; i < count; ++i) {
            const std::string name = "e" + std::to_string(i);
            Node(name.c_str(), parent, Box({0, 0}, {Entry, Entry}), "icon");
            column->entries.push_back(name);
        }
        column->rows = 6;
        column->side = side;
        column->inset = Inset;
        column->top = Top;
        column->bottom = Bottom;
        column->above = Above;
        column->below = Below;
        column->gap = Gap;
        return column;
    }

    // Where an entry shows in the screen: the circle's centre and scale.
    struct Placed {
        Engine::Vec2 centre;
        float scale;
    };
    static Placed PlacedOf(const GameObject* parent, const std::string& name)
    {
        const Engine::Rect r = RectTransform::FrameOf(parent->Find(name)).ScreenRect();
        return {{r.x + r.w / 2, r.y + r.h / 2}, r.w / Entry};
    }
};

// Built as a template builds a screen (inactive, then shown), the entries
// are in place before any frame is drawn; stretched over the column's node
// they would be drawn, and rasterised, as large as the screen.
TEST_F(ButtonColumnTest, EntriesAreInPlaceAsSoonAsTheColumnIsShown)
{
    GameObject* screen = Node("screen", root, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    screen->SetActive(false);
    ButtonColumn* column = MakeColumn(screen, 3);
    for (const std::string& name : column->entries) {
        screen->Find(name)->GetComponent<RectTransform>()->layout = {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {Entry, Entry}};
    }
    screen->SetActive(true);
    for (const std::string& name : column->entries) {
        const Placed placed = PlacedOf(screen, name);
        EXPECT_NEAR(placed.centre.x, Inset, 0.01f) << name;
        EXPECT_NEAR(placed.scale, 1, 0.01f) << name;
    }
}

TEST_F(ButtonColumnTest, EntriesShrinkOrWrapOnlyWhenTheBandIsTooShortAndNeverComeCloserThanTheGap)
{
    struct Case {
        const char* what;
        float height;  // of the parent
        float scale;   // expected for every entry
        int columns;
    };
    // Six entries at full size take 6 * 138 + 5 * 6 = 858 px of the band.
    const Case cases[] = {
        {"room to spare: full size, spread", 1200, 1, 1},
        {"exactly enough", Top + 858 + Bottom, 1, 1},
        {"short: one smaller scale", Top + 0.9f * 828 + 30 + Bottom, 0.9f, 1},
        {"too short for 0.8: a second column", 600, 0.8f, 2},
    };
    for (const Case& c : cases) {
        GameObject* parent = Node("parent", root, Box({0, 0}, {400, c.height}));
        MakeColumn(parent, 6)->Arrange();
        std::vector<float> columnXs;
        std::vector<Placed> placed;
        for (int i = 0; i < 6; ++i) placed.push_back(PlacedOf(parent, "e" + std::to_string(i)));
        for (const Placed& p : placed) {
            EXPECT_NEAR(p.scale, c.scale, 1e-3) << c.what;
            EXPECT_GE(p.centre.y - p.scale * Above, Top - 0.01f) << c.what;
            EXPECT_LE(p.centre.y + p.scale * Below, c.height - Bottom + 0.01f) << c.what;
            if (std::none_of(columnXs.begin(), columnXs.end(), [&](float x) { return x == p.centre.x; }))
                columnXs.push_back(p.centre.x);
        }
        EXPECT_EQ(static_cast<int>(columnXs.size()), c.columns) << c.what;
        EXPECT_FLOAT_EQ(placed[0].centre.x, Inset) << c.what << ": the first column hugs the edge";
        EXPECT_FLOAT_EQ(placed[0].centre.y - placed[0].scale * Above, Top) << c.what << ": the first entry at the top";
        for (std::size_t i = 1; i < placed.size(); ++i) {
            const Placed &up = placed[i - 1], &down = placed[i];
            if (up.centre.x != down.centre.x) {
                // The next column starts at the top, clear of the first one.
                EXPECT_GE(down.centre.x - up.centre.x, Entry * c.scale + Gap - 0.01f) << c.what;
                continue;
            }
            EXPECT_GE((down.centre.y - down.scale * Above) - (up.centre.y + up.scale * Below), Gap - 0.01f)
                << c.what << ": entries " << i - 1 << " and " << i;
        }
    }
}

TEST_F(ButtonColumnTest, HiddenEntriesLeaveNoHoleAndFewerEntriesKeepTheirPlaces)
{
    GameObject* full = Node("full", root, Box({0, 0}, {400, 1200}));
    MakeColumn(full, 6)->Arrange();
    GameObject* fewer = Node("fewer", root, Box({0, 0}, {400, 1200}));
    ButtonColumn* column = MakeColumn(fewer, 5);
    fewer->Find("e1")->SetActive(false);
    column->Arrange();
    // e0, e2, e3, e4 take the first four of the six places.
    const char* shown[] = {"e0", "e2", "e3", "e4"};
    for (int place = 0; place < 4; ++place) {
        const Placed p = PlacedOf(fewer, shown[place]);
        const Placed reference = PlacedOf(full, "e" + std::to_string(place));
        EXPECT_FLOAT_EQ(p.centre.y, reference.centre.y) << shown[place];
        EXPECT_FLOAT_EQ(p.scale, 1) << shown[place];
    }
}

TEST_F(ButtonColumnTest, InTheWholeScreenTheColumnKeepsOutOfTheInsetsAtTheRightEdge)
{
    Engine::DesignSpace::FitScreen(720, 1280);
    Engine::DesignSpace::SetSafeAreaPixels(80, 40);
    ButtonColumn* column = MakeColumn(root, 6, 1);
    column->top = 300;
    column->Arrange();
    const Placed first = PlacedOf(root, "e0");
    const Placed last = PlacedOf(root, "e5");
    EXPECT_FLOAT_EQ(first.centre.x, 720 - Inset);
    EXPECT_NEAR(first.centre.y - first.scale * Above, 80 + 300, 0.01f);
    EXPECT_NEAR(last.centre.y + last.scale * Below, 1280 - 40 - Bottom, 0.01f);
    // 1160 - 320 px of band for 858 px of entries: shrunk, all by one scale
    // (without the insets the 960 px band holds them at full size).
    EXPECT_NEAR(first.scale, (840 - 5 * Gap) / (6 * (Above + Below)), 1e-4);
    EXPECT_FLOAT_EQ(first.scale, last.scale);
    Engine::DesignSpace::SetSafeAreaPixels(0, 0);
}

}  // namespace
