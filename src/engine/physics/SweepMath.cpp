// Circle sweeps: a moving centre against the shape grown by the circle's radius, i.e. faces
// pushed out by r and corners rounded to r; the earliest crossing of any piece is exact.

#include "engine/physics/SweepMath.h"

namespace engine::physics {
namespace {

DVec UnitOr(DVec v, DVec fallback) {
    const double l = Len(v);
    return l > 1e-300 ? v * (1.0 / l) : fallback;
}

Closest ClosestCircle(const ShapeGeom& g, DVec c, double r) {
    const DVec rel = c - g.centre;
    const double dist = Len(rel);
    const DVec n = UnitOr(rel, {0, 1});
    return {dist - g.radius - r, n, g.centre + n * g.radius};
}

Closest ClosestCorner(DVec corner, DVec faceNormal, DVec c, double r) {
    const DVec rel = c - corner;
    const double dist = Len(rel);
    return {dist - r, UnitOr(rel, faceNormal), corner};
}

// The earliest time the moving point p + d t meets the circle (centre, rad) from outside.
bool RayCircle(DVec centre, double rad, DVec p, DVec d, double tMax, double& t) {
    const DVec m = p - centre;
    const double b = Dot(m, d);
    if (b >= 0) return false;
    const double a = Dot(d, d);
    const double c = Dot(m, m) - rad * rad;
    const double disc = b * b - a * c;
    if (disc < 0) return false;
    const double root = (-b - std::sqrt(disc)) / a;
    if (root > tMax) return false;
    t = root < 0 ? 0 : root;
    return true;
}

bool SweepRounded(const ShapeGeom& g, DVec p, DVec d, double r, double tMax, SweepHit& out) {
    bool hit = false;
    bool front[kMaxCorners] = {};
    for (int i = 0; i < g.count; ++i) {
        const double dn = Dot(d, g.n[i]);
        front[i] = dn < 0;
        if (!front[i]) continue;
        const double s0 = Dot(p - g.v[i], g.n[i]) - r;
        if (s0 < 0) continue;  // already past this face's line: a corner comes first
        const double t = s0 / -dn;
        if (t > tMax) continue;
        const double u = Dot(p + d * t - g.v[i], g.e[i]);
        if (u < 0 || u > g.len[i]) continue;
        tMax = t;
        out.t = t;
        out.normal = g.n[i];
        hit = true;
    }
    for (int k = 0; k < g.count; ++k) {
        if (!front[k] && !front[(k + g.count - 1) % g.count]) continue;
        double t = 0;
        if (!RayCircle(g.v[k], r, p, d, tMax, t)) continue;
        tMax = t;
        out.t = t;
        out.normal = UnitOr(p + d * t - g.v[k], g.n[k]);
        hit = true;
    }
    if (hit) out.point = p + d * out.t - out.normal * r;
    return hit;
}

}  // namespace

Closest ClosestFeature(const ShapeGeom& g, DVec c, double r) {
    if (g.count == 0) return ClosestCircle(g, c, r);
    int best = 0;
    double bestSep = Dot(g.n[0], c - g.v[0]);
    for (int i = 1; i < g.count; ++i) {
        const double s = Dot(g.n[i], c - g.v[i]);
        if (s > bestSep) bestSep = s, best = i;
    }
    const DVec n = g.n[best];
    if (bestSep > 0 || g.count == 2) {
        const DVec v1 = g.v[best];
        const DVec v2 = g.v[(best + 1) % g.count];
        if (Dot(c - v1, g.e[best]) <= 0) return ClosestCorner(v1, n, c, r);
        if (Dot(c - v2, g.e[best]) >= 0) return ClosestCorner(v2, n, c, r);
    }
    return {bestSep - r, n, c - n * bestSep};
}

bool Overlaps(const ShapeGeom& g, DVec c, double r) {
    if (c.x < g.lo.x - r - kTouchDist || c.x > g.hi.x + r + kTouchDist) return false;
    if (c.y < g.lo.y - r - kTouchDist || c.y > g.hi.y + r + kTouchDist) return false;
    return ClosestFeature(g, c, r).separation <= kTouchDist;
}

Sweep SweepCircle(const ShapeGeom& g, DVec p, DVec d, double r, double tMax, SweepHit& out) {
    const double reach = r + kTouchDist;
    const bool nearBox =
        p.x >= g.lo.x - reach && p.x <= g.hi.x + reach && p.y >= g.lo.y - reach && p.y <= g.hi.y + reach;
    if (nearBox) {
        const Closest c = ClosestFeature(g, p, r);
        if (c.separation <= kTouchDist) {
            out = {0, c.normal, c.point, -c.separation};
            if (c.separation < -kPushOutDepth) return Sweep::Embedded;
            return Dot(d, c.normal) < -kApproachCos * Len(d) ? Sweep::Hit : Sweep::None;
        }
    }
    out.depth = 0;
    if (g.count != 0) return SweepRounded(g, p, d, r, tMax, out) ? Sweep::Hit : Sweep::None;
    double t = 0;
    if (!RayCircle(g.centre, g.radius + r, p, d, tMax, t)) return Sweep::None;
    out.t = t;
    out.normal = UnitOr(p + d * t - g.centre, {0, 1});
    out.point = g.centre + out.normal * g.radius;
    return Sweep::Hit;
}

}  // namespace engine::physics
