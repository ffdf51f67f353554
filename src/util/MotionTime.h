#pragma once
// Frame time and progress stepping shared by the moves and tweens.

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/sequence/Sequence.h"

namespace Util::detail {

inline float FrameSeconds(bool unscaled) {
    const engine::Time& t = engine::Time::Get();
    return unscaled ? t.unscaledDeltaTime : t.deltaTime;
}

inline engine::TimeKind Clock(bool unscaled) { return unscaled ? engine::TimeKind::Real : engine::TimeKind::Scaled; }

// One frame's advance of a 0..1 progress over `durationSec`. A zero, negative or broken duration
// counts as already elapsed, so the routine ends instead of dividing by zero (0/0 would stall it).
inline float Advance(float progress, float durationSec, bool unscaled) {
    if (!(durationSec > 0.0f) || !std::isfinite(durationSec)) return std::max(progress, 1.0f);
    return progress + FrameSeconds(unscaled) / durationSec;
}

// 0 -> 1 -> 0 over one cycle's progress.
inline float Triangle(float p) {
    const float c = std::clamp(p, 0.0f, 1.0f);
    return c < 0.5f ? 2.0f * c : 2.0f * (1.0f - c);
}

}  // namespace Util::detail
