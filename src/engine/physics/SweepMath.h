#pragma once
// Exact sweeps of a moving circle against one static shape (convex polygon with corners rounded
// by the circle, two-sided segment, circle), in double precision so long runs stay clean.

#include <cmath>
#include <vector>

#include "engine/core/Vec.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine::physics {

struct DVec {
    double x = 0;
    double y = 0;
    constexpr DVec operator+(DVec o) const { return {x + o.x, y + o.y}; }
    constexpr DVec operator-(DVec o) const { return {x - o.x, y - o.y}; }
    constexpr DVec operator-() const { return {-x, -y}; }
    constexpr DVec operator*(double s) const { return {x * s, y * s}; }
};
constexpr double Dot(DVec a, DVec b) { return a.x * b.x + a.y * b.y; }
constexpr double Cross(DVec a, DVec b) { return a.x * b.y - a.y * b.x; }
inline double Len(DVec a) { return std::sqrt(Dot(a, a)); }
inline DVec ToD(Vec2 v) { return {v.x, v.y}; }
inline Vec2 ToF(DVec v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
inline DVec Reflect(DVec v, DVec n) { return v - n * (2.0 * Dot(v, n)); }
inline bool Finite(DVec v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Distances closer than this count as touching: a ball resting on a face after a bounce.
constexpr double kTouchDist = 1e-7;
// Deeper than this a ball is pushed out before it moves.
constexpr double kPushOutDepth = 1e-6;
// A touching ball only counts as hitting when it moves into the shape more steeply than this
// (cosine); otherwise rounding after a bounce would report the same contact twice.
constexpr double kApproachCos = 1e-6;

constexpr int kMaxCorners = 8;

struct ShapeGeom {
    int count = 0;  // 0: circle; 2: segment (two faces back to back); 3..8: convex polygon
    DVec v[kMaxCorners];
    DVec n[kMaxCorners];  // outward normal of the face v[i] -> v[i + 1]
    DVec e[kMaxCorners];  // unit direction of that face
    double len[kMaxCorners] = {};
    DVec centre;  // circle
    double radius = 0;
    DVec lo, hi;  // world bounds
};

// Fills world geometry from a definition; false (with the reason) when the shape is unusable.
bool BuildGeom(const ColliderDef& def, ShapeGeom& out, const char*& why);

struct Closest {
    double separation = 0;  // surface distance minus the circle's radius; negative when overlapping
    DVec normal;            // from the shape towards the circle's centre
    DVec point;             // nearest point on the shape
};
Closest ClosestFeature(const ShapeGeom& g, DVec c, double r);

struct SweepHit {
    double t = 0;      // fraction of the sweep
    DVec normal;       // from the shape towards the centre at contact
    DVec point;        // world contact point on the shape
    double depth = 0;  // overlap at the start (t = 0 only)
};

enum class Sweep { None, Hit, Embedded };

// Circle of radius r at p moving by d: the first contact within [0, tMax]. A circle that starts
// touching counts only when it moves in; one moving out (or sliding along) is left to leave.
// Embedded: it starts deeper than kPushOutDepth; out.normal and out.depth say how to push it out.
Sweep SweepCircle(const ShapeGeom& g, DVec p, DVec d, double r, double tMax, SweepHit& out);

// Whether the circle overlaps the shape (touching included); used for trigger membership.
bool Overlaps(const ShapeGeom& g, DVec c, double r);

}  // namespace engine::physics
