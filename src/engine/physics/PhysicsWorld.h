#pragma once
// Balls (circles with a set velocity) against static shapes. Each fixed step every simulated ball
// sweeps along its velocity, finds the earliest contact exactly, reflects about the contact
// normal, reports it and goes on with the rest of the step. Triggers report entry once per pass.
// Handlers may change a ball's velocity, switch its physics off, or disable / remove colliders
// during a report; removed colliders are never seen again, nothing is freed inside a sweep.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vec.h"

namespace engine {
class Node;
}

namespace engine::physics {

using BallId = std::uint32_t;
using ColliderId = std::uint32_t;
constexpr BallId kNoBall = 0;
constexpr ColliderId kNoCollider = 0;
using LayerMask = std::uint32_t;
constexpr LayerMask kAllLayers = 0xffffffffu;

enum class ShapeType { Circle, Polygon, Segment };

struct ColliderDef {
    ShapeType type = ShapeType::Polygon;
    Vec2 position;             // world position of the shape's origin
    float rotationDeg = 0;     // turns the local points about the origin
    std::vector<Vec2> points;  // Polygon: up to 8 convex corners, local; Segment: two ends, local
    float radius = 0;          // Circle
    std::string layer = "block";
    std::string tag = "Untagged";
    Node* node = nullptr;  // the scene node it belongs to (reported, never dereferenced here)
    bool isTrigger = false;
    bool enabled = true;
};

struct BallDef {
    Vec2 position;
    Vec2 velocity;
    float radius = 0.11f;
    bool simulated = true;
    LayerMask collidesWith = kAllLayers;
    Node* node = nullptr;
};

// Reported after the bounce: Velocity(ball) in the handler is already the outgoing velocity.
// Shapes touched at one instant are reported one by one (by creation slot); the velocity is
// mirrored only about the normals it still moves into, so a seam of two bricks bounces once.
// A handler that turns the ball back into the shape it touches meets that shape again at once.
// Removing the reported collider keeps the bounce; it is never reported again. Triggers: entry
// only (a ball found inside counts as entering), velocity untouched; a ball leaves a trigger
// when it no longer overlaps it at the end of a step, and entering again reports again.
struct Contact {
    BallId ball = kNoBall;
    ColliderId collider = kNoCollider;
    const std::string* tag = nullptr;    // the other collider's tag (valid for the world's life)
    const std::string* layer = nullptr;  // the other collider's layer (valid for the world's life)
    Node* node = nullptr;                // the other collider's node
    Vec2 point;                          // world point of first contact
    Vec2 normal;                         // from the collider towards the ball
    Vec2 velocity;                       // the ball's outgoing velocity (after reflection; triggers: unchanged)
    bool isTrigger = false;
};

struct CastHit {
    ColliderId collider = kNoCollider;
    Node* node = nullptr;
    Vec2 point;     // world point of contact on the shape
    Vec2 normal;    // from the shape towards the circle's centre
    Vec2 centroid;  // the circle's centre at contact
    float distance = 0;
};

// What the last Step did; capped balls hit kMaxEventsPerStep and lost the rest of that step.
struct StepStats {
    std::uint32_t contacts = 0;        // solid contacts reported
    std::uint32_t triggerEntries = 0;  // trigger entries reported
    std::uint32_t cappedBalls = 0;
    std::uint32_t pushOuts = 0;  // balls found embedded (moved shapes, teleports) and pushed out
};

// Contacts and trigger entries one ball may report in one step before it stops for that step.
constexpr int kMaxEventsPerStep = 64;

struct WorldDef {
    Vec2 min{-1, -1};  // the area the broad-phase grid covers; shapes outside still work, slower
    Vec2 max{8, 9};
    float cellSize = 0.65f;
};

class PhysicsWorld {
public:
    using ContactHandler = std::function<void(const Contact&)>;

    explicit PhysicsWorld(const WorldDef& def = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Layers by name ("wall", "block", "end", ...); the bit is stable for the world's life.
    LayerMask LayerBit(const std::string& name);

    BallId CreateBall(const BallDef& def);
    void DestroyBall(BallId id);
    Vec2 Position(BallId id) const;
    void SetPosition(BallId id, Vec2 p);
    Vec2 Velocity(BallId id) const;
    void SetVelocity(BallId id, Vec2 v);
    float Radius(BallId id) const;
    void SetRadius(BallId id, float r);
    bool Simulated(BallId id) const;
    // Off also forgets the triggers the ball was in: switched on again inside one, it reports entry.
    void SetSimulated(BallId id, bool on);
    Node* BallNode(BallId id) const;
    bool HasBall(BallId id) const;

    ColliderId CreateCollider(const ColliderDef& def);
    void DestroyCollider(ColliderId id);
    void SetColliderEnabled(ColliderId id, bool enabled);
    bool ColliderEnabled(ColliderId id) const;
    void SetColliderTransform(ColliderId id, Vec2 position, float rotationDeg);
    // The definition as it stands now; valid until the next CreateCollider.
    const ColliderDef* Collider(ColliderId id) const;
    bool HasCollider(ColliderId id) const;

    // Called for every contact of every ball, in time order within a step. Set during a report,
    // the new handler takes over from the next report.
    void SetContactHandler(ContactHandler handler);

    void Step(float dtSec);
    const StepStats& LastStepStats() const;

    // The first solid shape on the swept path of a circle, by the same sweep the step uses;
    // triggers are passed through. A circle that starts touching a shape and moves into it hits at
    // distance 0; one moving away from it is let go.
    std::optional<CastHit> CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) const;

    std::size_t BallCount() const;
    std::size_t ColliderCount() const;

private:
    struct Impl;
    Impl* m_impl;
};

}  // namespace engine::physics
