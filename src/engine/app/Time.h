#pragma once
// Frame timing as game code reads it: scaled time follows the time scale (0 while paused),
// real time does not. The engine writes these once per frame and per fixed step.

#include <cstdint>

namespace engine {

struct Time {
    static constexpr float kDefaultFixedDeltaSec = 1.0f / 120.0f;
    static constexpr int kDefaultMaxCatchUpSteps = 8;
    // A frame longer than this is cut, so a stall (a breakpoint, a resume) is not replayed at once.
    static constexpr float kMaxFrameSec = 1.0f / 3.0f;

    float deltaTime = 0.0f;                        // scaled seconds of this frame
    float unscaledDeltaTime = 0.0f;                // real seconds of this frame
    float fixedDeltaTime = kDefaultFixedDeltaSec;  // seconds of scaled time per fixed step
    float timeScale = 1.0f;
    double time = 0.0;          // scaled seconds since start
    double unscaledTime = 0.0;  // real seconds since start
    double fixedTime = 0.0;     // scaled seconds simulated by fixed steps
    std::int64_t frameCount = 0;
    std::int64_t fixedStepCount = 0;
    int maxCatchUpSteps = kDefaultMaxCatchUpSteps;
    bool inFixedStep = false;

    // Seconds of this frame a motion started now has already lived: one started inside a physics
    // step falls in a frame whose time has begun, so that frame counts.
    float StartedFrameSec() const { return inFixedStep ? deltaTime : 0.0f; }

    static Time& Get();
    static void Reset();
};

}  // namespace engine
