// One physics step with N balls in flight, in our solver and in Box2D 2.4.1 set up the same way
// (elastic, frictionless, no ball-ball contacts, continuous collision). Arguments: balls; steps per second (120 is the
// game's own step, 60 the common one: half the steps, each twice as long, so continuous collision does more per step);
// scene (0: a full board with one cell in five empty, 1: sparse, 90 bricks in the top rows and open space below).

#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include "PhysicsScene.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

using engine::Vec2;
using namespace engine::physics;
using namespace bench_scene;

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
    for (Vec2 c : BrickCentres(state.range(2))) {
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
    for (Vec2 c : BrickCentres(state.range(2))) {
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

BENCHMARK(BM_PhysicsStep_Solver)->ArgsProduct(kStepArgs)->ArgNames({"balls", "hz", "scene"});
BENCHMARK(BM_PhysicsStep_Box2D)->ArgsProduct(kStepArgs)->ArgNames({"balls", "hz", "scene"});
