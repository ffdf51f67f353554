#pragma once
// The world's private state: ball and collider slots (flat arrays, ids carry a generation so a
// stale id never reaches a reused slot), the broad-phase grid and the per-step scratch buffers.

#include <deque>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/physics/BroadGrid.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SweepMath.h"

namespace engine::physics {

struct BallSlot {
    DVec pos, vel;
    double radius = 0.11;
    LayerMask mask = kAllLayers;
    Node* node = nullptr;
    bool simulated = false;
    bool alive = false;
    std::uint8_t gen = 0;
    std::vector<std::uint32_t> inside;  // triggers the ball is in (collider slot indices)
};

struct ColliderSlot {
    ShapeGeom geom;
    LayerMask layerBit = 0;
    const std::string* tag = nullptr;    // interned: stays valid for the world's life
    const std::string* layer = nullptr;  // interned
    bool alive = false;
    bool enabled = false;
    bool trigger = false;
    std::uint8_t gen = 0;
    ColliderDef def;
};

struct SweepEvent {
    std::uint32_t collider = 0;
    SweepHit hit;
    bool trigger = false;
};

enum class Found { Nothing, Events, Embedded };

struct Bounds {
    DVec lo, hi;
};

// What the broad phase's filter needs of a collider, kept apart from the slots so it reads only
// these: its bounds, and its layer bit while it is alive and enabled (else 0).
struct ColliderKey {
    Bounds box;
    LayerMask liveLayer = 0;
};

struct PhysicsWorld::Impl {
    explicit Impl(const WorldDef& def);

    WorldDef worldDef;
    BroadGrid grid;
    std::vector<BallSlot> balls;
    std::vector<std::uint32_t> freeBalls, pendingFreeBalls;
    std::vector<ColliderSlot> colliders;
    std::vector<std::uint32_t> freeColliders, pendingFreeColliders;
    std::vector<ColliderKey> keys;  // per collider slot
    std::vector<std::uint32_t> stamps;
    std::uint32_t stamp = 0;
    // Bumped whenever a collider is placed or moved, so a ball's candidates are gathered again.
    std::uint64_t colliderVersion = 0;
    std::deque<std::string> names;
    std::unordered_map<std::string, const std::string*> interned;
    std::vector<const std::string*> layerNames;  // bit i -> name

    ContactHandler handler;
    ContactHandler pendingHandler;
    bool hasPendingHandler = false;
    bool inStep = false;
    bool inReport = false;
    StepStats stats;
    unsigned long cappedSteps = 0;

    // The stepping ball's candidates: what its first sweep's box meets, gathered once and kept for
    // the sweeps after a bounce that stay inside that box; each sweep filters them by its own box.
    std::vector<std::uint32_t> candidates, castCandidates;
    Bounds gathered;
    std::uint64_t gatheredVersion = 0;
    bool gatheredValid = false;
    // All the grid's colliders lie inside this box (removed ones may still widen it): a sweep
    // outside it, as most are on a board with open space, has nothing to gather.
    Bounds listed;
    std::uint64_t listedVersion = ~std::uint64_t{0};
    std::vector<SweepEvent> events, group, embedded;

    const std::string* Intern(const std::string& s);
    BallSlot* Ball(BallId id);
    const BallSlot* Ball(BallId id) const;
    ColliderSlot* Col(ColliderId id);
    const ColliderSlot* Col(ColliderId id) const;
    ColliderId ColliderIdOf(std::uint32_t index) const;
    BallId BallIdOf(std::uint32_t index) const;
    void Register(std::uint32_t index);
    void RefreshKey(std::uint32_t index);
    void Unregister(std::uint32_t index);
    void FlushFrees();

    // Stepping (BallStep.cpp).
    void Step(double dtSec);
    void StepBall(std::uint32_t index, double dtSec);
    Found FindEvents(std::uint32_t index, DVec d);
    bool TriggerEntry(const BallSlot& b, std::uint32_t ci, DVec d, double tMax, SweepHit& h) const;
    void CollectGroup(double best, double slack);
    int ReportGroup(std::uint32_t index);
    void Report(const Contact& c);
    void RefreshInside(std::uint32_t index);
    void Gather(DVec lo, DVec hi, std::vector<std::uint32_t>& out);
    // All a sweep from p by d may meet, wide shapes included.
    void Gather(DVec p, DVec d, double r, std::vector<std::uint32_t>& out);
    void GatherKept(const Bounds& box);
    void RefreshListed();
};

}  // namespace engine::physics
