// What handlers may do during a report, triggers' once-per-pass entries, and the circle cast.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTestKit.h"

using namespace physics_test;

namespace {

struct ReportScene : ::testing::Test {
    PhysicsWorld world;
    std::vector<Contact> contacts;
    void SetUp() override { engine::SetLogEnabled(false); }
    BallId Ball(Vec2 p, Vec2 v) {
        BallDef d;
        d.position = p;
        d.velocity = v;
        return world.CreateBall(d);
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(1.0f / 120.0f);
    }
};

ColliderDef Trigger(Vec2 c, const char* tag) {
    ColliderDef d = Circle(c, 0.3f, "buff");
    d.isTrigger = true;
    d.tag = tag;
    return d;
}

}  // namespace

TEST_F(ReportScene, TriggerReportsOncePerPassAndAgainAfterLeaving) {
    // A ball bouncing between two walls through a trigger in the middle: one entry per crossing.
    world.CreateCollider(Segment({-2, -5}, {-2, 5}));
    world.CreateCollider(Segment({2, -5}, {2, 5}));
    const ColliderId buff = world.CreateCollider(Trigger({0, 0}, "RANDOM_90"));
    world.SetContactHandler([&](const Contact& c) { contacts.push_back(c); });
    const BallId b = Ball({-1, 0}, {3, 0});
    Steps(240);  // 6 units: through the trigger, off the right wall at 1.89, back through it
    std::vector<Contact> entries;
    for (const Contact& c : contacts)
        if (c.isTrigger) entries.push_back(c);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].collider, buff);
    EXPECT_EQ(*entries[0].tag, "RANDOM_90");
    EXPECT_EQ(*entries[0].layer, "buff");
    EXPECT_EQ(entries[0].velocity, Vec2(3, 0));  // passes through untouched
    EXPECT_NEAR(entries[0].point.x, -0.3f, 1e-5);
    EXPECT_NEAR(entries[1].point.x, 0.3f, 1e-5);
    EXPECT_NEAR(entries[1].normal.x, 1, 1e-6);
    EXPECT_NEAR(world.Velocity(b).x, -3, 1e-5);
    EXPECT_EQ(world.LastStepStats().triggerEntries + world.LastStepStats().contacts, 0u);
}

TEST_F(ReportScene, TriggerHandlerMayRedirectAndMoveTheBallInside) {
    // The cannon buff: the ball is put 0.2 from its centre and shot out; no second entry.
    world.CreateCollider(Trigger({0, 0}, "RANDOM_360"));
    const BallId b = Ball({0, -1}, {0, 4});
    world.SetContactHandler([&](const Contact& c) {
        contacts.push_back(c);
        world.SetPosition(c.ball, {-0.2f, 0});
        world.SetVelocity(c.ball, {-4, 0});
    });
    Steps(60);
    ASSERT_EQ(contacts.size(), 1u);
    const float entryTime = (1 - 0.3f - kBallRadius) / 4;  // the centre 0.41 below the buff's
    EXPECT_NEAR(world.Position(b).x, -0.2f - 4 * (0.5f - entryTime), 1e-4);
    EXPECT_NEAR(world.Position(b).y, 0, 1e-6);
}

TEST_F(ReportScene, BallStartingInsideATriggerReportsItOnce) {
    world.SetContactHandler([&](const Contact& c) { contacts.push_back(c); });
    world.CreateCollider(Trigger({0, 0}, "Untagged"));
    const BallId b = Ball({0, 0}, {0.5f, 0});
    Steps(30);
    ASSERT_EQ(contacts.size(), 1u);
    world.SetSimulated(b, false);  // parked and shot again: a new pass
    world.SetSimulated(b, true);
    Steps(1);
    EXPECT_EQ(contacts.size(), 2u);
}

TEST_F(ReportScene, BrickRemovedByItsOwnReportIsNeverSeenAgain) {
    // A brick between the ball and a wall; its report removes it and the ball goes on bouncing.
    const ColliderId brick = world.CreateCollider(Box({0, 0}, kBrick, kBrick));
    world.CreateCollider(Segment({-3, -1}, {3, -1}));
    world.CreateCollider(Segment({-3, 3}, {3, 3}));
    world.SetContactHandler([&](const Contact& c) {
        contacts.push_back(c);
        if (c.collider == brick) {
            world.DestroyCollider(c.collider);
            EXPECT_EQ(*c.tag, "Untagged");  // the report's strings outlive the removal
        }
    });
    const BallId b = Ball({0.1f, 1.5f}, {0, -30});
    Steps(60);
    ASSERT_GE(contacts.size(), 3u);
    EXPECT_EQ(contacts[0].collider, brick);
    EXPECT_EQ(std::count_if(contacts.begin(), contacts.end(), [&](const Contact& c) { return c.collider == brick; }),
              1);
    EXPECT_FALSE(world.HasCollider(brick));
    EXPECT_EQ(world.ColliderCount(), 2u);
    // After the brick's bounce it went up, hit the top, and now passes where the brick was.
    EXPECT_NEAR(std::abs(world.Velocity(b).y), 30, 1e-4);
}

TEST_F(ReportScene, ColliderRemovedMidInstantIsSkipped) {
    // Two boxes touched at one instant; the first report removes the second: one report only.
    const ColliderId a = world.CreateCollider(Box({-0.5f, 0}, 1, 1));
    const ColliderId b = world.CreateCollider(Box({0.5f, 0}, 1, 1));
    world.SetContactHandler([&](const Contact& c) {
        contacts.push_back(c);
        world.DestroyCollider(b);
        world.SetColliderEnabled(a, false);
    });
    const BallId ball = Ball({0, 1.5f}, {0, -3});
    Steps(120);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].collider, a);
    EXPECT_NEAR(world.Velocity(ball).y, 3, 1e-5);
}

TEST_F(ReportScene, HandlerMayStopRedirectOrDestroyTheBallMidStep) {
    // In one long step the ball meets the bottom line first; each handler variant is one row.
    struct Row {
        const char* name;
        int action;  // 0 stop, 1 redirect, 2 destroy
    };
    for (const Row row : {Row{"stop", 0}, Row{"redirect", 1}, Row{"destroy", 2}}) {
        SCOPED_TRACE(row.name);
        PhysicsWorld w;
        AddWalls(w);
        std::vector<Contact> got;
        BallDef bd;
        bd.position = {3, 0};
        bd.velocity = {0, -30};
        const BallId ball = w.CreateBall(bd);
        w.SetContactHandler([&](const Contact& c) {
            got.push_back(c);
            if (*c.tag != "end") return;
            if (row.action == 0) w.SetSimulated(c.ball, false);
            if (row.action == 1) w.SetVelocity(c.ball, {30, 0});
            if (row.action == 2) w.DestroyBall(c.ball);
        });
        w.Step(0.25f);  // 7.5 units of travel: enough for more contacts after the bottom line
        ASSERT_GE(got.size(), 1u);
        EXPECT_EQ(*got[0].layer, "end");
        EXPECT_NEAR(got[0].point.x, 3, 1e-6);
        if (row.action == 0) {
            EXPECT_EQ(got.size(), 1u);
            EXPECT_NEAR(w.Position(ball).y, kBottom + kBallRadius, 1e-5);
            w.Step(0.1f);
            EXPECT_EQ(got.size(), 1u);
        } else if (row.action == 1) {
            ASSERT_EQ(got.size(), 2u);  // then the right wall, then back left inside the step
            EXPECT_NEAR(got[1].point.x, kRight, 1e-5);
            EXPECT_NEAR(w.Position(ball).y, kBottom + kBallRadius, 1e-5);
        } else {
            EXPECT_EQ(got.size(), 1u);
            EXPECT_EQ(w.BallCount(), 0u);
        }
    }
}

TEST_F(ReportScene, HandlerMayAddCollidersAndBallsDuringAReport) {
    AddWalls(world);
    int reports = 0;
    world.SetContactHandler([&](const Contact& c) {
        ++reports;
        if (reports > 3) return;
        for (int i = 0; i < 40; ++i) world.CreateCollider(Box({0.5f * i, 20}, 0.1f, 0.1f));  // forces regrowth
        world.CreateBall(BallDef{{3, 3}, {1, 1}, 0.11f});
    });
    Ball({3, 2}, {0, 30});
    Steps(240);
    EXPECT_GT(reports, 3);
    EXPECT_EQ(world.BallCount(), 4u);
}

// A ball's candidates are kept from one sweep to the next within a step, so whatever a report changes
// (a new shape, a ball sent elsewhere, a slot given to a shape of another size) reaches the rest of it.
// At 60 units/s a step covers 0.5: the ball meets the wall at x = 1 after 0.39 and has 0.11 left.
TEST_F(ReportScene, AShapePlacedByAReportIsMetLaterInTheSameStep) {
    const ColliderId wall = world.CreateCollider(Segment({1, -3}, {1, 3}));
    ColliderId placed = kNoCollider;
    world.SetContactHandler([&](const Contact& c) {
        contacts.push_back(c);
        // Right face at 0.7, 0.08 short of the bounced ball's left edge: met 0.03 before the step ends.
        if (c.collider == wall && placed == kNoCollider) placed = world.CreateCollider(Box({0.65f, 0}, 0.1f, 0.4f));
    });
    const BallId ball = Ball({0.5f, 0}, {60, 0});
    Steps(1);
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[1].collider, placed);
    EXPECT_NEAR(contacts[1].point.x, 0.7f, 1e-5);
    EXPECT_GT(world.Velocity(ball).x, 0) << "sent back by the new shape";
}

TEST_F(ReportScene, ABallAReportSendsFarAwayMeetsWhatIsOnItsNewPath) {
    const ColliderId wall = world.CreateCollider(Segment({1, -3}, {1, 3}));
    const ColliderId far = world.CreateCollider(Box({4.8f, 5}, 0.1f, 0.4f));  // right face at 4.85
    BallId ball = kNoBall;
    world.SetContactHandler([&](const Contact& c) {
        contacts.push_back(c);
        if (c.collider != wall) return;
        world.SetPosition(ball, {5, 5});
        world.SetVelocity(ball, {-60, 0});
    });
    ball = Ball({0.5f, 0}, {60, 0});
    Steps(1);
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[1].collider, far);
    EXPECT_GE(world.Position(ball).x - kBallRadius, 4.85f - 1e-5) << "never through the far box";
}

// A brick's slot handed to a shape too big for the grid's cells: the brick's old cells must not
// report the new shape a second time.
TEST_F(ReportScene, ASlotReusedByAShapeOfAnotherSizeIsMetOnce) {
    world.SetContactHandler([&](const Contact& c) { contacts.push_back(c); });
    const ColliderId old = world.CreateCollider(Box({3, 2.2f}, kBrick, kBrick));
    ASSERT_TRUE(world.CircleCast({3, 0.5f}, kBallRadius, {0, 1}, 2, kAllLayers)) << "the brick is laid out";
    world.DestroyCollider(old);
    const ColliderId slab = world.CreateCollider(Box({3.5f, 3}, 9, 2));  // bottom face at y = 2
    const BallId ball = Ball({3, 0.5f}, {0, 6});
    Steps(60);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].collider, slab);
    EXPECT_LT(world.Velocity(ball).y, 0);

    // And back: a small brick in the slab's slot is found where it is, and only there.
    contacts.clear();
    world.DestroyCollider(slab);
    const ColliderId brick = world.CreateCollider(Box({6, 2.2f}, kBrick, kBrick));
    world.SetPosition(ball, {6, 0.5f});
    world.SetVelocity(ball, {0, 6});
    const BallId past = Ball({3, 0.5f}, {0, 6});
    Steps(60);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_EQ(contacts[0].collider, brick);
    EXPECT_EQ(contacts[0].ball, ball);
    EXPECT_GT(world.Position(past).y, 3) << "nothing left where the slab was";
}

TEST_F(ReportScene, CircleCastFollowsTheHandComputedPath) {
    AddWalls(world);
    const ColliderId brick = world.CreateCollider(Box(CellCentre(5, 6), kBrick, kBrick));
    const LayerMask walls = world.LayerBit("wall");
    const LayerMask blocks = world.LayerBit("block");
    // From (1, 0) along (1, 1) the right wall comes first: the centre reaches x = kRight - r after
    // kRight - r - 1 units of x, while y is still below kTop - r.
    const Vec2 dir = Unit({1, 1});
    auto hit = world.CircleCast({1, 0}, kBallRadius, dir, 14, walls);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->centroid.x, kRight - kBallRadius, 1e-5);
    EXPECT_NEAR(hit->centroid.y, kRight - kBallRadius - 1, 1e-5);
    EXPECT_NEAR(hit->point.x, kRight, 1e-5);
    EXPECT_NEAR(hit->point.y, hit->centroid.y, 1e-5);
    EXPECT_NEAR(hit->normal.x, -1, 1e-6);
    EXPECT_NEAR(hit->distance, (kRight - kBallRadius - 1) * std::sqrt(2.0f), 1e-4);

    // With blocks in the mask the brick's bottom face at y = 3.9 - 0.315 stops it first: straight up
    // from under the brick's centre.
    const Vec2 below = CellCentre(5, 6) - Vec2{0, 2};
    hit = world.CircleCast(below, kBallRadius, {0, 1}, 14, walls | blocks);
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider, brick);
    EXPECT_NEAR(hit->centroid.y, CellCentre(5, 6).y - kBrick / 2 - kBallRadius, 1e-5);
    EXPECT_NEAR(hit->distance, 2 - kBrick / 2 - kBallRadius, 1e-5);
    EXPECT_NEAR(hit->normal.y, -1, 1e-6);

    // Without blocks it runs through the brick to the top wall; too short a cast finds nothing.
    hit = world.CircleCast(below, kBallRadius, {0, 2}, 14, walls);
    ASSERT_TRUE(hit.has_value());
    EXPECT_NEAR(hit->centroid.y, kTop - kBallRadius, 1e-5);
    EXPECT_FALSE(world.CircleCast(below, kBallRadius, {0, 1}, 0.5f, walls | blocks).has_value());
}

TEST_F(ReportScene, CircleCastMatchesTheStepAndPassesTriggers) {
    AddWalls(world);
    world.CreateCollider(Box({2, 4}, kBrick, kBrick, 30));
    world.CreateCollider(Trigger({1.4f, 2.5f}, "RANDOM_90"));
    const Vec2 start{1, 0.5f};
    const Vec2 v{1.2f, 3.1f};
    const auto hit = world.CircleCast(start, kBallRadius, v, 20, kAllLayers);
    ASSERT_TRUE(hit.has_value());
    std::vector<Contact> solid;
    world.SetContactHandler([&](const Contact& c) {
        if (!c.isTrigger) solid.push_back(c);
    });
    Ball(start, v);
    for (int i = 0; i < 600 && solid.empty(); ++i) world.Step(1.0f / 120.0f);
    ASSERT_FALSE(solid.empty());
    EXPECT_NEAR(solid[0].point.x, hit->point.x, 1e-5);
    EXPECT_NEAR(solid[0].point.y, hit->point.y, 1e-5);
    EXPECT_NEAR(solid[0].normal.x, hit->normal.x, 1e-5);
    EXPECT_NEAR(solid[0].normal.y, hit->normal.y, 1e-5);
}

TEST_F(ReportScene, CircleCastFromTouchingHitsOnlyWhenMovingIn) {
    world.CreateCollider(Segment({-5, 0}, {5, 0}));
    const Vec2 resting{0, kBallRadius};
    EXPECT_FALSE(world.CircleCast(resting, kBallRadius, {0.3f, 1}, 5, kAllLayers).has_value());
    const auto in = world.CircleCast(resting, kBallRadius, {0.3f, -1}, 5, kAllLayers);
    ASSERT_TRUE(in.has_value());
    EXPECT_EQ(in->distance, 0);
    EXPECT_FALSE(world.CircleCast(resting, kBallRadius, {0, 0}, 5, kAllLayers).has_value());
    EXPECT_FALSE(world.CircleCast(resting, kBallRadius, {0, -1}, std::nanf(""), kAllLayers).has_value());
}
