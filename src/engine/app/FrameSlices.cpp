#include "engine/app/FrameSlices.h"

#include <algorithm>

#include "engine/app/Time.h"

namespace engine {

std::vector<float> FrameSlices(float dtSec, const FrameSlicing& how) {
    // A replay counts frames, not seconds: a slow or a fast window must step the same ones.
    if (how.lockstepSec > 0.0f) return {how.lockstepSec};
    std::vector<float> slices;
    float left = std::clamp(dtSec, 0.0f, Time::kMaxFrameSec);
    do {
        const float slice = std::min(left, how.maxSliceSec);
        slices.push_back(slice);
        left -= slice;
    } while (left > 1e-6f);
    return slices;
}

}  // namespace engine
