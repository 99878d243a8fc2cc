// The board's two queries: the collider under a point (the front one when
// several overlap) and every collider overlapping another, in a stable
// order, with the shapes' world sizes and the colliders that must not count.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameLoop.h"
#include "GameObject.h"
#include "StaticState.h"
#include "physics2d/Collider2D.h"
#include "physics2d/Physics2D.h"

namespace {

using namespace Engine;

class Physics2DTest : public ::testing::Test {
protected:
    void SetUp() override { Clean(); }
    void TearDown() override { Clean(); }
    // The queries are static and work on a shared list of colliders, so a shape left by one test
    // would turn up in the results of the next. Both the loop and the static state are cleared for
    // that reason.
    static void Clean()
    {
        GameLoop::Instance().Reset();
        StaticState::ResetAll();
    }

    // The position is in world coordinates even under a parent, while the size is local and grows
    // with the parent's scale. Tag and size are set after the collider is added, so a query must
    // read the values current at that time.
    static BoxCollider2D* Box(const std::string& tag, Vec2 at, Vec2 size, GameObject* parent = nullptr)
    {
        auto* o = GameObject::Create(tag, parent);
        o->SetPosition(at);
        auto* c = o->AddComponent<BoxCollider2D>();
        c->tag = tag;
        c->size = size;
        return c;
    }
    static CircleCollider2D* Circle(const std::string& tag, Vec2 at, float radius)
    {
        auto* o = GameObject::Create(tag);
        o->SetPosition(at);
        auto* c = o->AddComponent<CircleCollider2D>();
        c->tag = tag;
        c->radius = radius;
        return c;
    }
    static std::vector<std::string> Tags(const std::vector<Collider2D*>& hits)
    {
        std::vector<std::string> tags;
        for (auto* c : hits) tags.push_back(c->tag);
        return tags;
    }
};

TEST_F(Physics2DTest, PointQueryFindsTheShapeUnderThePointAndTheFrontOneWhenTheyOverlap)
{
    Box("CatShop", {0, -4}, {2, 1});
    Circle("Cattery", {2, 2}, 0.5f);
    struct Case {
        Vec2 point;
        const char* tag;  // null: nothing there
    };
    // The shop spans x -1 to 1 and y -4.5 to -3.5, so 0.99 is just inside and 1.01 just outside.
    // For the circle of radius 0.5, (2.3, 2.3) lies 0.424 from the centre and (2.4, 2.4) 0.566.
    const Case cases[] = {
        {{0, -4}, "CatShop"},      {{0.99f, -3.51f}, "CatShop"}, {{1.01f, -4}, nullptr},
        {{2.3f, 2.3f}, "Cattery"}, {{2.4f, 2.4f}, nullptr},  // inside the circle's box, outside the circle
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.point.x) + "," + std::to_string(c.point.y));
        Collider2D* hit = Physics2D::OverlapPoint(c.point);
        if (!c.tag) {
            EXPECT_EQ(hit, nullptr);
        } else {
            // Asserted so that a miss ends the test here instead of reading a tag through null.
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->tag, c.tag);
        }
    }
    // A cat placed over the shop is the one touched.
    Box("UnitCat", {0, -4}, {1, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, -4})->tag, "UnitCat");
}

TEST_F(Physics2DTest, OverlapListsOthersInEnableOrderAndReenabledOnesLast)
{
    // Its right edge at 0.5 passes the shop's left edge at 0.3, and its left edge at -0.5 passes
    // the circle's reach to -0.4. The collider asked about is not listed among its own hits.
    BoxCollider2D* dragged = Box("dragged", {0, 0}, {1, 1});
    BoxCollider2D* shop = Box("CatShop", {0.8f, 0}, {1, 1});
    Circle("UnitCat", {-0.9f, 0}, 0.5f);
    Box("far", {5, 5}, {1, 1});
    std::vector<Collider2D*> hits;
    EXPECT_EQ(Physics2D::OverlapCollider(*dragged, hits), 2);
    EXPECT_EQ(Tags(hits), (std::vector<std::string>{"CatShop", "UnitCat"}));

    // A pooled unit hidden and shown again is enabled anew.
    shop->gameObject()->SetActive(false);
    // The comma runs the query first and then hands over the refilled list. The query replaces the
    // old contents: the two earlier hits do not remain.
    EXPECT_EQ(Tags((Physics2D::OverlapCollider(*dragged, hits), hits)), (std::vector<std::string>{"UnitCat"}));
    shop->gameObject()->SetActive(true);
    Physics2D::OverlapCollider(*dragged, hits);
    EXPECT_EQ(Tags(hits), (std::vector<std::string>{"UnitCat", "CatShop"}));
}

TEST_F(Physics2DTest, ShapesFollowTheWorldPositionAndScaleOfTheirObject)
{
    auto* board = GameObject::Create("board");
    board->SetPosition({10, 0});
    board->localScale = {2, 2};
    BoxCollider2D* cat = Box("UnitCat", {10, 0}, {1, 1}, board);
    // The offset is scaled like the size. The box therefore spans x 10 to 12; with an unscaled
    // offset it would span 9.5 to 11.5, and both checks below would fail.
    cat->offset = {0.5f, 0};
    // Centre at 10 + 0.5 * 2, half width 1.
    EXPECT_EQ(Physics2D::OverlapPoint({11.9f, 0.9f}), cat);
    EXPECT_EQ(Physics2D::OverlapPoint({9.9f, 0}), nullptr);
}

TEST_F(Physics2DTest, DisabledHiddenAndDestroyedCollidersDoNotCount)
{
    // Three boxes in the same place, so only their state can keep one out of a result.
    BoxCollider2D* disabled = Box("a", {0, 0}, {1, 1});
    BoxCollider2D* destroyed = Box("b", {0, 0}, {1, 1});
    BoxCollider2D* probe = Box("probe", {0, 0}, {1, 1});
    disabled->SetEnabled(false);
    GameObject::Destroy(destroyed->gameObject());  // still in the tree until the frame ends
    std::vector<Collider2D*> hits;
    EXPECT_EQ(Physics2D::OverlapCollider(*probe, hits), 0);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), probe);
    GameLoop::Instance().Step(0.1);
    // After the frame just the probe is listed: the destroyed box is gone and the disabled one is
    // not kept in the list either.
    EXPECT_EQ(Physics2D::Colliders().size(), 1u);
}

TEST_F(Physics2DTest, BoxAgainstCircleUsesTheNearestPointOfTheBox)
{
    BoxCollider2D* box = Box("box", {0, 0}, {2, 2});
    // The circle's bounding square reaches in to 0.9, past the box corner at 1, so comparing
    // rectangles would report a hit that the true distance of 0.707 rules out at radius 0.6.
    CircleCollider2D* corner = Circle("corner", {1.5f, 1.5f}, 0.6f);  // 0.707 from the corner
    std::vector<Collider2D*> hits;
    EXPECT_EQ(Physics2D::OverlapCollider(*box, hits), 0);
    corner->radius = 0.75f;
    EXPECT_EQ(Physics2D::OverlapCollider(*box, hits), 1);
    // Asked from the circle's side as well, since the answer must not depend on which shape is
    // queried.
    EXPECT_EQ(Physics2D::OverlapCollider(*corner, hits), 1);
}

}  // namespace
