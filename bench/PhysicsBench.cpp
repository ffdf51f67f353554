// One physics step with N balls in flight over a full board, in our solver and in Box2D 2.4.1 set
// up the same way (elastic, frictionless, no ball-ball contacts, continuous collision). Arguments:
// balls, steps per second: 120 is the game's own step, 60 the common one (half the steps, each
// twice as long, so continuous collision does more per step).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::Vec2;
using namespace engine::physics;

constexpr float kPitch = 0.65f;
constexpr float kHalfBrick = 0.315f;
constexpr float kRadius = 0.11f;
constexpr float kSpeed = 15.0f;
constexpr float kLeft = -0.325f, kRight = 10 * kPitch + 0.325f, kBottom = -0.325f, kTop = 12 * kPitch + 0.325f;

// Rows 2..12 of the 11 columns, about one cell in five left empty so balls get in among them.
std::vector<Vec2> BrickCentres() {
    std::vector<Vec2> out;
    for (int y = 2; y <= 12; ++y)
        for (int x = 0; x <= 10; ++x)
            if ((x * 7 + y * 3) % 5 != 0) out.push_back({x * kPitch, y * kPitch});
    return out;
}

struct Shot {
    Vec2 position, velocity;
};

std::vector<Shot> Shots(int n) {
    engine::Random rng(42);
    std::vector<Shot> out;
    for (int i = 0; i < n; ++i) {
        const float a = rng.Range(0.2f, 2.94f);
        out.push_back({{rng.Range(kLeft + 0.2f, kRight - 0.2f), rng.Range(kBottom + 0.2f, 0.6f)},
                       {std::cos(a) * kSpeed, std::sin(a) * kSpeed}});
    }
    return out;
}

const Vec2 kWallEnds[4][2] = {{{kLeft, kBottom}, {kLeft, kTop}},
                              {{kRight, kBottom}, {kRight, kTop}},
                              {{kLeft, kTop}, {kRight, kTop}},
                              {{kLeft, kBottom}, {kRight, kBottom}}};

void BM_PhysicsStep_Solver(benchmark::State& state) {
    engine::SetLogEnabled(false);
    PhysicsWorld world;
    for (int i = 0; i < 4; ++i) {
        ColliderDef d;
        d.type = ShapeType::Segment;
        d.points = {kWallEnds[i][0], kWallEnds[i][1]};
        d.layer = i == 3 ? "end" : "wall";
        d.tag = i == 3 ? "end" : "Untagged";
        world.CreateCollider(d);
    }
    for (Vec2 c : BrickCentres()) {
        ColliderDef d;
        d.position = c;
        d.points = {
            {-kHalfBrick, -kHalfBrick}, {kHalfBrick, -kHalfBrick}, {kHalfBrick, kHalfBrick}, {-kHalfBrick, kHalfBrick}};
        world.CreateCollider(d);
    }
    for (const Shot& s : Shots(static_cast<int>(state.range(0))))
        world.CreateBall(BallDef{s.position, s.velocity, kRadius});
    long contacts = 0;
    for (auto _ : state) {
        world.Step(1.0f / static_cast<float>(state.range(1)));
        contacts += world.LastStepStats().contacts;
    }
    state.counters["contacts_per_step"] = benchmark::Counter(static_cast<double>(contacts) / state.iterations());
}

b2FixtureDef Elastic(const b2Shape* shape, bool ball) {
    b2FixtureDef fd;
    fd.shape = shape;
    fd.density = 1;
    fd.restitution = 1;
    fd.friction = 0;
    fd.restitutionThreshold = 0;
    fd.filter.categoryBits = ball ? 0x2 : 0x1;
    fd.filter.maskBits = ball ? 0x1 : 0xffff;  // balls meet the board, never each other
    return fd;
}

void BM_PhysicsStep_Box2D(benchmark::State& state) {
    b2World world(b2Vec2(0, 0));
    for (const auto& ends : kWallEnds) {
        b2BodyDef bd;
        b2Body* body = world.CreateBody(&bd);
        b2EdgeShape edge;
        edge.SetTwoSided({ends[0].x, ends[0].y}, {ends[1].x, ends[1].y});
        const b2FixtureDef fd = Elastic(&edge, false);
        body->CreateFixture(&fd);
    }
    for (Vec2 c : BrickCentres()) {
        b2BodyDef bd;
        bd.position.Set(c.x, c.y);
        b2Body* body = world.CreateBody(&bd);
        b2PolygonShape box;
        box.SetAsBox(kHalfBrick, kHalfBrick);
        const b2FixtureDef fd = Elastic(&box, false);
        body->CreateFixture(&fd);
    }
    for (const Shot& s : Shots(static_cast<int>(state.range(0)))) {
        b2BodyDef bd;
        bd.type = b2_dynamicBody;
        bd.position.Set(s.position.x, s.position.y);
        bd.linearVelocity.Set(s.velocity.x, s.velocity.y);
        bd.allowSleep = false;
        b2Body* body = world.CreateBody(&bd);
        b2CircleShape circle;
        circle.m_radius = kRadius;
        const b2FixtureDef fd = Elastic(&circle, true);
        body->CreateFixture(&fd);
    }
    const float dt = 1.0f / static_cast<float>(state.range(1));
    for (auto _ : state) world.Step(dt, 8, 3);
}

}  // namespace

BENCHMARK(BM_PhysicsStep_Solver)->ArgsProduct({{50, 150, 300}, {120, 60}})->ArgNames({"balls", "hz"});
BENCHMARK(BM_PhysicsStep_Box2D)->ArgsProduct({{50, 150, 300}, {120, 60}})->ArgNames({"balls", "hz"});
