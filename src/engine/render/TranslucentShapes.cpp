#include "engine/render/TranslucentShapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Where the renderer draws now, so a detour through the scratch leaves it as it was.
struct DrawState {
    SDL_Texture* target = nullptr;
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_Rect clip{0, 0, 0, 0};
    bool clipped = false;

    explicit DrawState(SDL_Renderer* r) : target(SDL_GetRenderTarget(r)), clipped(SDL_RenderIsClipEnabled(r)) {
        SDL_RenderGetViewport(r, &viewport);
        SDL_RenderGetClipRect(r, &clip);
    }
    void Restore(SDL_Renderer* r) const {
        SDL_SetRenderTarget(r, target);
        SDL_RenderSetViewport(r, &viewport);
        SDL_RenderSetClipRect(r, clipped ? &clip : nullptr);
    }
};

double TriangleBoxesArea(const Geometry& g, const std::vector<int>& run) {
    double area = 0;
    for (std::size_t i = 0; i + 2 < run.size(); i += 3) {
        const SDL_FPoint& a = g.vertices[static_cast<std::size_t>(run[i])].position;
        const SDL_FPoint& b = g.vertices[static_cast<std::size_t>(run[i + 1])].position;
        const SDL_FPoint& c = g.vertices[static_cast<std::size_t>(run[i + 2])].position;
        area += (std::max({a.x, b.x, c.x}) - std::min({a.x, b.x, c.x}) + 1.0) *
                (std::max({a.y, b.y, c.y}) - std::min({a.y, b.y, c.y}) + 1.0);
    }
    return area;
}

bool SameColour(const SDL_Color& a, const SDL_Color& b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Whether the six indices from `at` are two triangles making an upright box of one colour.
bool UprightBox(const Geometry& g, std::size_t at, SDL_FRect& box) {
    if (at + 5 >= g.indices.size()) return false;
    const auto vertex = [&g, at](std::size_t k) -> const SDL_Vertex& {
        return g.vertices[static_cast<std::size_t>(g.indices[at + k])];
    };
    float x0 = vertex(0).position.x, x1 = x0, y0 = vertex(0).position.y, y1 = y0;
    for (std::size_t k = 0; k < 6; ++k) {
        if (!SameColour(vertex(k).color, vertex(0).color)) return false;
        x0 = std::min(x0, vertex(k).position.x);
        x1 = std::max(x1, vertex(k).position.x);
        y0 = std::min(y0, vertex(k).position.y);
        y1 = std::max(y1, vertex(k).position.y);
    }
    for (std::size_t k = 0; k < 6; ++k) {
        const SDL_FPoint& p = vertex(k).position;
        if ((p.x != x0 && p.x != x1) || (p.y != y0 && p.y != y1)) return false;
    }
    box = {x0, y0, x1 - x0, y1 - y0};
    return true;
}

}  // namespace

void TranslucentShapes::Clear() {
    if (m_scratch != nullptr) SDL_DestroyTexture(m_scratch);
    m_scratch = nullptr;
    m_w = m_h = 0;
}

bool TranslucentShapes::Fit(int w, int h) {
    if (m_scratch != nullptr && w <= m_w && h <= m_h) return true;
    // It only grows, a little ahead, so a tall wall and a wide line in turn do not remake it.
    const int grownW = std::max({w, m_w, 64}) + 32;
    const int grownH = std::max({h, m_h, 64}) + 32;
    Clear();
    m_scratch = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, grownW, grownH);
    if (m_scratch == nullptr) return false;
    SDL_SetTextureBlendMode(m_scratch, SDL_BLENDMODE_BLEND);
    m_w = grownW;
    m_h = grownH;
    return true;
}

void TranslucentShapes::Draw(const Geometry& g) {
    m_run.clear();
    for (std::size_t i = 0; i + 2 < g.indices.size();) {
        // SDL fills such a box as one blended rectangle with no surface of its own, so it is left
        // to SDL, in its turn: blends meeting on a shared edge come in the same order as before.
        SDL_FRect box;
        if (UprightBox(g, i, box)) {
            DrawRun(g);
            const SDL_Color c = g.vertices[static_cast<std::size_t>(g.indices[i])].color;
            SDL_SetRenderDrawColor(m_renderer, c.r, c.g, c.b, c.a);
            SDL_RenderFillRectF(m_renderer, &box);
            i += 6;
            continue;
        }
        m_run.insert(m_run.end(), g.indices.begin() + static_cast<std::ptrdiff_t>(i),
                     g.indices.begin() + static_cast<std::ptrdiff_t>(i + 3));
        i += 3;
    }
    DrawRun(g);
}

void TranslucentShapes::DrawRun(const Geometry& g) {
    if (m_run.empty()) return;
    if (!DrawRunThroughScratch(g))
        SDL_RenderGeometry(m_renderer, nullptr, g.vertices.data(), static_cast<int>(g.vertices.size()), m_run.data(),
                           static_cast<int>(m_run.size()));
    m_run.clear();
}

bool TranslucentShapes::DrawRunThroughScratch(const Geometry& g) {
    SDL_Rect view{0, 0, 0, 0};
    SDL_RenderGetViewport(m_renderer, &view);
    const SDL_FPoint& first = g.vertices[static_cast<std::size_t>(m_run[0])].position;
    float x0 = first.x, y0 = first.y, x1 = x0, y1 = y0;
    for (int index : m_run) {
        const SDL_FPoint& p = g.vertices[static_cast<std::size_t>(index)].position;
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    // Whole pixels, so moving the vertices by the box's corner is exact and the fill's coverage
    // is the same as in place.
    const int left = std::max(0, static_cast<int>(std::floor(x0)));
    const int top = std::max(0, static_cast<int>(std::floor(y0)));
    const int right = std::min(view.w, static_cast<int>(std::ceil(x1)) + 1);
    const int bottom = std::min(view.h, static_cast<int>(std::ceil(y1)) + 1);
    if (right <= left || bottom <= top) return true;  // off the view: nothing to draw
    const int w = right - left;
    const int h = bottom - top;
    // SDL's own way touches each triangle's box; a long diagonal run is cheaper left to it.
    if (static_cast<double>(w) * h > 2.0 * TriangleBoxesArea(g, m_run) + 256.0) return false;
    if (!Fit(w, h)) return false;
    m_moved.clear();
    for (int& index : m_run) {
        SDL_Vertex v = g.vertices[static_cast<std::size_t>(index)];
        v.position.x -= static_cast<float>(left);
        v.position.y -= static_cast<float>(top);
        index = static_cast<int>(m_moved.size());
        m_moved.push_back(v);
    }
    const DrawState was(m_renderer);
    if (SDL_SetRenderTarget(m_renderer, m_scratch) != 0) return false;
    const SDL_Rect area{0, 0, w, h};
    SDL_RenderSetClipRect(m_renderer, &area);
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(m_renderer, 0, 0, 0, 0);
    SDL_RenderFillRect(m_renderer, &area);
    SDL_RenderGeometry(m_renderer, nullptr, m_moved.data(), static_cast<int>(m_moved.size()), m_run.data(),
                       static_cast<int>(m_run.size()));
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    was.Restore(m_renderer);
    const SDL_Rect to{left, top, w, h};
    SDL_RenderCopy(m_renderer, m_scratch, &area, &to);
    return true;
}

}  // namespace engine
