#pragma once
// The pixel sizes text is rasterised at. A text whose size holds still is drawn at its own size;
// one whose size changes from frame to frame (pulses, shrinking pop-ups) is rasterised at the
// next step of a short ladder and scaled, so an animation touches a handful of sizes, not one
// per frame.

#include <cstdint>
#include <unordered_map>

namespace engine {

// The smallest ladder step at or above `shownPx` (clamped to the ladder's ends).
int LadderTextPx(int shownPx);

class TextSizes {
public:
    // The raster size for `owner`'s text shown at `shownPx` this frame.
    int RasterPx(const void* owner, int shownPx);
    // Ends the frame: an owner that drew nothing in it starts afresh when it draws again.
    void EndFrame();

private:
    // A size held this many frames counts as steady again: the end of an animation turns crisp
    // once, a slow one that changes every few frames stays on the ladder.
    static constexpr int kSteadyFrames = 30;
    // Owners idle this long are forgotten; until then a text that comes back (a recycled row)
    // reuses its entry instead of allocating one every frame.
    static constexpr std::int64_t kForgetFrames = 120;

    struct Seen {
        int shownPx = 0;
        int heldFrames = 0;
        std::int64_t frame = 0;  // the frame shownPx and heldFrames are of
        int lastShownPx = 0;     // the frame before it, when lastValid
        int lastHeldFrames = 0;
        bool lastValid = false;
    };

    std::unordered_map<const void*, Seen> m_seen;
    std::int64_t m_frame = 0;
};

}  // namespace engine
