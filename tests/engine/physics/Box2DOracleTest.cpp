// Box2D 2.4.1 as the oracle nobody here wrote: the same shapes and shots in both, the outgoing
// directions of single bounces compared. Where they part, the reason is Box2D's own: polygon and
// edge shapes carry a skin (b2_polygonRadius, 0.01) so corners are rounded by r + 0.01 instead of
// r, and its continuous collision stops a ball short of touching (target separation 3 slops
// inside the skin), so the contact normal at a round feature is taken from a slightly earlier
// centre. On faces the skin only shifts the contact, never the normal: there they must agree.

#include <box2d/box2d.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsTestKit.h"

using namespace physics_test;

namespace {

void AddToBox2D(b2World& world, const ColliderDef& d) {
    b2BodyDef bd;
    bd.type = b2_staticBody;
    bd.position.Set(d.position.x, d.position.y);
    bd.angle = d.rotationDeg * 0.017453292f;
    b2Body* body = world.CreateBody(&bd);
    b2FixtureDef fd;
    fd.restitution = 1;
    fd.friction = 0;
    fd.restitutionThreshold = 0;
    b2PolygonShape poly;
    b2EdgeShape edge;
    b2CircleShape circle;
    if (d.type == ShapeType::Polygon) {
        std::vector<b2Vec2> pts;
        for (Vec2 p : d.points) pts.emplace_back(p.x, p.y);
        poly.Set(pts.data(), static_cast<int32>(pts.size()));
        fd.shape = &poly;
    } else if (d.type == ShapeType::Segment) {
        edge.SetTwoSided({d.points[0].x, d.points[0].y}, {d.points[1].x, d.points[1].y});
        fd.shape = &edge;
    } else {
        circle.m_radius = d.radius;
        fd.shape = &circle;
    }
    body->CreateFixture(&fd);
}

// Box2D's direction one second after the shot: every case bounces once, then flies off into
// empty space.
Vec2 Box2DBounce(const std::vector<ColliderDef>& shapes, Vec2 p0, Vec2 v0) {
    b2World world(b2Vec2(0, 0));
    for (const ColliderDef& d : shapes) AddToBox2D(world, d);
    b2BodyDef bd;
    bd.type = b2_dynamicBody;
    bd.position.Set(p0.x, p0.y);
    bd.linearVelocity.Set(v0.x, v0.y);
    bd.allowSleep = false;
    b2Body* ball = world.CreateBody(&bd);
    b2CircleShape cs;
    cs.m_radius = kBallRadius;
    b2FixtureDef fd;
    fd.shape = &cs;
    fd.density = 1;
    fd.restitution = 1;
    fd.friction = 0;
    fd.restitutionThreshold = 0;
    ball->CreateFixture(&fd);
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 120.0f, 8, 3);
    const b2Vec2 v = ball->GetLinearVelocity();
    return Unit({v.x, v.y});
}

Vec2 SolverBounce(const std::vector<ColliderDef>& shapes, Vec2 p0, Vec2 v0) {
    PhysicsWorld world;
    for (const ColliderDef& d : shapes) world.CreateCollider(d);
    const BallId ball = world.CreateBall(BallDef{p0, v0, kBallRadius});
    for (int i = 0; i < 120; ++i) world.Step(1.0f / 120.0f);
    return Unit(world.Velocity(ball));
}

struct OracleCase {
    const char* name;
    std::vector<ColliderDef> shapes;
    Vec2 start, velocity;
    double agreeRad;  // how far Box2D may stray from our direction, and why (see `why`)
    const char* why;
};

ColliderDef Triangle(Vec2 at, float rotDeg) {
    ColliderDef d = Box(at, 1, 1, rotDeg);
    d.points = {{-0.3f, -0.3f}, {0.3f, -0.3f}, {-0.3f, 0.3f}};
    return d;
}

}  // namespace

TEST(Box2DOracle, SingleBouncesAgreeWhereTheGeometryIsTheSame) {
    engine::SetLogEnabled(false);
    const std::vector<OracleCase> cases = {
        {"wall", {Segment({0, -5}, {0, 5})}, {1, 0.3f}, {-9, 3}, 1e-3, "a face: same normal"},
        {"box face", {Box({0, 0}, kBrick, kBrick)}, {0.1f, 1}, {-3, -12}, 1e-3, "a face: same normal"},
        {"rotated triangle", {Triangle({0, 0}, 25)}, {1.2f, 1.3f}, {-10, -9}, 1e-3, "its long face"},
        {"seam of two boxes",
         {Box({-0.5f, 0}, 1, 1), Box({0.5f, 0}, 1, 1)},
         {-0.6f, 1.2f},
         {7.5f, -13},
         1e-3,
         "the touching corner lies on the face line"},
    };
    for (const OracleCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Vec2 ours = SolverBounce(c.shapes, c.start, c.velocity);
        const Vec2 theirs = Box2DBounce(c.shapes, c.start, c.velocity);
        EXPECT_LE(Angle(ours, theirs), c.agreeRad)
            << "ours (" << ours.x << ", " << ours.y << ") Box2D (" << theirs.x << ", " << theirs.y << ") " << c.why;
    }
}

// Straight down past a round feature (a box corner or a round brick) at a sideways offset: the
// outgoing direction is the fall mirrored about the normal from the feature to the ball's centre,
// taken at distance `reach` from the feature.
Vec2 MirroredFall(double offset, double reach) {
    const double s = offset / reach;  // sine of the normal's angle from the vertical
    const double c = std::sqrt(1 - s * s);
    return {static_cast<float>(2 * s * c), static_cast<float>(2 * c * c - 1)};
}

// The reach a mirrored fall with outgoing direction `out` implies.
double ImpliedReach(double offset, Vec2 out) { return offset / std::sin(std::atan2(out.x, out.y) / 2); }

TEST(Box2DOracle, RoundFeaturesDifferByTheSkinAndTheImpactTarget) {
    // Ours takes the normal at the instant of touching: exactly r from a corner (the corner
    // rounded by the ball) and r + R from a round brick. Box2D takes it wherever it finds the
    // contact: at its continuous-collision target, 3 linear slops inside the sum of the radii
    // (a polygon's skin b2_polygonRadius counts, a circle has none), or at the end of a discrete
    // step inside that sum. So its reach lies in [sum - 3 slops, sum]:
    //   corner: [r + 0.01 - 0.015, r + 0.01]     circle: [r + R - 0.015, r + R]
    // and its bounce off a corner is steeper or flatter than the touch by up to a few degrees.
    // Ours is right for the game: a ball drawn 0.11 round leaves the corner it visibly touches.
    engine::SetLogEnabled(false);
    const double h = kBrick / 2;
    const double slop3 = 3 * b2_linearSlop;
    struct Row {
        bool circle;
        double offset;
    };
    for (const Row row :
         {Row{false, 0.02}, Row{false, 0.05}, Row{false, 0.08}, Row{true, 0.1}, Row{true, 0.2}, Row{true, 0.33}}) {
        SCOPED_TRACE(::testing::Message() << (row.circle ? "circle" : "corner") << " offset " << row.offset);
        const ColliderDef shape = row.circle ? Circle({0, 0}, kBrick / 2) : Box({0, 0}, kBrick, kBrick);
        const Vec2 start{static_cast<float>((row.circle ? 0 : h) + row.offset), 1.013f};
        const Vec2 ours = SolverBounce({shape}, start, {0, -15});
        const Vec2 theirs = Box2DBounce({shape}, start, {0, -15});
        const double touch = kBallRadius + (row.circle ? h : 0);
        const Vec2 exact = MirroredFall(row.offset, touch);
        EXPECT_NEAR(ours.x, exact.x, 1e-5);
        EXPECT_NEAR(ours.y, exact.y, 1e-5);
        const double sum = touch + (row.circle ? 0 : b2_polygonRadius);
        const double reach = ImpliedReach(row.offset, theirs);
        EXPECT_GE(reach, sum - slop3 - 1e-3) << "Box2D (" << theirs.x << ", " << theirs.y << ")";
        EXPECT_LE(reach, sum + 1e-3) << "Box2D (" << theirs.x << ", " << theirs.y << ")";
        if (!row.circle) EXPECT_GT(Angle(ours, theirs), 1e-3);  // the skin always shows at a corner
    }
}
