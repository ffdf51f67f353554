#pragma once
// The simulation half of a frame, shared by the window and the headless runner:
// fixed steps (accumulator, capped catch-up) -> per-frame behaviours -> sequences -> deferred work.
// Input comes before it and rendering after it, in whoever drives the frame.

#include <functional>
#include <vector>

namespace engine {

class Engine {
public:
    using StepHook = std::function<void(float dtSec)>;

    static Engine& Get();

    // Runs after the behaviours' FixedUpdate in every fixed step (the physics world hooks here).
    int AddFixedStepHook(StepHook hook);
    void RemoveFixedStepHook(int id);

    // Input routing runs first in every frame; `reset` runs with Reset. Kept across resets.
    void SetInputStage(std::function<void()> dispatch, std::function<void()> reset);
    // Runs last in every frame, after the deferred work (the save point). Kept across resets.
    void SetFrameEndStage(std::function<void()> stage);

    // One frame of `realDtSec` real seconds (cut to Time::kMaxFrameSec).
    void StepFrame(float realDtSec);
    // Scaled seconds not yet stepped by a fixed step; a film of a game restores it to step the same
    // fixed steps in each of its frames.
    double Accumulator() const { return m_accumulator; }
    void SetAccumulator(double sec) { m_accumulator = sec; }
    // How many fixed steps the last frame ran.
    int LastFixedSteps() const { return m_lastFixedSteps; }

    // Time, sequences, scenes and hooks back to a fresh start (tests).
    void Reset();

private:
    struct Hook {
        int id;
        StepHook fn;
    };
    std::vector<Hook> m_fixedHooks;
    std::function<void()> m_inputDispatch;
    std::function<void()> m_inputReset;
    std::function<void()> m_frameEnd;
    int m_lastHookId = 0;
    double m_accumulator = 0.0;
    int m_lastFixedSteps = 0;
};

// Steps frames with a given frame time, no window, as fast as the CPU allows.
class HeadlessRunner {
public:
    static void RunFrames(int frames, float frameDtSec = 1.0f / 60.0f);
    // Steps until `done` returns true or `maxFrames` have run; returns whether `done` was reached.
    static bool RunUntil(const std::function<bool()>& done, int maxFrames, float frameDtSec = 1.0f / 60.0f);
};

}  // namespace engine
