#include "engine/render/ShapeGeometry.h"

#include <algorithm>
#include <cmath>

namespace engine::shape {
namespace {

constexpr float kPi = 3.14159265f;

Vec2 Perp(Vec2 v) { return {-v.y, v.x}; }

void Push(Geometry& g, Vec2 p, SDL_Color c) { g.vertices.push_back({{p.x, p.y}, c, {0.0f, 0.0f}}); }

void Quad(Geometry& g, int a, int b, int c, int d) { g.indices.insert(g.indices.end(), {a, b, c, a, c, d}); }

void WithoutRepeats(const std::vector<Vec2>& pts, std::vector<Vec2>& out) {
    out.clear();
    out.reserve(pts.size());
    for (Vec2 p : pts) {
        if (out.empty() || (p - out.back()).LengthSquared() > 1e-6f) out.push_back(p);
    }
}

}  // namespace

Uint8 ToByte(float channel) { return static_cast<Uint8>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f)); }

SDL_Color ToSdl(Color c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

void AppendPolyline(const std::vector<Vec2>& pointsPx, float widthPx, Color color, Geometry& out) {
    std::vector<Vec2> scratch;
    AppendPolyline(pointsPx, widthPx, color, out, scratch);
}

void AppendPolyline(const std::vector<Vec2>& pointsPx, float widthPx, Color color, Geometry& out,
                    std::vector<Vec2>& scratch) {
    WithoutRepeats(pointsPx, scratch);
    const std::vector<Vec2>& pts = scratch;
    if (pts.size() < 2 || color.a <= 0.0f) return;
    // Thinner than a pixel: draw one pixel and fade instead, which reads the same and never vanishes.
    if (widthPx < 1.0f) {
        color.a *= std::max(widthPx, 0.0f);
        widthPx = 1.0f;
    }
    const float half = widthPx * 0.5f;
    const SDL_Color solid = ToSdl(color);
    const SDL_Color clear{solid.r, solid.g, solid.b, 0};
    const int base = static_cast<int>(out.vertices.size());
    const std::size_t n = pts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Vec2 inDir = i > 0 ? (pts[i] - pts[i - 1]).Normalized() : (pts[1] - pts[0]).Normalized();
        const Vec2 outDir = i + 1 < n ? (pts[i + 1] - pts[i]).Normalized() : inDir;
        Vec2 normal = Perp(inDir + outDir).Normalized();
        if (normal.LengthSquared() < 0.5f) normal = Perp(inDir);
        const float cosHalf = std::max(Dot(normal, Perp(inDir)), 0.5f);  // miter capped at 2x
        const float core = half / cosHalf;
        const float edge = (half + kFringePx) / cosHalf;
        Push(out, pts[i] + normal * edge, clear);
        Push(out, pts[i] + normal * core, solid);
        Push(out, pts[i] - normal * core, solid);
        Push(out, pts[i] - normal * edge, clear);
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const int a = base + static_cast<int>(i) * 4;
        const int b = a + 4;
        Quad(out, a, b, b + 1, a + 1);
        Quad(out, a + 1, b + 1, b + 2, a + 2);
        Quad(out, a + 2, b + 2, b + 3, a + 3);
    }
}

void AppendConvex(const std::vector<Vec2>& pointsPx, Color color, Geometry& out) {
    std::vector<Vec2> scratch;
    AppendConvex(pointsPx, color, out, scratch);
}

void AppendConvex(const std::vector<Vec2>& pointsPx, Color color, Geometry& out, std::vector<Vec2>& scratch) {
    WithoutRepeats(pointsPx, scratch);
    std::vector<Vec2>& pts = scratch;
    if (pts.size() > 2 && (pts.front() - pts.back()).LengthSquared() <= 1e-6f) pts.pop_back();
    if (pts.size() < 3 || color.a <= 0.0f) return;
    float area2 = 0.0f;
    Vec2 centre{};
    for (std::size_t i = 0; i < pts.size(); ++i) {
        area2 += Cross(pts[i], pts[(i + 1) % pts.size()]);
        centre += pts[i];
    }
    centre = centre / static_cast<float>(pts.size());
    // Outward is to the right of the edge direction for counter-clockwise order in these units.
    const float outward = area2 >= 0.0f ? -1.0f : 1.0f;
    const SDL_Color solid = ToSdl(color);
    const SDL_Color clear{solid.r, solid.g, solid.b, 0};
    const int base = static_cast<int>(out.vertices.size());
    const int n = static_cast<int>(pts.size());
    Push(out, centre, solid);
    for (int i = 0; i < n; ++i) {
        const Vec2 prev = pts[static_cast<std::size_t>((i + n - 1) % n)];
        const Vec2 next = pts[static_cast<std::size_t>((i + 1) % n)];
        const Vec2 nIn = Perp((pts[static_cast<std::size_t>(i)] - prev).Normalized()) * outward;
        const Vec2 nOut = Perp((next - pts[static_cast<std::size_t>(i)]).Normalized()) * outward;
        Vec2 normal = (nIn + nOut).Normalized();
        const float cosHalf = std::max(Dot(normal, nIn), 0.5f);
        Push(out, pts[static_cast<std::size_t>(i)], solid);
        Push(out, pts[static_cast<std::size_t>(i)] + normal * (kFringePx / cosHalf), clear);
    }
    for (int i = 0; i < n; ++i) {
        const int a = base + 1 + i * 2;
        const int b = base + 1 + ((i + 1) % n) * 2;
        out.indices.insert(out.indices.end(), {base, a, b});
        Quad(out, a, a + 1, b + 1, b);
    }
}

void RectOutline(Vec2 size, float cornerRadius, int cornerSegments, std::vector<Vec2>& out) {
    out.clear();
    const float hx = size.x * 0.5f;
    const float hy = size.y * 0.5f;
    const float r = std::clamp(cornerRadius, 0.0f, std::min(std::abs(hx), std::abs(hy)));
    if (r <= 0.0f || cornerSegments < 1) {
        out.assign({{-hx, -hy}, {hx, -hy}, {hx, hy}, {-hx, hy}});
        return;
    }
    const Vec2 centres[4] = {{hx - r, -hy + r}, {hx - r, hy - r}, {-hx + r, hy - r}, {-hx + r, -hy + r}};
    for (int corner = 0; corner < 4; ++corner) {
        const float start = -0.5f * kPi + static_cast<float>(corner) * 0.5f * kPi;
        for (int s = 0; s <= cornerSegments; ++s) {
            const float a = start + 0.5f * kPi * static_cast<float>(s) / static_cast<float>(cornerSegments);
            out.push_back(centres[corner] + Vec2{std::cos(a), std::sin(a)} * r);
        }
    }
}

std::vector<Vec2> RectOutline(Vec2 size, float cornerRadius, int cornerSegments) {
    std::vector<Vec2> out;
    RectOutline(size, cornerRadius, cornerSegments, out);
    return out;
}

std::vector<Vec2> CircleOutline(float radius, int segments) {
    std::vector<Vec2> out;
    CircleOutline(radius, segments, out);
    return out;
}

void CircleOutline(float radius, int segments, std::vector<Vec2>& out) {
    out.clear();
    segments = std::max(segments, 3);
    out.reserve(static_cast<std::size_t>(segments));
    for (int i = 0; i < segments; ++i) {
        const float a = 2.0f * kPi * static_cast<float>(i) / static_cast<float>(segments);
        out.push_back({std::cos(a) * radius, std::sin(a) * radius});
    }
}

int SegmentsForRadiusPx(float radiusPx) {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(std::max(radiusPx, 0.0f)) * 6.0f)), 16, 128);
}

}  // namespace engine::shape
