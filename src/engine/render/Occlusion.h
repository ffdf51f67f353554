#pragma once
// The opaque plain fills of a frame, gathered before it is drawn, so that a software renderer can
// leave out the pixels a later one paints over anyway. Rectangles are in target pixels, clipped.

#include <cstddef>
#include <vector>

#include "engine/platform/SdlLibraries.h"

namespace engine {

class Occlusion {
public:
    // Starts gathering a frame's occluders, in drawing order.
    void BeginGathering();
    void Add(const SDL_Rect& px);
    // The list is complete: drawing starts before the first occluder.
    void BeginDrawing();
    // Off for the rest of the frame: everything is drawn in full.
    void Stop() { m_active = false; }
    bool Active() const { return m_active; }

    // The next occluder is being drawn; false (and occlusion stops) when `px` is not the one
    // gathered, since then the later fills are not known any more.
    bool Pass(const SDL_Rect& px);
    // `px` less the bands along its edges that later occluders cover; empty when all is covered.
    SDL_Rect Visible(SDL_Rect px) const;
    bool Covered(const SDL_Rect& px) const;
    // Whether some occluder covers the whole w x h target.
    bool CoversAll(int w, int h) const;

    std::size_t Count() const { return m_rects.size(); }

private:
    std::vector<SDL_Rect> m_rects;
    std::size_t m_next = 0;  // occluders from here on are drawn later than what is drawn now
    bool m_active = false;
};

}  // namespace engine
