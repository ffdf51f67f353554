#pragma once
// Shared scene builders for the physics tests: board bricks at the board's pitch, walls, and an
// independent distance check (written apart from the solver) for "never inside" assertions.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/core/Random.h"
#include "engine/physics/PhysicsWorld.h"

namespace physics_test {

using engine::Vec2;
using namespace engine::physics;

constexpr float kPitch = 0.65f;
constexpr float kBrick = 0.63f;
constexpr float kBallRadius = 0.11f;
// Inner faces of the walls around an 11 x 13 board whose cell (x, y) sits at (0.65x, 0.65y).
constexpr float kLeft = -0.325f;
constexpr float kRight = 10 * kPitch + 0.325f;
constexpr float kBottom = -0.325f;
constexpr float kTop = 12 * kPitch + 0.325f;

inline ColliderDef Box(Vec2 centre, float w, float h, float rotDeg = 0, const char* layer = "block") {
    ColliderDef d;
    d.type = ShapeType::Polygon;
    d.position = centre;
    d.rotationDeg = rotDeg;
    d.points = {{-w / 2, -h / 2}, {w / 2, -h / 2}, {w / 2, h / 2}, {-w / 2, h / 2}};
    d.layer = layer;
    return d;
}

inline ColliderDef Segment(Vec2 a, Vec2 b, const char* layer = "wall", const char* tag = "Untagged") {
    ColliderDef d;
    d.type = ShapeType::Segment;
    d.points = {a, b};
    d.layer = layer;
    d.tag = tag;
    return d;
}

inline ColliderDef Circle(Vec2 centre, float radius, const char* layer = "block") {
    ColliderDef d;
    d.type = ShapeType::Circle;
    d.position = centre;
    d.radius = radius;
    d.layer = layer;
    return d;
}

// Side and top walls plus the bottom line; solidBottom keeps balls in play for long runs.
inline void AddWalls(PhysicsWorld& w, bool bottomIsEnd = true) {
    w.CreateCollider(Segment({kLeft, kBottom}, {kLeft, kTop}));
    w.CreateCollider(Segment({kRight, kBottom}, {kRight, kTop}));
    w.CreateCollider(Segment({kLeft, kTop}, {kRight, kTop}));
    if (bottomIsEnd)
        w.CreateCollider(Segment({kLeft, kBottom}, {kRight, kBottom}, "end", "end"));
    else
        w.CreateCollider(Segment({kLeft, kBottom}, {kRight, kBottom}));
}

inline Vec2 CellCentre(int x, int y) { return {x * kPitch, y * kPitch}; }

inline std::vector<Vec2> WorldPoints(const ColliderDef& d) {
    const double a = d.rotationDeg * 3.14159265358979323846 / 180.0;
    std::vector<Vec2> out;
    for (Vec2 p : d.points)
        out.push_back({static_cast<float>(d.position.x + std::cos(a) * p.x - std::sin(a) * p.y),
                       static_cast<float>(d.position.y + std::sin(a) * p.x + std::cos(a) * p.y)});
    return out;
}

inline double PointSegment(Vec2 c, Vec2 a, Vec2 b) {
    const double abx = b.x - a.x, aby = b.y - a.y;
    double t = ((c.x - a.x) * abx + (c.y - a.y) * aby) / (abx * abx + aby * aby);
    t = std::clamp(t, 0.0, 1.0);
    return std::hypot(c.x - (a.x + abx * t), c.y - (a.y + aby * t));
}

// Signed distance from c to the shape's surface (negative inside a polygon or circle); p holds
// the shape's world points.
inline double SignedDistance(const ColliderDef& d, const std::vector<Vec2>& p, Vec2 c) {
    if (d.type == ShapeType::Circle) return std::hypot(c.x - d.position.x, c.y - d.position.y) - d.radius;
    double best = 1e30;
    bool left = true, right = true;
    for (std::size_t i = 0; i < p.size(); ++i) {
        const Vec2 a = p[i], b = p[(i + 1) % p.size()];
        best = std::min(best, PointSegment(c, a, b));
        const double cr = (b.x - a.x) * double(c.y - a.y) - (b.y - a.y) * double(c.x - a.x);
        left = left && cr >= 0;
        right = right && cr <= 0;
    }
    const bool inside = d.type == ShapeType::Polygon && (left || right);
    return inside ? -best : best;
}

inline double SignedDistance(const ColliderDef& d, Vec2 c) { return SignedDistance(d, WorldPoints(d), c); }

inline double Angle(Vec2 a, Vec2 b) {
    const double dot = (double(a.x) * b.x + double(a.y) * b.y) / (std::hypot(a.x, a.y) * std::hypot(b.x, b.y));
    return std::acos(std::clamp(dot, -1.0, 1.0));
}

inline Vec2 Unit(Vec2 v) {
    const double l = std::hypot(v.x, v.y);
    return {static_cast<float>(v.x / l), static_cast<float>(v.y / l)};
}

inline Vec2 Reflect(Vec2 v, Vec2 n) {
    const float k = 2 * (v.x * n.x + v.y * n.y);
    return {v.x - k * n.x, v.y - k * n.y};
}

// A full random board: each of rows 2..12 of the 11 columns holds a brick, a rotated
// triangle or a round brick with the given chance; rows 0 and 1 stay free for launching.
inline std::vector<ColliderId> RandomBoard(PhysicsWorld& w, engine::Random& rng, float fill) {
    std::vector<ColliderId> ids;
    for (int y = 2; y <= 12; ++y) {
        for (int x = 0; x <= 10; ++x) {
            if (!rng.Chance(fill)) continue;
            const Vec2 c = CellCentre(x, y);
            const int kind = rng.Range(0, 6);
            ColliderDef d = Box(c, kBrick, kBrick);
            if (kind == 4) {
                d.points = {{-kBrick / 2, -kBrick / 2}, {kBrick / 2, -kBrick / 2}, {-kBrick / 2, kBrick / 2}};
                d.rotationDeg = 90.0f * rng.Range(0, 4);
            } else if (kind == 5) {
                d = Circle(c, kBrick / 2);
            }
            ids.push_back(w.CreateCollider(d));
        }
    }
    return ids;
}

// Balls of the game's radius in the free rows, flying at `speed` in random upward-ish directions.
inline std::vector<BallId> RandomBalls(PhysicsWorld& w, engine::Random& rng, int n, float speed) {
    std::vector<BallId> ids;
    for (int i = 0; i < n; ++i) {
        BallDef b;
        b.position = {rng.Range(kLeft + 0.2f, kRight - 0.2f), rng.Range(kBottom + 0.2f, 0.65f)};
        const float a = rng.Range(0.15f, 3.0f);
        b.velocity = {std::cos(a) * speed, std::sin(a) * speed};
        b.radius = kBallRadius;
        ids.push_back(w.CreateBall(b));
    }
    return ids;
}

inline std::uint64_t HashFloats(std::uint64_t h, const float* v, int n) {
    for (int i = 0; i < n; ++i) {
        std::uint32_t bits = 0;
        std::memcpy(&bits, &v[i], sizeof bits);
        h = (h ^ bits) * 1099511628211ull;
    }
    return h;
}

}  // namespace physics_test

namespace physics_test {

// The long-run check shared by the normal suite (short) and tests/soak (a million bounces):
// random balls over a random board, a few bricks breaking, and after every step no
// ball inside a solid shape or outside the walls, every speed as launched.
struct SoakResult {
    long bounces = 0;
    long steps = 0;
    int insideFailures = 0;
    int outsideFailures = 0;
    int speedFailures = 0;
    double worstSpeedError = 0;
    double worstDepth = 0;
    long pushOuts = 0;  // a static board never needs one: they would mean the sweep let a ball in
    long capped = 0;
    std::uint64_t hash = 1469598103934665603ull;
};

inline SoakResult RunBounceSoak(std::uint64_t seed, long targetBounces, int ballCount) {
    SoakResult res;
    engine::Random rng(seed);
    PhysicsWorld w;
    AddWalls(w, false);
    std::vector<ColliderId> bricks = RandomBoard(w, rng, 0.7f);
    std::vector<int> hp;
    std::vector<ColliderDef> defs;
    std::vector<std::vector<Vec2>> points;
    for (ColliderId id : bricks) {
        hp.push_back(rng.Range(50, 3000));  // a few break, the board stays full
        defs.push_back(*w.Collider(id));
        points.push_back(WorldPoints(defs.back()));
    }
    std::vector<BallId> balls = RandomBalls(w, rng, ballCount / 2, 15.0f);
    std::vector<BallId> fast = RandomBalls(w, rng, ballCount - ballCount / 2, 30.0f);
    balls.insert(balls.end(), fast.begin(), fast.end());
    std::vector<float> speed;
    for (BallId b : balls) speed.push_back(std::hypot(w.Velocity(b).x, w.Velocity(b).y));
    w.SetContactHandler([&](const Contact& c) {
        ++res.bounces;
        for (std::size_t i = 0; i < bricks.size(); ++i)
            if (bricks[i] == c.collider && --hp[i] == 0) w.DestroyCollider(c.collider);
    });
    while (res.bounces < targetBounces && res.steps < targetBounces * 10) {
        w.Step(1.0f / 120.0f);
        ++res.steps;
        res.pushOuts += w.LastStepStats().pushOuts;
        res.capped += w.LastStepStats().cappedBalls;
        for (std::size_t i = 0; i < balls.size(); ++i) {
            const Vec2 p = w.Position(balls[i]);
            const Vec2 v = w.Velocity(balls[i]);
            res.hash = HashFloats(res.hash, &p.x, 2);
            res.hash = HashFloats(res.hash, &v.x, 2);
            const double slack = kBallRadius - 1e-5;
            if (p.x < kLeft + slack || p.x > kRight - slack || p.y < kBottom + slack || p.y > kTop - slack)
                ++res.outsideFailures;
            for (std::size_t k = 0; k < bricks.size(); ++k) {
                const ColliderDef& d = defs[k];
                if (hp[k] <= 0 || std::abs(p.x - d.position.x) > 0.6f || std::abs(p.y - d.position.y) > 0.6f) continue;
                const double dist = SignedDistance(d, points[k], p);
                res.worstDepth = std::max(res.worstDepth, kBallRadius - dist);
                if (dist < slack) ++res.insideFailures;
            }
            const double err = std::abs(std::hypot(v.x, v.y) - speed[i]);
            res.worstSpeedError = std::max(res.worstSpeedError, err);
            if (err > 1e-4) ++res.speedFailures;
        }
    }
    return res;
}

}  // namespace physics_test
