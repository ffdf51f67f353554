// Text texture memory over real play: level 5 played by the automatic player for 600 frames at
// 720 x 1280 with the software renderer, every frame drawn (score pop-ups, hit labels, counters).
// The figures are counters; the time is that of the whole run.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/bot/AutoPlayer.h"
#include "game/scene/GameScene.h"

namespace {

constexpr int kFrames = 600;

void BM_TextMemory_600FramesOfPlay(benchmark::State& state) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    engine::Resources::SetRoot(BRICKFALL_RES_DIR_DEFAULT);
    std::size_t atlases = 0;
    std::size_t bytes = 0;
    std::size_t mostBytes = 0;
    for (auto _ : state) {
        engine::Engine::Get().Reset();
        engine::Screen::SetSize(720, 1280);
        engine::Camera::Main().SetViewport(720, 1280);
        engine::Random::Game().Seed(1);
        engine::SceneManager::Get().Register("game", [](engine::Scene& s) { BuildGameScene(s, 5); });
        engine::SceneManager::Get().LoadSceneNow("game");
        GameSceneRoot* root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
        AutoPlayer player(*root, 1000);
        engine::Renderer renderer(sdl);
        for (int i = 0; i < kFrames && !player.Done(); ++i) {
            engine::Engine::Get().StepFrame(1.0f / 60.0f);
            player.Tick(1.0f / 60.0f);
            renderer.RenderFrame();
            mostBytes = std::max(mostBytes, renderer.TextTextureBytes());
        }
        atlases = renderer.AtlasCount();
        bytes = renderer.TextTextureBytes();
        engine::Engine::Get().Reset();
    }
    state.counters["atlases"] = static_cast<double>(atlases);
    state.counters["text_MiB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["peak_text_MiB"] = static_cast<double>(mostBytes) / (1 << 20);
    engine::SetTextRasterizer(nullptr);
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_TextMemory_600FramesOfPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
