// The solver's own behaviour: exact bounces, rounded corners, grazing, starting in contact,
// several and simultaneous contacts, speed limits and guards.

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTestKit.h"

using namespace physics_test;

namespace {

struct SolverScene : ::testing::Test {
    PhysicsWorld world;
    std::vector<Contact> contacts;
    void SetUp() override {
        engine::SetLogEnabled(false);
        world.SetContactHandler([this](const Contact& c) { contacts.push_back(c); });
    }
    BallId Ball(Vec2 p, Vec2 v, float r = kBallRadius) {
        BallDef d;
        d.position = p;
        d.velocity = v;
        d.radius = r;
        return world.CreateBall(d);
    }
    void Steps(int n, float dt = 1.0f / 120.0f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

struct FaceCase {
    const char* name;
    ColliderDef shape;
    Vec2 start, velocity;
    Vec2 normal;  // of the face the ball must meet
};

}  // namespace

TEST_F(SolverScene, FaceBouncesReflectExactlyAndReportOnce) {
    const float s = std::sqrt(0.5f);
    const FaceCase cases[] = {
        {"wall", Segment({0, -5}, {0, 5}), {1, 0}, {-3, 1}, {1, 0}},
        {"box top", Box({0, 0}, kBrick, kBrick), {0.1f, 1}, {-1, -4}, {0, 1}},
        {"box turned 45", Box({0, 0}, kBrick, kBrick, 45), {1, 1}, {-2, -2.5f}, {s, s}},
        {"triangle hypotenuse",
         [] {
             ColliderDef d = Box({0, 0}, 1, 1, 30);
             d.points = {{0, 0}, {1, 0}, {0, 1}};
             return d;
         }(),
         {0, 0},
         {0, 0},
         {0, 0}},
    };
    for (FaceCase c : cases) {
        SCOPED_TRACE(c.name);
        if (std::string(c.name) == "triangle hypotenuse") {
            // Hypotenuse of the turned triangle: outward normal (cos 75, sin 75); come in along it.
            const double a = 75 * 3.14159265358979 / 180;
            c.normal = {float(std::cos(a)), float(std::sin(a))};
            const Vec2 mid = WorldPoints(c.shape)[1] + (WorldPoints(c.shape)[2] - WorldPoints(c.shape)[1]) * 0.5f;
            c.start = mid + c.normal * 1.5f + Vec2{c.normal.y, -c.normal.x} * 0.1f;
            c.velocity = (c.normal * -3.0f) + Vec2{c.normal.y, -c.normal.x} * 1.0f;
        }
        PhysicsWorld w;
        std::vector<Contact> got;
        w.SetContactHandler([&](const Contact& ct) { got.push_back(ct); });
        w.CreateCollider(c.shape);
        BallDef bd;
        bd.position = c.start;
        bd.velocity = c.velocity;
        const BallId ball = w.CreateBall(bd);
        for (int i = 0; i < 240; ++i) w.Step(1.0f / 120.0f);
        ASSERT_EQ(got.size(), 1u);
        const Vec2 expect = Reflect(c.velocity, c.normal);
        EXPECT_NEAR(got[0].velocity.x, expect.x, 1e-5);
        EXPECT_NEAR(got[0].velocity.y, expect.y, 1e-5);
        EXPECT_NEAR(got[0].normal.x, c.normal.x, 1e-6);
        EXPECT_NEAR(got[0].normal.y, c.normal.y, 1e-6);
        EXPECT_NEAR(SignedDistance(c.shape, got[0].point), 0.0, 1e-5);  // on the surface
        EXPECT_NEAR(w.Velocity(ball).x, expect.x, 1e-5);
    }
}

TEST_F(SolverScene, CornerHitUsesTheRoundedCornerNormal) {
    // Box corner at (0.315, 0.315); ball comes straight down 0.05 to the right of it.
    world.CreateCollider(Box({0, 0}, kBrick, kBrick));
    const float h = kBrick / 2;
    Ball({h + 0.05f, 1.0f}, {0, -6});
    Steps(60);
    ASSERT_EQ(contacts.size(), 1u);
    // Centre at contact: (h + 0.05, h + sqrt(r^2 - 0.05^2)); normal from the corner to it.
    const float dy = std::sqrt(kBallRadius * kBallRadius - 0.05f * 0.05f);
    const Vec2 n = Unit({0.05f, dy});
    EXPECT_NEAR(contacts[0].normal.x, n.x, 1e-5);
    EXPECT_NEAR(contacts[0].normal.y, n.y, 1e-5);
    EXPECT_NEAR(contacts[0].point.x, h, 1e-5);
    EXPECT_NEAR(contacts[0].point.y, h, 1e-5);
    const Vec2 out = Reflect({0, -6}, n);
    EXPECT_NEAR(contacts[0].velocity.x, out.x, 1e-4);
    EXPECT_NEAR(contacts[0].velocity.y, out.y, 1e-4);
}

TEST_F(SolverScene, GrazingAFaceOrCornerLeavesTheBallOnItsPath) {
    world.CreateCollider(Box({0, 0}, kBrick, kBrick));
    const float h = kBrick / 2;
    // Sliding along the top face at exactly one radius, and passing the corner's circle tangentially.
    const BallId slide = Ball({-1, h + kBallRadius}, {4, 0});
    const BallId pass = Ball({h + kBallRadius, -1.5f}, {0, 4});
    Steps(120);
    for (const Contact& c : contacts) {  // a tangential touch may be reported, never turn the ball
        EXPECT_NEAR(c.velocity.x * c.normal.x + c.velocity.y * c.normal.y, 0.0, 1e-4);
    }
    EXPECT_NEAR(world.Velocity(slide).x, 4, 1e-5);
    EXPECT_NEAR(world.Velocity(slide).y, 0, 1e-5);
    EXPECT_NEAR(world.Position(slide).y, h + kBallRadius, 1e-5);
    EXPECT_NEAR(world.Velocity(pass).x, 0, 1e-5);
    EXPECT_NEAR(world.Position(pass).y, 2.5f, 1e-4);
}

TEST_F(SolverScene, BallStartingInContactLeavesOrBouncesButNeverSticks) {
    const ColliderDef box = Box({0, 0}, kBrick, kBrick);
    world.CreateCollider(box);
    const float top = kBrick / 2 + kBallRadius;
    const BallId away = Ball({0, top}, {1, 3});                 // touching, launched away
    const BallId slightly = Ball({0.1f, top - 2e-7f}, {0, 2});  // a hair inside (rounding), moving out
    const BallId into = Ball({-0.1f, top}, {0, -3});            // touching, launched into the face
    Steps(30);
    EXPECT_TRUE(std::none_of(contacts.begin(), contacts.end(), [&](const Contact& c) { return c.ball != into; }));
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_NEAR(contacts[0].point.y, kBrick / 2, 1e-6);
    EXPECT_GT(world.Velocity(into).y, 0);
    EXPECT_NEAR(world.Position(away).y, top + 0.75f, 1e-4);
    EXPECT_NEAR(world.Position(slightly).y, top + 0.5f, 1e-4);
    EXPECT_EQ(world.LastStepStats().pushOuts, 0u);
}

TEST_F(SolverScene, EmbeddedBallIsPushedOutBeforeItMoves) {
    // A brick placed over a resting ball (the board moving down onto it).
    const BallId b = Ball({0, 0.3f}, {0, -1});
    const ColliderDef box = Box({0, 0}, kBrick, kBrick);
    world.CreateCollider(box);
    world.Step(1.0f / 120.0f);
    EXPECT_EQ(world.LastStepStats().pushOuts, 1u);
    EXPECT_GE(SignedDistance(box, world.Position(b)), kBallRadius - 1e-5);
    EXPECT_GT(world.Velocity(b).y, 0);  // it was moving in, so it bounced off the face it was pushed to
}

TEST_F(SolverScene, NoTunnellingAtGameSpeedOrFarBeyond) {
    // A turned brick inside a 3 x 3 box of thin walls, at 30 units/s and at 3000 units/s
    // (25 units, eight box widths, per 1/120 s step), from many angles.
    for (const float speed : {30.0f, 3000.0f}) {
        for (int k = 0; k < 24; ++k) {
            PhysicsWorld w;
            const ColliderDef brick = Box({0, 0}, kBrick, kBrick, 7.5f * k);
            w.CreateCollider(brick);
            w.CreateCollider(Segment({-1.5f, 1.5f}, {1.5f, 1.5f}));
            w.CreateCollider(Segment({-1.5f, -1.5f}, {1.5f, -1.5f}));
            w.CreateCollider(Segment({-1.5f, -1.5f}, {-1.5f, 1.5f}));
            w.CreateCollider(Segment({1.5f, -1.5f}, {1.5f, 1.5f}));
            const float a = -1.2f + 0.1f * k;
            BallDef bd;
            bd.position = {0, 0.9f};
            bd.velocity = {std::sin(a) * speed, std::cos(a) * speed};
            const BallId ball = w.CreateBall(bd);
            for (int i = 0; i < 60; ++i) {
                w.Step(1.0f / 120.0f);
                const Vec2 p = w.Position(ball);
                const float lim = 1.5f - kBallRadius + 1e-5f;
                ASSERT_TRUE(std::abs(p.x) < lim && std::abs(p.y) < lim) << "speed " << speed << " angle " << a;
                ASSERT_GE(SignedDistance(brick, p), kBallRadius - 1e-5) << "speed " << speed << " angle " << a;
                ASSERT_EQ(w.LastStepStats().cappedBalls, 0u);
            }
            EXPECT_NEAR(std::hypot(w.Velocity(ball).x, w.Velocity(ball).y), speed, speed * 1e-6);
        }
    }
}

TEST_F(SolverScene, SeveralContactsInOneStepAreReportedInTimeOrder) {
    // A corridor 1 unit wide; at 60 units/s a 1/10 s step crosses it several times.
    world.CreateCollider(Segment({0, -50}, {0, 50}));
    world.CreateCollider(Segment({1, -50}, {1, 50}));
    Ball({0.5f, 0}, {60, 1});
    world.Step(0.1f);
    // Free width 1 - 2r = 0.78: first wall after 0.39, then every 0.78 of the 6 units of x travel.
    ASSERT_EQ(contacts.size(), 8u);
    for (std::size_t i = 0; i < contacts.size(); ++i) {
        EXPECT_NEAR(contacts[i].point.x, i % 2 == 0 ? 1.0f : 0.0f, 1e-6);
        if (i > 0) EXPECT_GT(contacts[i].point.y, contacts[i - 1].point.y);
        const float travelled = 0.39f + 0.78f * i;
        EXPECT_NEAR(contacts[i].point.y, travelled / 60.0f, 1e-5);
    }
    EXPECT_EQ(world.LastStepStats().contacts, 8u);
}

TEST_F(SolverScene, TouchingTwoCollidersAtOnceReportsBoth) {
    // Seam of two touching boxes hit straight on, and a square inner corner hit on its diagonal.
    const ColliderId left = world.CreateCollider(Box({-0.5f, 0}, 1, 1));
    const ColliderId right = world.CreateCollider(Box({0.5f, 0}, 1, 1));
    const BallId seam = Ball({0, 1.5f}, {0, -3});
    Steps(60);
    ASSERT_EQ(contacts.size(), 2u);
    EXPECT_EQ(contacts[0].collider, left);
    EXPECT_EQ(contacts[1].collider, right);
    EXPECT_EQ(contacts[0].point, contacts[1].point);
    EXPECT_NEAR(world.Velocity(seam).y, 3, 1e-5);  // one flat bounce, not two
    EXPECT_NEAR(world.Velocity(seam).x, 0, 1e-5);

    PhysicsWorld corner;
    std::vector<Contact> got;
    corner.SetContactHandler([&](const Contact& c) { got.push_back(c); });
    corner.CreateCollider(Segment({0, 0}, {0, 5}));
    corner.CreateCollider(Segment({0, 0}, {5, 0}));
    BallDef bd;
    bd.position = {1, 1};
    bd.velocity = {-2, -2};
    const BallId b = corner.CreateBall(bd);
    for (int i = 0; i < 60; ++i) corner.Step(1.0f / 120.0f);
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0].ball, b);
    EXPECT_NEAR(corner.Velocity(b).x, 2, 1e-5);
    EXPECT_NEAR(corner.Velocity(b).y, 2, 1e-5);
}

TEST_F(SolverScene, LayerMasksAndDisabledCollidersLetBallsThrough) {
    const ColliderId brick = world.CreateCollider(Box({0, 0}, kBrick, kBrick));
    world.CreateCollider(Box({2, 0}, kBrick, kBrick, 0, "wall"));
    BallDef bd;
    bd.position = {0, 1};
    bd.velocity = {0, -3};
    bd.collidesWith = world.LayerBit("wall");
    const BallId ghost = world.CreateBall(bd);
    world.SetColliderEnabled(brick, false);
    const BallId plain = Ball({0.05f, 1.2f}, {0, -3});
    Steps(120);
    EXPECT_TRUE(contacts.empty());
    EXPECT_LT(world.Position(ghost).y, -1.5f);
    EXPECT_LT(world.Position(plain).y, -1.5f);
    EXPECT_FALSE(world.ColliderEnabled(brick));
    EXPECT_FALSE(world.Collider(brick)->enabled);
}

TEST_F(SolverScene, MovedColliderIsFoundAtItsNewPlace) {
    const ColliderId brick = world.CreateCollider(Box({5, 5}, kBrick, kBrick));
    world.SetColliderTransform(brick, {0, 0}, 45);
    Ball({0, 1.5f}, {0, -3});
    Steps(60);
    ASSERT_EQ(contacts.size(), 1u);
    EXPECT_NEAR(contacts[0].point.y, kBrick / std::sqrt(2.0f), 1e-5);  // the turned box's top corner
    EXPECT_EQ(world.Collider(brick)->rotationDeg, 45);
}

// A ball in open space skips the grid while nothing listed is near; a brick placed or moved into
// its path after that must still be met.
TEST_F(SolverScene, ABrickArrivingInOpenSpaceIsMet) {
    for (const bool moveIt : {false, true}) {
        SCOPED_TRACE(moveIt ? "moved there" : "placed there");
        PhysicsWorld fresh;
        std::vector<Contact> met;
        fresh.SetContactHandler([&](const Contact& c) { met.push_back(c); });
        const ColliderId far = fresh.CreateCollider(Box({0, 8}, kBrick, kBrick));
        BallDef d;
        d.position = {0, 0};
        d.velocity = {3, 0};
        d.radius = kBallRadius;
        fresh.CreateBall(d);
        for (int i = 0; i < 10; ++i) fresh.Step(1.0f / 120.0f);
        ASSERT_TRUE(met.empty());
        if (moveIt) {
            fresh.SetColliderTransform(far, {1.5f, 0}, 0);
        } else {
            fresh.CreateCollider(Box({1.5f, 0}, kBrick, kBrick));
        }
        for (int i = 0; i < 60 && met.empty(); ++i) fresh.Step(1.0f / 120.0f);
        ASSERT_EQ(met.size(), 1u);
        EXPECT_NEAR(met[0].normal.x, -1.0f, 1e-6);
        EXPECT_NEAR(met[0].point.x, 1.5f - kBrick / 2, 1e-5);
    }
}

TEST_F(SolverScene, ContactCapStopsATrappedBallAndSaysSo) {
    // Walls a hair wider than the ball: thousands of bounces per step without the cap.
    world.CreateCollider(Segment({0, -5}, {0, 5}));
    world.CreateCollider(Segment({2 * kBallRadius + 1e-4f, -5}, {2 * kBallRadius + 1e-4f, 5}));
    const BallId b = Ball({kBallRadius + 5e-5f, 0}, {200, 0.01f});
    world.Step(1.0f / 60.0f);
    EXPECT_EQ(world.LastStepStats().cappedBalls, 1u);
    EXPECT_EQ(contacts.size(), static_cast<std::size_t>(kMaxEventsPerStep));
    EXPECT_GE(world.Position(b).x, kBallRadius - 1e-5);
    EXPECT_LE(world.Position(b).x, kBallRadius + 1e-4 + 1e-5);
    EXPECT_NEAR(std::hypot(world.Velocity(b).x, world.Velocity(b).y), std::hypot(200.0, 0.01), 1e-3);
}

TEST_F(SolverScene, BadInputIsRefusedAndZeroVelocityStaysPut) {
    const BallId still = Ball({1, 1}, {0, 0});
    world.SetVelocity(still, {std::nanf(""), 1});
    world.SetPosition(still, {1, INFINITY});
    Steps(10);
    EXPECT_EQ(world.Position(still), Vec2(1, 1));
    EXPECT_EQ(world.Velocity(still), Vec2(0, 0));
    world.Step(std::nanf(""));
    world.Step(-1);
    EXPECT_EQ(world.Position(still), Vec2(1, 1));

    ColliderDef concave = Box({0, 0}, 1, 1);
    concave.points = {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}};
    EXPECT_EQ(world.CreateCollider(concave), kNoCollider);
    ColliderDef nine = Box({0, 0}, 1, 1);
    nine.points.resize(9);
    EXPECT_EQ(world.CreateCollider(nine), kNoCollider);
    EXPECT_EQ(world.CreateCollider(Circle({0, 0}, 0)), kNoCollider);
    EXPECT_EQ(world.CreateCollider(Segment({1, 1}, {1, 1})), kNoCollider);
    ColliderDef collinear = Box({0, 0}, 1, 1);  // a redundant corner on a face is fine
    collinear.points.insert(collinear.points.begin() + 1, Vec2{0, -0.5f});
    EXPECT_NE(world.CreateCollider(collinear), kNoCollider);
    EXPECT_EQ(world.CreateBall(BallDef{{0, std::nanf("")}, {}, 0.1f}), kNoBall);
}

TEST_F(SolverScene, StaleIdsNeverReachAReusedSlot) {
    const ColliderId old = world.CreateCollider(Box({0, 0}, 1, 1));
    world.DestroyCollider(old);
    const ColliderId fresh = world.CreateCollider(Box({3, 0}, 1, 1));
    EXPECT_NE(old, fresh);
    EXPECT_FALSE(world.HasCollider(old));
    EXPECT_EQ(world.Collider(old), nullptr);
    world.SetColliderEnabled(old, false);
    EXPECT_TRUE(world.ColliderEnabled(fresh));
    const BallId b = Ball({0, 0}, {1, 0});
    world.DestroyBall(b);
    const BallId b2 = Ball({5, 5}, {0, 0});
    EXPECT_NE(b, b2);
    world.SetPosition(b, {9, 9});
    EXPECT_EQ(world.Position(b2), Vec2(5, 5));
    EXPECT_EQ(world.BallCount(), 1u);
    EXPECT_EQ(world.ColliderCount(), 1u);
}
