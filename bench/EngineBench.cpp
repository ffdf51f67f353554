#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/scene/SceneManager.h"

static void BM_MainLoopFrame_EmptyScene(benchmark::State& state) {
    engine::Engine::Get().Reset();
    engine::SceneManager::Get().Register("empty", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadSceneNow("empty");
    for (auto _ : state) engine::Engine::Get().StepFrame(1.0f / 60.0f);
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_MainLoopFrame_EmptyScene);
