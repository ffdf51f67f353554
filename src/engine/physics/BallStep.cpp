// One fixed step: every simulated ball sweeps along its velocity, stops at the earliest contact,
// reflects, reports, and sweeps on with the time left. Reports may change anything; every slot
// is looked up again after a report, and colliders are re-checked before each one.

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine::physics {
namespace {

// Contacts closer together along the path than this happen "at one instant".
constexpr double kSameInstantDist = 1e-9;
constexpr int kMaxPushOuts = 8;

bool BoxesMeet(const Bounds& g, DVec lo, DVec hi) {
    return g.lo.x <= hi.x && g.hi.x >= lo.x && g.lo.y <= hi.y && g.hi.y >= lo.y;
}

// The box a circle of radius r sweeps from p by d, with room for touching.
Bounds SweepBox(DVec p, DVec d, double r) {
    const double m = r + 2 * kTouchDist;
    return {{std::min(p.x, p.x + d.x) - m, std::min(p.y, p.y + d.y) - m},
            {std::max(p.x, p.x + d.x) + m, std::max(p.y, p.y + d.y) + m}};
}

bool BoxInside(DVec lo, DVec hi, const Bounds& outer) {
    return lo.x >= outer.lo.x && lo.y >= outer.lo.y && hi.x <= outer.hi.x && hi.y <= outer.hi.y;
}

}  // namespace

// Everything listed in the cells the box touches; the caller filters by bounds.
void PhysicsWorld::Impl::Gather(DVec lo, DVec hi, std::vector<std::uint32_t>& out) {
    out.clear();
    if (++stamp == 0) {  // wrapped: old stamps could collide
        std::fill(stamps.begin(), stamps.end(), 0);
        stamp = 1;
    }
    grid.Gather(grid.Cells(lo, hi), out, stamps, stamp);
}

void PhysicsWorld::Impl::Gather(DVec p, DVec d, double r, std::vector<std::uint32_t>& out) {
    const Bounds box = SweepBox(p, d, r);
    Gather(box.lo, box.hi, out);
    out.insert(out.end(), grid.Wide().begin(), grid.Wide().end());
    std::erase_if(out, [&](std::uint32_t i) { return !BoxesMeet(keys[i].box, box.lo, box.hi); });
}

// The first sweep's box is smaller than all the step could reach, and at the game's step
// most balls meet nothing: the narrower gather costs less than the second one a bounce may need.
void PhysicsWorld::Impl::GatherKept(const Bounds& box) {
    if (listedVersion != colliderVersion) RefreshListed();
    if (BoxesMeet(listed, box.lo, box.hi)) {
        Gather(box.lo, box.hi, candidates);
    } else {
        candidates.clear();
    }
    gathered = box;
    gatheredVersion = colliderVersion;
    gatheredValid = true;
}

void PhysicsWorld::Impl::RefreshListed() {
    listedVersion = colliderVersion;
    constexpr double kFar = std::numeric_limits<double>::infinity();
    listed = {{kFar, kFar}, {-kFar, -kFar}};  // meets nothing
    const std::vector<std::uint32_t>& wide = grid.Wide();
    for (std::uint32_t i = 0; i < keys.size(); ++i) {
        if (std::binary_search(wide.begin(), wide.end(), i)) continue;
        const Bounds& b = keys[i].box;
        listed.lo = {std::min(listed.lo.x, b.lo.x), std::min(listed.lo.y, b.lo.y)};
        listed.hi = {std::max(listed.hi.x, b.hi.x), std::max(listed.hi.y, b.hi.y)};
    }
}

void PhysicsWorld::Impl::Step(double dtSec) {
    if (inStep) {
        BF_LOG_ERROR("PhysicsWorld.cpp: Step: called from a contact report; ignored");
        return;
    }
    stats = {};
    if (!(dtSec > 0) || !std::isfinite(dtSec)) {
        if (!(dtSec == 0)) BF_LOG_ERROR("PhysicsWorld.cpp: Step: bad step length %g ignored", dtSec);
        return;
    }
    inStep = true;
    const auto count = static_cast<std::uint32_t>(balls.size());  // balls made by reports wait a step
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!balls[i].alive || !balls[i].simulated) continue;
        StepBall(i, dtSec);
        if (balls[i].alive && !balls[i].inside.empty()) RefreshInside(i);
    }
    inStep = false;
    FlushFrees();
    // A trapped ball would cap every step: log the 1st, 2nd, 4th, 8th ... capped step only.
    if (stats.cappedBalls > 0) ++cappedSteps;
    if (stats.cappedBalls > 0 && (cappedSteps & (cappedSteps - 1)) == 0)
        BF_LOG_ERROR("PhysicsWorld.cpp: Step: %u ball(s) hit the cap of %d contacts in one step (%lu such steps)",
                     stats.cappedBalls, kMaxEventsPerStep, cappedSteps);
}

void PhysicsWorld::Impl::StepBall(std::uint32_t index, double dtSec) {
    gatheredValid = false;
    double remaining = dtSec;
    int reported = 0;
    int pushOuts = 0;
    while (remaining > 0) {
        BallSlot& b = balls[index];
        if (!b.alive || !b.simulated) return;
        if (!Finite(b.pos) || !Finite(b.vel)) {
            BF_LOG_ERROR("PhysicsWorld.cpp: Step: ball %u has a non-finite state; stopped", BallIdOf(index));
            b.vel = {};
            b.simulated = false;
            return;
        }
        const DVec d = b.vel * remaining;
        const Found found = FindEvents(index, d);
        if (found == Found::Embedded) {
            if (++pushOuts > kMaxPushOuts) return;  // wedged between shapes: try again next step
            const SweepHit& h = events.front().hit;
            balls[index].pos = balls[index].pos + h.normal * h.depth;
            ++stats.pushOuts;
            continue;
        }
        if (found == Found::Nothing) {
            b.pos = b.pos + d;
            return;
        }
        const double t = group.front().hit.t;
        b.pos = b.pos + d * t;
        remaining *= 1.0 - t;
        reported += ReportGroup(index);
        if (reported >= kMaxEventsPerStep) {
            ++stats.cappedBalls;
            return;
        }
    }
}

// A trigger counts once per pass: on entry, or at once when the ball is found inside it.
bool PhysicsWorld::Impl::TriggerEntry(const BallSlot& b, std::uint32_t ci, DVec d, double tMax, SweepHit& h) const {
    const ColliderSlot& c = colliders[ci];
    if (std::find(b.inside.begin(), b.inside.end(), ci) != b.inside.end()) return false;
    if (Overlaps(c.geom, b.pos, b.radius)) {
        const Closest cl = ClosestFeature(c.geom, b.pos, b.radius);
        h = {0, cl.normal, cl.point, 0};
        return true;
    }
    return SweepCircle(c.geom, b.pos, d, b.radius, tMax, h) == Sweep::Hit;
}

Found PhysicsWorld::Impl::FindEvents(std::uint32_t index, DVec d) {
    const BallSlot& b = balls[index];
    events.clear();
    embedded.clear();
    if (Dot(d, d) < 1e-30) return Found::Nothing;
    const Bounds box = SweepBox(b.pos, d, b.radius);
    const DVec lo = box.lo, hi = box.hi;  // not a structured binding: some compilers cannot capture one
    // A report may have moved the ball or placed a collider: then its candidates are gathered anew.
    if (!gatheredValid || gatheredVersion != colliderVersion || !BoxInside(lo, hi, gathered)) GatherKept(box);
    double best = 1.0;
    const double slack = kSameInstantDist / Len(d);
    const auto consider = [&](std::uint32_t ci) {
        const ColliderKey& key = keys[ci];
        if (!(key.liveLayer & b.mask) || !BoxesMeet(key.box, lo, hi)) return;
        const ColliderSlot& c = colliders[ci];
        SweepHit h;
        if (c.trigger) {
            if (!TriggerEntry(b, ci, d, best + slack, h)) return;
        } else {
            const Sweep s = SweepCircle(c.geom, b.pos, d, b.radius, best + slack, h);
            if (s == Sweep::None) return;
            // The lowest slot wins, so the push-out does not hang on the grid's order.
            if (s == Sweep::Embedded && (embedded.empty() || ci < embedded.front().collider))
                embedded.assign(1, SweepEvent{ci, h, false});
            if (s == Sweep::Embedded) return;
        }
        events.push_back({ci, h, c.trigger});
        best = std::min(best, h.t);
    };
    for (std::uint32_t ci : candidates) consider(ci);
    for (std::uint32_t ci : grid.Wide()) consider(ci);
    if (!embedded.empty()) {
        events.swap(embedded);
        return Found::Embedded;
    }
    if (events.empty()) return Found::Nothing;
    CollectGroup(best, slack);
    return Found::Events;
}

// Everything met at the earliest instant, in slot order so runs replay identically.
void PhysicsWorld::Impl::CollectGroup(double best, double slack) {
    group.clear();
    for (const SweepEvent& e : events)
        if (e.hit.t <= best + slack) group.push_back(e);
    std::sort(group.begin(), group.end(),
              [](const SweepEvent& a, const SweepEvent& c) { return a.collider < c.collider; });
    for (SweepEvent& e : group) e.hit.t = best;
}

int PhysicsWorld::Impl::ReportGroup(std::uint32_t index) {
    int reported = 0;
    // Reports cannot touch the group: casts have their own buffers and Step does not nest.
    for (std::size_t k = 0; k < group.size(); ++k) {
        const SweepEvent e = group[k];
        BallSlot& b = balls[index];
        const ColliderSlot& c = colliders[e.collider];
        if (!b.alive || !b.simulated) break;
        if (!c.alive || !c.enabled) continue;  // removed or switched off by an earlier report
        if (e.trigger) {
            b.inside.push_back(e.collider);
            ++stats.triggerEntries;
        } else {
            if (Dot(b.vel, e.hit.normal) < 0) b.vel = Reflect(b.vel, e.hit.normal);
            ++stats.contacts;
        }
        Contact ct;
        ct.ball = BallIdOf(index);
        ct.collider = ColliderIdOf(e.collider);
        ct.tag = c.tag;
        ct.layer = c.layer;
        ct.node = c.def.node;
        ct.point = ToF(e.hit.point);
        ct.normal = ToF(e.hit.normal);
        ct.velocity = ToF(b.vel);
        ct.isTrigger = e.trigger;
        ++reported;
        Report(ct);
    }
    return reported;
}

void PhysicsWorld::Impl::Report(const Contact& c) {
    if (!handler) return;
    inReport = true;
    handler(c);
    inReport = false;
    if (hasPendingHandler) {
        handler = std::move(pendingHandler);
        pendingHandler = nullptr;
        hasPendingHandler = false;
    }
}

// A ball leaves a trigger once it no longer overlaps it; entering again reports again.
void PhysicsWorld::Impl::RefreshInside(std::uint32_t index) {
    BallSlot& b = balls[index];
    std::erase_if(b.inside, [&](std::uint32_t ci) {
        const ColliderSlot& c = colliders[ci];
        return !c.alive || !c.enabled || !(c.layerBit & b.mask) || !Overlaps(c.geom, b.pos, b.radius);
    });
}

}  // namespace engine::physics
