#pragma once
// How much game time one window frame steps, and in how many engine frames: the clock's time in
// slices the fixed-step catch-up keeps up with, or, while a replay plays or is recorded, exactly
// one frame of the same length headless play steps, whatever the clock says.

#include <vector>

namespace engine {

struct FrameSlicing {
    float maxSliceSec = 1.0f / 15.0f;
    float lockstepSec = 0.0f;  // above zero: every window frame is one frame of this length
};

std::vector<float> FrameSlices(float dtSec, const FrameSlicing& how);

}  // namespace engine
