// The draw record tells identical frames apart from changed ones (every
// argument of every drawing call counts, including text contents and order)
// and where on screen two frames differ.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "render/DrawRecord.h"
#include "render/NullCanvas.h"
#include "render/TextLayout.h"

using namespace Engine;

namespace {

DrawList Record(const std::function<void(Canvas&)>& draw)
{
    NullCanvas real;
    DrawRecord record(real);
    draw(record);
    return record.List();
}

bool Covers(const Rect& outer, const Rect& inner)
{
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

void Scene(Canvas& c, float x, const std::string& label, float alpha, float rotation)
{
    c.PushClip({0, 0, 720, 1280});
    ImageStyle style;
    style.rotation = rotation;
    c.DrawPicture("bg_warm", {x, 0, 720, 1280}, style);
    c.FillRect({0, 0, 720, 1280}, {0, 0, 0, 0.5f});
    TextStyle text;
    c.DrawText(*c.LayoutText(label, text, {300, 40}), {10, 10}, alpha);
    c.PopClip();
}

}  // namespace

TEST(DrawRecord, EqualFramesRecordEqualBytesAndEveryChangeShows)
{
    const auto base = Record([](Canvas& c) { Scene(c, 0, "12.6万", 1, 0); });
    EXPECT_FALSE(base.bytes.empty());
    EXPECT_EQ(Record([](Canvas& c) { Scene(c, 0, "12.6万", 1, 0); }), base);

    const std::vector<std::function<void(Canvas&)>> changed = {
        [](Canvas& c) { Scene(c, 0.5f, "12.6万", 1, 0); },  // moved half a pixel
        [](Canvas& c) { Scene(c, 0, "12.7万", 1, 0); },     // one digit of a label
        [](Canvas& c) { Scene(c, 0, "12.6万", 0.9f, 0); },  // faded
        [](Canvas& c) { Scene(c, 0, "12.6万", 1, 3); },     // turned
        [](Canvas& c) {                                     // the same calls in another order
            c.FillRect({0, 0, 720, 1280}, {0, 0, 0, 0.5f});
            Scene(c, 0, "12.6万", 1, 0);
        },
        [](Canvas& c) {
            c.DrawPicture("bg_war", {0, 0, 720, 1280}, {});
        },  // names are not run together
        [](Canvas& c) {
            c.DrawPicture("bg_warm", {0, 0, 720, 1280}, {});
        },
    };
    for (std::size_t i = 0; i < changed.size(); ++i) EXPECT_NE(Record(changed[i]), base) << i;
    EXPECT_NE(Record([](Canvas& c) { c.DrawPicture("ab", {}, {}); }),
              Record([](Canvas& c) { c.DrawPicture("a", {}, {}); }));
}

TEST(DrawRecord, TheChangedAreaHoldsWhatMovedAndLittleElse)
{
    const auto frame = [](Rect cat, float turn, const std::string& fish) {
        return Record([=](Canvas& c) {
            c.DrawPicture("Board/background", {0, 0, 720, 1280}, {});
            ImageStyle style;
            style.rotation = turn;
            c.DrawPicture("atlas/cat/body_cat01", cat, style);
            TextStyle text;
            text.outlineWidth = 2;
            c.DrawText(*c.LayoutText(fish, text, {200, 40}), {110, 50}, 1);
        });
    };
    const Rect cat{300, 600, 100, 100};
    const DrawList before = frame(cat, 0, "305");
    EXPECT_EQ(ChangedArea(before, before), Rect{});

    // The cat moved 10 px: its old and new places, with a small margin.
    const Rect moved = ChangedArea(before, frame({310, 600, 100, 100}, 0, "305"));
    EXPECT_TRUE(Covers(moved, {300, 600, 110, 100}));
    EXPECT_LE(moved.w * moved.h, 120.f * 110);

    // Turned, its corners reach past its rectangle.
    const Rect turned = ChangedArea(before, frame(cat, 45, "305"));
    EXPECT_TRUE(Covers(turned, {350 - 70.7f, 650 - 70.7f, 141.4f, 141.4f}));

    // The fish count changed: the label, not the cat.
    const DrawList counted = frame(cat, 0, "306");
    const Rect label = ChangedArea(before, counted);
    EXPECT_GT(label.w, 0);
    EXPECT_TRUE(Covers(label, {110, 50, 1, 1}));
    EXPECT_FALSE(Covers(label, cat));

    // A call more or less: no pairing, the whole screen.
    const DrawList more = Record([&](Canvas& c) {
        c.DrawPicture("Board/background", {0, 0, 720, 1280}, {});
        c.FillRect({0, 0, 10, 10}, {});
    });
    EXPECT_EQ(ChangedArea(before, more), (Rect{0, 0, 720, 1280}));
}
