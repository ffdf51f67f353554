#pragma once
// Translucent shapes for a software renderer: SDL blends each of their triangles through a surface
// it makes and frees for that triangle. Filled unblended into one kept scratch texture and blended
// from there in one copy, a shape gets the same pixels (each covered once) at no allocation.

#include <vector>

#include "engine/platform/SdlLibraries.h"
#include "engine/render/ShapeGeometry.h"

namespace engine {

class TranslucentShapes {
public:
    explicit TranslucentShapes(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~TranslucentShapes() { Clear(); }
    TranslucentShapes(const TranslucentShapes&) = delete;
    TranslucentShapes& operator=(const TranslucentShapes&) = delete;

    // Draws one shape's untextured triangles, which must not overlap one another (a convex fan,
    // a line's quads).
    void Draw(const Geometry& g);
    // Drops the scratch (the device lost its textures).
    void Clear();

private:
    bool Fit(int w, int h);
    // The triangles gathered in m_run, through the scratch where that is cheaper, else by SDL.
    void DrawRun(const Geometry& g);
    bool DrawRunThroughScratch(const Geometry& g);

    SDL_Renderer* m_renderer;
    SDL_Texture* m_scratch = nullptr;
    int m_w = 0, m_h = 0;
    std::vector<SDL_Vertex> m_moved;  // the shape's vertices in the scratch's pixels
    std::vector<int> m_run;           // triangles in a row between two boxes
};

}  // namespace engine
