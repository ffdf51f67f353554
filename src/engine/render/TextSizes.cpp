#include "engine/render/TextSizes.h"

#include <algorithm>
#include <array>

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
    // A text seen for the first time is taken as steady, so still texts are crisp from frame one.
    Seen seen{shownPx, kSteadyFrames};
    if (auto last = m_lastFrame.find(owner); last != m_lastFrame.end()) {
        seen.heldFrames = last->second.shownPx == shownPx ? std::min(last->second.heldFrames + 1, kSteadyFrames) : 0;
    }
    m_thisFrame[owner] = seen;
    return seen.heldFrames >= kSteadyFrames ? shownPx : LadderTextPx(shownPx);
}

void TextSizes::EndFrame() {
    m_lastFrame.swap(m_thisFrame);
    m_thisFrame.clear();
}

}  // namespace engine
