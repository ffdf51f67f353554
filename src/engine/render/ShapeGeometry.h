#pragma once
// Triangles for lines and convex shapes in screen pixels, ready for SDL_RenderGeometry. Edges get
// a one-pixel fringe that fades to transparent: a cheap anti-aliased look on any renderer.

#include <vector>

#include "engine/core/Vec.h"
#include "engine/platform/SdlLibraries.h"

namespace engine {

struct Geometry {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    void Clear() {
        vertices.clear();
        indices.clear();
    }
};

namespace shape {

constexpr float kFringePx = 1.0f;

// A polyline of `widthPx` with mitred joins (capped, so sharp turns do not spike).
void AppendPolyline(const std::vector<Vec2>& pointsPx, float widthPx, Color color, Geometry& out);
void AppendPolyline(const std::vector<Vec2>& pointsPx, float widthPx, Color color, Geometry& out,
                    std::vector<Vec2>& scratch);
// A convex polygon given in order (either winding).
void AppendConvex(const std::vector<Vec2>& pointsPx, Color color, Geometry& out);
// The same with a work buffer of the caller's, for shapes drawn every frame (the line's too).
void AppendConvex(const std::vector<Vec2>& pointsPx, Color color, Geometry& out, std::vector<Vec2>& scratch);

// Outlines in local units, centred on the origin.
std::vector<Vec2> RectOutline(Vec2 size, float cornerRadius, int cornerSegments);
// The same into `out`, whose storage is kept: for outlines drawn every frame.
void RectOutline(Vec2 size, float cornerRadius, int cornerSegments, std::vector<Vec2>& out);
std::vector<Vec2> CircleOutline(float radius, int segments);
void CircleOutline(float radius, int segments, std::vector<Vec2>& out);
// Enough segments for a circle of this many pixels across to look round.
int SegmentsForRadiusPx(float radiusPx);

SDL_Color ToSdl(Color c);
// A 0..1 channel as 0..255, clamped.
Uint8 ToByte(float channel);

}  // namespace shape
}  // namespace engine
