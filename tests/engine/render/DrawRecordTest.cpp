// The draw record tells identical frames apart from changed ones (every
// argument of every drawing call counts, including text contents and order)
// and where on screen two frames differ.
#include <gtest/gtest.h>

#include <algorithm>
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

bool Apart(const std::vector<Rect>& areas)
{
    for (std::size_t i = 0; i < areas.size(); ++i) {
        for (std::size_t j = i + 1; j < areas.size(); ++j) {
            const Rect shared = Intersect(areas[i], areas[j]);
            if (shared.w > 0 && shared.h > 0) return false;
        }
    }
    return true;
}

// The one area two frames differ in (empty: none); fails when there are more.
Rect OneArea(const std::vector<Rect>& areas)
{
    EXPECT_LE(areas.size(), 1u);
    return areas.empty() ? Rect{} : areas.front();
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
    EXPECT_TRUE(ChangedAreas(before, before).empty());

    // The cat moved 10 px: its old and new places, with a small margin.
    const Rect moved = OneArea(ChangedAreas(before, frame({310, 600, 100, 100}, 0, "305")));
    EXPECT_TRUE(Covers(moved, {300, 600, 110, 100}));
    EXPECT_LE(moved.w * moved.h, 120.f * 110);

    // Turned, its corners reach past its rectangle.
    const Rect turned = OneArea(ChangedAreas(before, frame(cat, 45, "305")));
    EXPECT_TRUE(Covers(turned, {350 - 70.7f, 650 - 70.7f, 141.4f, 141.4f}));

    // The fish count changed: the label, not the cat.
    const DrawList counted = frame(cat, 0, "306");
    const Rect label = OneArea(ChangedAreas(before, counted));
    EXPECT_GT(label.w, 0);
    EXPECT_TRUE(Covers(label, {110, 50, 1, 1}));
    EXPECT_FALSE(Covers(label, cat));

    // Both at once, far apart: two areas, not the screen between them.
    const std::vector<Rect> both = ChangedAreas(before, frame({310, 600, 100, 100}, 0, "306"));
    ASSERT_EQ(both.size(), 2u);
    EXPECT_TRUE(Apart(both));
    EXPECT_TRUE(Covers(both[0], {300, 600, 110, 100}) || Covers(both[1], {300, 600, 110, 100}));
    EXPECT_TRUE(Covers(both[0], {110, 50, 1, 1}) || Covers(both[1], {110, 50, 1, 1}));
}

// A call that comes or goes (a flight starting, a label shown) is drawn in
// one frame only: its place changed, and the calls around it pair up still.
// A clip that comes or goes changes what every call after it shows.
TEST(DrawRecord, ACallThatComesOrGoesChangesOnlyItsPlace)
{
    const auto frame = [](bool fish, bool clip, float catX) {
        return Record([=](Canvas& c) {
            c.DrawPicture("Board/background", {0, 0, 720, 1280}, {});
            c.DrawPicture("atlas/cat/body_cat01", {catX, 600, 100, 100}, {});
            if (fish) c.DrawPicture("Board/fish", {500, 200, 50, 35}, {});
            if (clip) c.PushClip({0, 0, 360, 1280});
            c.DrawPicture("atlas/cat/body_cat02", {300, 900, 100, 100}, {});
            if (clip) c.PopClip();
            c.FillRect({0, 1200, 720, 80}, {1, 1, 1, 1});
        });
    };
    const DrawList before = frame(false, false, 100);
    const DrawList withFish = frame(true, false, 100);
    for (const auto& [from, to] : {std::pair{&before, &withFish}, std::pair{&withFish, &before}}) {
        const Rect area = OneArea(ChangedAreas(*from, *to));
        EXPECT_TRUE(Covers(area, {500, 200, 50, 35})) << (from == &before ? "appears" : "goes");
        EXPECT_LE(area.w * area.h, 60.f * 45) << (from == &before ? "appears" : "goes");
    }
    // With the cat moving too, the calls after the new one still pair up.
    const std::vector<Rect> moved = ChangedAreas(before, frame(true, false, 110));
    ASSERT_EQ(moved.size(), 2u);
    EXPECT_FALSE(Covers(moved[0], {300, 900, 100, 100}) || Covers(moved[1], {300, 900, 100, 100}));
    EXPECT_EQ(ChangedAreas(before, frame(false, true, 100)), (std::vector<Rect>{{0, 0, 720, 1280}}));
}

// A resampled call an area's edge would cut grows the area to hold it (only
// as far as the screen); one inside, a copied one, a hidden one and one the
// layer holds (before `from`) leave it be.
TEST(DrawRecord, AreasGrowOverTheResampledCallsTheirEdgesWouldCut)
{
    const Rect area{300, 600, 100, 100};
    struct Case {
        const char* name;
        DrawList::Call call;
        std::size_t from;
        Rect grown;
    };
    const Case cases[] = {
        {"cut", {0, {350, 650, 200, 50}, {}, false, false, true}, 0, {300, 600, 250, 100}},
        {"inside", {0, {320, 620, 20, 20}, {}, false, false, true}, 0, area},
        {"copied", {0, {350, 650, 200, 50}, {}, false, false, false}, 0, area},
        {"hidden", {0, {350, 650, 200, 50}, {}, false, true, true}, 0, area},
        {"in the layer", {0, {350, 650, 200, 50}, {}, false, false, true}, 1, area},
        {"past the screen", {0, {-100, 650, 450, 50}, {}, false, false, true}, 0, {0, 600, 400, 100}},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.calls = {c.call};
        EXPECT_EQ(GrowOverResampled({area}, list, c.from), (std::vector<Rect>{c.grown})) << c.name;
    }
}

TEST(DrawRecord, AreasAreMergedApartAndBounded)
{
    const Rect screen{0, 0, 720, 1280};
    struct Case {
        const char* name;
        std::vector<Rect> areas;
        std::vector<Rect> merged;  // empty: only checked to cover the areas, apart, at most eight
    };
    std::vector<Rect> many;
    for (int i = 0; i < 12; ++i) many.push_back({static_cast<float>(i % 4) * 180, static_cast<float>(i / 4) * 400, 40, 40});
    const Case cases[] = {
        {"none", {}, {}},
        {"overlapping", {{0, 0, 100, 100}, {50, 50, 100, 100}}, {{0, 0, 150, 150}}},
        {"a few pixels apart", {{0, 0, 100, 100}, {104, 0, 100, 100}}, {{0, 0, 204, 100}}},
        {"far apart", {{0, 0, 100, 100}, {300, 300, 100, 100}}, {{0, 0, 100, 100}, {300, 300, 100, 100}}},
        {"joined by a third", {{0, 0, 100, 100}, {200, 0, 100, 100}, {90, 0, 120, 20}}, {{0, 0, 300, 100}}},
        {"past the screen", {{-50, 1200, 100, 200}}, {{0, 1200, 50, 80}}},
        {"most of the screen", {{0, 0, 720, 900}}, {screen}},
        {"twelve apart", many, {}},
    };
    for (const Case& c : cases) {
        const std::vector<Rect> merged = MergeAreas(c.areas);
        EXPECT_TRUE(Apart(merged)) << c.name;
        EXPECT_LE(merged.size(), 8u) << c.name;
        for (const Rect& area : c.areas) {
            const Rect inside = Intersect(area, screen);
            EXPECT_TRUE(std::any_of(merged.begin(), merged.end(), [&](const Rect& m) { return Covers(m, inside); }))
                << c.name;
        }
        if (!c.merged.empty() || c.areas.empty()) {
            EXPECT_EQ(merged, c.merged) << c.name;
        }
    }
}

namespace {

// A frame on a canvas that knows "panel" and "bg" as opaque pictures.
DrawList RecordHidden(const std::function<void(Canvas&)>& draw)
{
    NullCanvas real;
    real.SetPictureOpaque("panel");
    real.SetPictureOpaque("bg");
    DrawRecord record(real);
    draw(record);
    record.FindHidden();
    return record.List();
}

const Rect kCat{300, 600, 100, 100};
const Rect kPanel{60, 300, 600, 680};

}  // namespace

// A call wholly under the opaque cover of a later one is hidden; nothing
// else is (a cover drawn first, a translucent or turned one, a call that
// reaches past it, what lies outside the clip the cover is drawn in, the
// corners a rounded fill leaves, and the clips themselves).
TEST(DrawRecord, CallsWhollyUnderALaterOpaqueCoverAreHidden)
{
    ImageStyle faded, turned;
    faded.tint.a = 0.95f;
    turned.rotation = 5;
    struct Case {
        const char* name;
        std::function<void(Canvas&)> draw;
        bool catHidden;
    };
    const std::vector<Case> cases = {
        {"opaque panel over it", [](Canvas& c) { c.DrawPicture("panel", kPanel, {}); }, true},
        {"opaque fill over it",
         [](Canvas& c) {
             c.FillRect(kPanel, {1, 1, 1, 1});
         },
         true},
        {"rounded fill, cat in its middle",
         [](Canvas& c) {
             c.FillRect(kPanel, {1, 1, 1, 1}, 40);
         },
         true},
        {"rounded fill, cat in its corner",
         [](Canvas& c) {
             c.FillRect({kCat.x - 10, kCat.y - 10, 400, 400}, {1, 1, 1, 1}, 40);
         },
         false},
        {"translucent fill",
         [](Canvas& c) {
             c.FillRect(kPanel, {1, 1, 1, 0.9f});
         },
         false},
        {"faded panel", [&](Canvas& c) { c.DrawPicture("panel", kPanel, faded); }, false},
        {"turned panel", [&](Canvas& c) { c.DrawPicture("panel", kPanel, turned); }, false},
        {"a picture not known to be opaque", [](Canvas& c) { c.DrawPicture("glass", kPanel, {}); }, false},
        {"panel that the cat reaches past",
         [](Canvas& c) {
             c.DrawPicture("panel", {320, 300, 400, 680}, {});
         },
         false},
        {"panel clipped to above the cat",
         [](Canvas& c) {
             c.PushClip({0, 0, 720, 650});
             c.DrawPicture("panel", kPanel, {});
             c.PopClip();
         },
         false},
    };
    for (const Case& test : cases) {
        const DrawList list = RecordHidden([&](Canvas& c) {
            c.DrawPicture("bg", {0, 0, 720, 1280}, {});
            c.DrawPicture("atlas/cat/body_cat01", kCat, {});
            test.draw(c);
        });
        ASSERT_GE(list.calls.size(), 3u) << test.name;
        EXPECT_EQ(list.calls[1].hidden, test.catHidden) << test.name;
        // The opaque background reaches past every cover.
        EXPECT_FALSE(list.calls[0].hidden) << test.name;
        for (std::size_t i = 2; i < list.calls.size(); ++i) EXPECT_FALSE(list.calls[i].hidden) << test.name;
    }
    const DrawList coverFirst = RecordHidden([](Canvas& c) {
        c.DrawPicture("panel", kPanel, {});
        c.DrawPicture("atlas/cat/body_cat01", kCat, {});
    });
    EXPECT_FALSE(coverFirst.calls[1].hidden) << "drawn over the panel";
}

// A call hidden in both frames changes nothing on screen; one that comes out
// from under the panel, or a panel that moves, shows.
TEST(DrawRecord, ChangesUnderACoverInBothFramesLeaveTheScreenAlone)
{
    const auto frame = [](Rect cat, Rect panel) {
        return RecordHidden([=](Canvas& c) {
            c.DrawPicture("atlas/cat/body_cat01", cat, {});
            c.DrawPicture("panel", panel, {});
        });
    };
    const DrawList before = frame(kCat, kPanel);
    EXPECT_TRUE(ChangedAreas(before, frame({310, 600, 100, 100}, kPanel)).empty());
    const Rect out = OneArea(ChangedAreas(before, frame({10, 100, 100, 100}, kPanel)));
    EXPECT_TRUE(Covers(out, {10, 100, 100, 100}));
    const Rect panelMoved = OneArea(ChangedAreas(before, frame(kCat, {60, 310, 600, 680})));
    EXPECT_TRUE(Covers(panelMoved, kPanel));
}

// Drawn through SkipHidden the real canvas gets every call that shows and
// every clip, and none of the hidden ones.
TEST(DrawRecord, SkipHiddenDrawsWhatShowsAndKeepsTheClips)
{
    const auto draw = [](Canvas& c) {
        c.PushClip({0, 0, 720, 1280});
        c.DrawPicture("atlas/cat/body_cat01", kCat, {});
        c.FillRect({320, 620, 20, 20}, {1, 0, 0, 1});
        TextStyle text;
        c.DrawText(*c.LayoutText("305", text, {60, 30}), {330, 640}, 1);
        c.DrawPicture("panel", kPanel, {});
        c.DrawPicture("atlas/cat/head_cat01", {10, 100, 100, 100}, {});
        c.PopClip();
    };
    const DrawList list = RecordHidden(draw);
    NullCanvas real;
    SkipHidden shown(real, list);
    draw(shown);
    EXPECT_EQ(real.Order(), (std::vector<std::string>{"panel", "atlas/cat/head_cat01"}));
    EXPECT_EQ(real.ClipDepth(), 0);
}
