/*
 * Works out which pixels of a draw will be painted over by opaque rectangles drawn later. The
 * rectangles are gathered in drawing order, then a cursor moves past each one as it is drawn. The
 * queries look only from that cursor on, so a rectangle cannot hide what is drawn after it. The
 * order needed is BeginGathering, Add, BeginDrawing, then Pass along with the queries; a mismatch
 * in Pass turns the queries off.
 */
#include "engine/render/Occlusion.h"

namespace engine {
namespace {

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return outer.x <= inner.x && outer.y <= inner.y && outer.x + outer.w >= inner.x + inner.w &&
           outer.y + outer.h >= inner.y + inner.h;
}

// Cuts from `r` the part of `o` that runs right across it at one edge; true if `r` changed.
bool TrimBy(const SDL_Rect& o, SDL_Rect& r) {
    const int rRight = r.x + r.w;
    const int rBottom = r.y + r.h;
    const int oRight = o.x + o.w;
    const int oBottom = o.y + o.h;
    if (o.x <= r.x && oRight >= rRight) {
        if (o.y <= r.y && oBottom > r.y) {
            // With r at y 0 and 50 high, and o from y 0 to 20, r becomes y 20 and 30 high. When o
            // reaches r's bottom or beyond, the height is zero or negative, which Visible turns
            // into an empty rectangle.
            r.h = rBottom - oBottom;
            r.y = oBottom;
            return true;
        }
        if (oBottom >= rBottom && o.y < rBottom) {
            r.h = o.y - r.y;
            return true;
        }
    }
    if (o.y <= r.y && oBottom >= rBottom) {
        if (o.x <= r.x && oRight > r.x) {
            r.w = rRight - oRight;
            r.x = oRight;
            return true;
        }
        if (oRight >= rRight && o.x < rRight) {
            r.w = o.x - r.x;
            return true;
        }
    }
    return false;
}

}  // namespace

void Occlusion::BeginGathering() {
    m_rects.clear();
    m_next = 0;
    m_active = false;
}

void Occlusion::Add(const SDL_Rect& px) {
    if (px.w > 0 && px.h > 0) m_rects.push_back(px);
}

void Occlusion::BeginDrawing() {
    m_next = 0;
    m_active = !m_rects.empty();
}

bool Occlusion::Pass(const SDL_Rect& px) {
    if (!m_active) return false;
    if (px.w <= 0 || px.h <= 0) return true;  // gathered as nothing, drawn as nothing
    if (m_next < m_rects.size()) {
        const SDL_Rect& expected = m_rects[m_next];
        if (expected.x == px.x && expected.y == px.y && expected.w == px.w && expected.h == px.h) {
            ++m_next;
            return true;
        }
    }
    m_active = false;
    return false;
}

SDL_Rect Occlusion::Visible(SDL_Rect px) const {
    if (!m_active) return px;
    // A band cut by one occluder can let another reach across: go round until nothing changes.
    for (bool changed = true; changed && px.w > 0 && px.h > 0;) {
        changed = false;
        for (std::size_t i = m_next; i < m_rects.size() && px.w > 0 && px.h > 0; ++i) {
            changed = TrimBy(m_rects[i], px) || changed;
        }
    }
    if (px.w <= 0 || px.h <= 0) return {px.x, px.y, 0, 0};
    return px;
}

// One rectangle has to contain px by itself: two that cover it only together give false.
bool Occlusion::Covered(const SDL_Rect& px) const {
    if (!m_active) return false;
    for (std::size_t i = m_next; i < m_rects.size(); ++i) {
        if (Contains(m_rects[i], px)) return true;
    }
    return false;
}

bool Occlusion::CoversAll(int w, int h) const { return Covered({0, 0, w, h}); }

}  // namespace engine
