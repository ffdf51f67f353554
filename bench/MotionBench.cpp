#include <benchmark/benchmark.h>

#include <vector>

#include "engine/app/Engine.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "util/EasingCurve.h"
#include "util/Move.h"
#include "util/Tween.h"

namespace {

class BenchHost : public engine::Behaviour {};

}  // namespace

// One frame of 10 000 endless ping-pong tweens (every easing in turn), each writing its value.
static void BM_Tweens10000(benchmark::State& state) {
    constexpr int kTweens = 10000;
    engine::Engine::Get().Reset();
    engine::SceneManager::Get().Register("bench", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadSceneNow("bench");
    auto* host = engine::SceneManager::Get().Current()->CreateNode("host")->AddBehaviour<BenchHost>();
    std::vector<float> sink(kTweens);
    for (int i = 0; i < kTweens; ++i) {
        float* slot = &sink[static_cast<std::size_t>(i)];
        const auto type = static_cast<EASING_TYPE>(i % Util::kEasingTypeCount);
        host->StartSequence(Util::Tween::TweenFloatPingPong(0.0f, 1.0f, 0.5f + 0.001f * static_cast<float>(i % 97),
                                                            type, [slot](float v) { *slot = v; }));
    }
    for (auto _ : state) {
        engine::Engine::Get().StepFrame(1.0f / 60.0f);
        benchmark::DoNotOptimize(sink.data());
    }
    state.SetItemsProcessed(state.iterations() * kTweens);
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_Tweens10000)->Unit(benchmark::kMicrosecond);

// One frame of 10 000 nodes on cubic Bezier flights (1000 s long, so none ends while measured).
static void BM_BezierMoves10000(benchmark::State& state) {
    constexpr int kMoves = 10000;
    engine::Engine::Get().Reset();
    engine::SceneManager::Get().Register("bench", [](engine::Scene&) {});
    engine::SceneManager::Get().LoadSceneNow("bench");
    engine::Scene* scene = engine::SceneManager::Get().Current();
    auto* host = scene->CreateNode("host")->AddBehaviour<BenchHost>();
    for (int i = 0; i < kMoves; ++i) {
        engine::Node* n = scene->CreateNode("mover");
        const float x = static_cast<float>(i % 11);
        Util::BezierControl curve({{x, 0, 0}, {x + 2, 3, 0}, {x - 2, 6, 0}, {x, 9, 0}});
        host->StartSequence(Util::Move::BezierMoveByTime(n, std::move(curve), true, 1000.0f));
    }
    for (auto _ : state) engine::Engine::Get().StepFrame(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * kMoves);
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_BezierMoves10000)->Unit(benchmark::kMicrosecond);

// GetValue over all 33 types at 64 progress values per iteration.
static void BM_EasingDispatch(benchmark::State& state) {
    float ts[64];
    for (int i = 0; i < 64; ++i) ts[i] = static_cast<float>(i) / 63.0f;
    for (auto _ : state) {
        float acc = 0.0f;
        for (int type = 0; type < Util::kEasingTypeCount; ++type) {
            for (float t : ts) acc += Util::EasingCurve::GetValue(0.0f, 1.0f, t, static_cast<EASING_TYPE>(type));
        }
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * Util::kEasingTypeCount * 64);
}
BENCHMARK(BM_EasingDispatch);
