// The draw record tells identical frames apart from changed ones: every
// argument of every drawing call counts, including text contents and order.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/DrawRecord.h"
#include "engine/render/NullCanvas.h"
#include "engine/render/TextLayout.h"

using namespace Engine;

namespace {

std::vector<std::byte> Record(const std::function<void(Canvas&)>& draw)
{
    NullCanvas real;
    DrawRecord record(real);
    draw(record);
    return record.Bytes();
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
    EXPECT_FALSE(base.empty());
    EXPECT_EQ(Record([](Canvas& c) { Scene(c, 0, "12.6万", 1, 0); }), base);

    const std::vector<std::function<void(Canvas&)>> changed = {
        [](Canvas& c) { Scene(c, 0.5f, "12.6万", 1, 0); },   // moved half a pixel
        [](Canvas& c) { Scene(c, 0, "12.7万", 1, 0); },      // one digit of a label
        [](Canvas& c) { Scene(c, 0, "12.6万", 0.9f, 0); },   // faded
        [](Canvas& c) { Scene(c, 0, "12.6万", 1, 3); },      // turned
        [](Canvas& c) {                                       // the same calls in another order
            c.FillRect({0, 0, 720, 1280}, {0, 0, 0, 0.5f});
            Scene(c, 0, "12.6万", 1, 0);
        },
        [](Canvas& c) { c.DrawPicture("bg_war", {0, 0, 720, 1280}, {}); },  // names are not run together
        [](Canvas& c) { c.DrawPicture("bg_warm", {0, 0, 720, 1280}, {}); },
    };
    for (std::size_t i = 0; i < changed.size(); ++i) EXPECT_NE(Record(changed[i]), base) << i;
    EXPECT_NE(Record([](Canvas& c) { c.DrawPicture("ab", {}, {}); }), Record([](Canvas& c) { c.DrawPicture("a", {}, {}); }));
}
