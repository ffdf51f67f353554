#include "engine/app/Engine.h"

#include <algorithm>

#include "engine/app/FrameActivity.h"
#include "engine/app/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/sequence/SequenceRunner.h"

namespace engine {

Engine& Engine::Get() {
    // Never destroyed: exit() from inside a library (a lost display) must not tear the engine
    // down in an arbitrary order while scenes still point into it.
    static Engine* instance = new Engine;
    return *instance;
}

int Engine::AddFixedStepHook(StepHook hook) {
    m_fixedHooks.push_back({++m_lastHookId, std::move(hook)});
    return m_lastHookId;
}

void Engine::RemoveFixedStepHook(int id) {
    std::erase_if(m_fixedHooks, [id](const Hook& h) { return h.id == id; });
}

void Engine::SetInputStage(std::function<void()> dispatch, std::function<void()> reset) {
    m_inputDispatch = std::move(dispatch);
    m_inputReset = std::move(reset);
}

void Engine::SetFrameEndStage(std::function<void()> stage) { m_frameEnd = std::move(stage); }

void Engine::StepFrame(float realDtSec) {
    Time& t = Time::Get();
    const float realDt = std::clamp(realDtSec, 0.0f, Time::kMaxFrameSec);
    t.unscaledDeltaTime = realDt;
    t.deltaTime = realDt * std::max(t.timeScale, 0.0f);
    t.unscaledTime += realDt;
    t.time += t.deltaTime;
    ++t.frameCount;

    auto& scenes = SceneManager::Get();
    auto& sequences = SequenceRunner::Get();

    if (m_inputDispatch) m_inputDispatch();

    m_accumulator += t.deltaTime;
    int steps = 0;
    const double fixedDt = t.fixedDeltaTime;
    // The small tolerance keeps 1/60 frames from alternating one and three 1/120 steps.
    while (m_accumulator + 1e-7 >= fixedDt && steps < t.maxCatchUpSteps) {
        t.inFixedStep = true;
        m_accumulator -= fixedDt;
        t.fixedTime += fixedDt;
        ++t.fixedStepCount;
        scenes.FixedUpdateBehaviours(t.fixedDeltaTime);
        // Copy: a hook may remove itself.
        const auto hooks = m_fixedHooks;
        for (const auto& h : hooks) h.fn(t.fixedDeltaTime);
        sequences.TickFixedStep();
        t.inFixedStep = false;
        ++steps;
    }
    // A slow device slows the game down rather than spiralling into ever more catch-up steps.
    if (steps == t.maxCatchUpSteps) m_accumulator = std::min(m_accumulator, fixedDt);
    m_lastFixedSteps = steps;

    scenes.UpdateBehaviours(t.deltaTime);
    sequences.TickFrame();
    scenes.EndOfFrame();
    if (m_frameEnd) m_frameEnd();
}

void Engine::Reset() {
    SequenceRunner::Get().Clear();
    SceneManager::Get().Reset();
    SequenceRunner::Get().Clear();
    m_fixedHooks.clear();
    if (m_inputReset) m_inputReset();
    m_accumulator = 0.0;
    m_lastFixedSteps = 0;
    FrameActivity::Get().Reset();
    Time::Reset();
}

void HeadlessRunner::RunFrames(int frames, float frameDtSec) {
    for (int i = 0; i < frames; ++i) Engine::Get().StepFrame(frameDtSec);
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames, float frameDtSec) {
    for (int i = 0; i < maxFrames; ++i) {
        if (done()) return true;
        Engine::Get().StepFrame(frameDtSec);
    }
    return done();
}

}  // namespace engine
