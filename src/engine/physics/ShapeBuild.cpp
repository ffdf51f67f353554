// Turns a collider definition into world-space geometry: corners counter-clockwise, collinear
// corners dropped, normals and bounds precomputed for the sweep.

#include <algorithm>

#include "engine/physics/SweepMath.h"

namespace engine::physics {
namespace {

void SetBounds(ShapeGeom& g) {
    if (g.count == 0) {
        g.lo = g.centre - DVec{g.radius, g.radius};
        g.hi = g.centre + DVec{g.radius, g.radius};
        return;
    }
    g.lo = g.hi = g.v[0];
    for (int i = 1; i < g.count; ++i) {
        g.lo = {std::min(g.lo.x, g.v[i].x), std::min(g.lo.y, g.v[i].y)};
        g.hi = {std::max(g.hi.x, g.v[i].x), std::max(g.hi.y, g.v[i].y)};
    }
}

void SetFaces(ShapeGeom& g) {
    for (int i = 0; i < g.count; ++i) {
        const DVec edge = g.v[(i + 1) % g.count] - g.v[i];
        g.len[i] = Len(edge);
        g.e[i] = edge * (1.0 / g.len[i]);
        g.n[i] = {g.e[i].y, -g.e[i].x};
    }
}

// Drops corners that do not turn (duplicates, collinear runs); false if the rest is not convex.
bool CleanConvex(std::vector<DVec>& pts) {
    double area = 0;
    for (std::size_t i = 0; i < pts.size(); ++i) area += Cross(pts[i], pts[(i + 1) % pts.size()]);
    if (area < 0) std::reverse(pts.begin(), pts.end());
    const double scale = std::max(1e-12, std::abs(area));
    for (std::size_t i = 0; pts.size() >= 3 && i < pts.size();) {
        const DVec a = pts[(i + pts.size() - 1) % pts.size()];
        const DVec b = pts[(i + 1) % pts.size()];
        const double turn = Cross(pts[i] - a, b - pts[i]);
        if (turn < -1e-9 * scale) return false;
        if (turn <= 1e-9 * scale) {
            pts.erase(pts.begin() + static_cast<long>(i));
            i = 0;
        } else {
            ++i;
        }
    }
    return pts.size() >= 3;
}

}  // namespace

bool BuildGeom(const ColliderDef& def, ShapeGeom& g, const char*& why) {
    g = ShapeGeom{};
    const DVec origin = ToD(def.position);
    const double rad = static_cast<double>(def.rotationDeg) * 0.017453292519943295;
    const double cs = std::cos(rad), sn = std::sin(rad);
    std::vector<DVec> pts;
    for (Vec2 p : def.points) pts.push_back(origin + DVec{cs * p.x - sn * p.y, sn * p.x + cs * p.y});
    if (!Finite(origin) || !std::isfinite(def.rotationDeg) ||
        !std::all_of(pts.begin(), pts.end(), [](DVec p) { return Finite(p); })) {
        why = "non-finite position, rotation or point";
        return false;
    }
    if (def.type == ShapeType::Circle) {
        if (!(def.radius > 0) || !std::isfinite(def.radius)) return why = "circle radius must be > 0", false;
        g.centre = origin;
        g.radius = def.radius;
    } else if (def.type == ShapeType::Segment) {
        if (pts.size() != 2 || Len(pts[1] - pts[0]) < 1e-9) return why = "segment needs two distinct ends", false;
        g.count = 2;
        g.v[0] = pts[0];
        g.v[1] = pts[1];
    } else {
        if (pts.size() < 3 || pts.size() > kMaxCorners) return why = "polygon needs 3 to 8 corners", false;
        if (!CleanConvex(pts)) return why = "polygon is not convex or has no area", false;
        g.count = static_cast<int>(pts.size());
        std::copy(pts.begin(), pts.end(), g.v);
    }
    SetFaces(g);
    SetBounds(g);
    return true;
}

}  // namespace engine::physics
