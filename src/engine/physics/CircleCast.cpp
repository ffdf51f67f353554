// The aim guide's circle cast: the step's own sweep, run once along a straight path.

#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorldImpl.h"

namespace engine::physics {

std::optional<CastHit> PhysicsWorld::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance,
                                                LayerMask mask) const {
    const DVec o = ToD(origin);
    const DVec dir = ToD(direction);
    const double dirLen = Len(dir);
    if (!std::isfinite(o.x) || !std::isfinite(o.y) || !std::isfinite(dirLen) || !std::isfinite(radius) ||
        !std::isfinite(distance)) {
        BF_LOG_ERROR("PhysicsWorld.cpp: CircleCast: non-finite input");
        return std::nullopt;
    }
    if (dirLen < 1e-12 || !(distance > 0) || radius < 0) return std::nullopt;
    const DVec d = dir * (distance / dirLen);
    Impl& w = *m_impl;
    w.Gather(o, d, radius, w.castCandidates);
    std::optional<std::pair<std::uint32_t, SweepHit>> best;
    for (std::uint32_t ci : w.castCandidates) {
        const ColliderSlot& c = w.colliders[ci];
        if (!c.alive || !c.enabled || c.trigger || !(c.layerBit & mask)) continue;
        SweepHit h;
        const double tMax = best ? best->second.t : 1.0;
        const Sweep s = SweepCircle(c.geom, o, d, radius, tMax, h);
        if (s == Sweep::None) continue;
        if (s == Sweep::Embedded && Dot(d, h.normal) >= 0) continue;  // starts inside, heading out
        if (s == Sweep::Embedded) h.t = 0;
        if (!best || h.t < best->second.t || (h.t == best->second.t && ci < best->first)) best.emplace(ci, h);
    }
    if (!best) return std::nullopt;
    const auto& [ci, h] = *best;
    CastHit hit;
    hit.collider = w.ColliderIdOf(ci);
    hit.node = w.colliders[ci].def.node;
    hit.point = ToF(h.point);
    hit.normal = ToF(h.normal);
    hit.centroid = ToF(o + d * h.t);
    hit.distance = static_cast<float>(h.t * distance);
    return hit;
}

}  // namespace engine::physics
