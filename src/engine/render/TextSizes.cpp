#include "engine/render/TextSizes.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace engine {
namespace {

// About four steps per doubling: an animated size is never scaled down by more than a sixth.
constexpr std::array<int, 21> kLadderPx{8,  10, 11, 13, 16,  19,  23,  27,  32,  38, 45,
                                        54, 64, 76, 91, 108, 128, 152, 181, 215, 256};

}  // namespace

int LadderTextPx(int shownPx) {
    for (int px : kLadderPx) {
        if (px >= shownPx) return px;
    }
    return kLadderPx.back();
}

int TextSizes::RasterPx(const void* owner, int shownPx) {
    auto [it, fresh] = m_seen.try_emplace(owner);
    Seen& seen = it->second;
    if (fresh || seen.frame != m_frame) {
        // The first call this frame: what was shown last frame decides, whatever else asks later.
        seen.lastValid = !fresh && seen.frame == m_frame - 1;
        seen.lastShownPx = seen.shownPx;
        seen.lastHeldFrames = seen.heldFrames;
        seen.frame = m_frame;
    }
    // A text seen for the first time is taken as steady, so still texts are crisp from frame one.
    seen.shownPx = shownPx;
    seen.heldFrames = kSteadyFrames;
    if (seen.lastValid) {
        seen.heldFrames = seen.lastShownPx == shownPx ? std::min(seen.lastHeldFrames + 1, kSteadyFrames) : 0;
    }
    return seen.heldFrames >= kSteadyFrames ? shownPx : LadderTextPx(shownPx);
}

void TextSizes::EndFrame() {
    for (auto it = m_seen.begin(); it != m_seen.end();) {
        it = m_frame - it->second.frame > kForgetFrames ? m_seen.erase(it) : std::next(it);
    }
    ++m_frame;
}

}  // namespace engine
