// A frame in which dozens of bricks are hit at once: the effect requests, their gap checks and
// the pool, then the frame step that runs the end waits; SDL_mixer on the dummy driver.

#include <benchmark/benchmark.h>

#include "audio/SoundManager.h"
#include "engine/app/Engine.h"
#include "engine/audio/SdlMixerOutput.h"
#include "engine/core/Log.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"

namespace {

using Fx = SoundManager::SOUND_EFFECT_TYPE;

void BM_SoundBusyFrame_SdlMixerDummy(benchmark::State& state) {
    engine::SetLogEnabled(false);
    engine::Engine::Get().Reset();
    engine::Resources::SetRoot(BRICKFALL_RES_DIR_DEFAULT);
    engine::SceneManager::Get().Register("bench", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadSceneNow("bench");
    SoundManager* sound = SoundManager::Instance();
    sound->SetOutput(std::make_unique<engine::SdlMixerOutput>());
    sound->Init();
    const Fx hits[] = {Fx::BrickImpact, Fx::BrickImpact_UseSkill, Fx::BuffTouch, Fx::Lightning, Fx::Boom};
    const int perFrame = static_cast<int>(state.range(0));
    for (auto _ : state) {
        for (int i = 0; i < perFrame; ++i) sound->PlayEffectSound(hits[i % 5]);
        engine::Engine::Get().StepFrame(1.0f / 60.0f);
    }
    state.SetItemsProcessed(state.iterations() * perFrame);
    engine::Engine::Get().Reset();
}

}  // namespace

BENCHMARK(BM_SoundBusyFrame_SdlMixerDummy)->Arg(60);
