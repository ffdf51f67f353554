// A frame of a real game with 300 balls in flight: the simulation half (fixed steps, contacts,
// board hits, behaviours), the drawing with the software renderer (a floor for any GPU), and a
// whole window frame (events, simulation, drawing, present) on whatever video driver SDL finds.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCount.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/app/WindowApp.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/balls/BallLook.h"
#include "game/balls/GameBallItem.h"
#include "game/balls/GameBallManager.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"

namespace {

// Frames run before the timing starts: the first ones load sprites, glyphs and texts.
constexpr int kWarmupFrames = 5;

// Level 5 with 300 balls, launched slowly enough that all 300 are in the air at once, then all
// brought up to game speed, so contacts come as often as in a real shot.
GameSceneRoot* ThreeHundredInFlight() {
    engine::Engine::Get().Reset();
    engine::Resources::SetRoot(BRICKFALL_RES_DIR_DEFAULT);
    BallLook::SetExtraBalls(250, 0);
    engine::SceneManager::Get().Register("game", [](engine::Scene& s) { BuildGameScene(s, 5); });
    engine::SceneManager::Get().LoadSceneNow("game");
    GameSceneRoot* root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
    engine::HeadlessRunner::RunUntil([] { return Data::Play().m_state == GAME_STATE::FIRST; }, 600);
    root->balls->m_speed = 0.25f;
    root->balls->ShotBall({0.4f, 0, 0});
    Controller::Ingame::ChangeState(GAME_STATE::SHOT);
    engine::HeadlessRunner::RunUntil([root] { return root->balls->WaitCount() == 0; }, 2000);
    root->balls->m_speed = GameBallManager::kBallSpeed;
    for (GameBallItem* ball : root->balls->ShotBalls()) ball->ChangeSpeed(GameBallManager::kBallSpeed);
    return root;
}

void BM_GameFrame_300Balls_Simulation(benchmark::State& state) {
    GameSceneRoot* root = ThreeHundredInFlight();
    engine::HeadlessRunner::RunFrames(kWarmupFrames);
    for (auto _ : state) engine::Engine::Get().StepFrame(1.0f / 60.0f);
    state.counters["in_flight"] = static_cast<double>(root->balls->ShotCount());
    BallLook::SetExtraBalls(0, 0);
    engine::Engine::Get().Reset();
}
// A third of a second of play: at game speed the balls start landing soon after.
BENCHMARK(BM_GameFrame_300Balls_Simulation)->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_GameFrame_300Balls_SoftwareDraw(benchmark::State& state) {
    bench::CountSdlAllocations();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    engine::Screen::SetSize(720, 1280);
    engine::Camera::Main().SetViewport(720, 1280);
    GameSceneRoot* root = ThreeHundredInFlight();
    {
        engine::Renderer renderer(sdl, surface);
        for (int i = 0; i < kWarmupFrames; ++i) {
            engine::Engine::Get().StepFrame(1.0f / 60.0f);
            renderer.RenderFrame();
        }
        const std::int64_t before = bench::AllocationCount();
        for (auto _ : state) {
            engine::Engine::Get().StepFrame(1.0f / 60.0f);
            renderer.RenderFrame();
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
        state.counters["in_flight"] = static_cast<double>(root->balls->ShotCount());
        BallLook::SetExtraBalls(0, 0);
        engine::Engine::Get().Reset();
        engine::SetTextRasterizer(nullptr);
    }
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_GameFrame_300Balls_SoftwareDraw)->Unit(benchmark::kMillisecond)->Iterations(20);

// The window's own frame at the full 720 x 1280, without its pacing: run under a display (or
// xvfb-run) for a figure of the real renderer; with SDL's dummy driver it draws to a software
// surface.
void BM_WindowFrame_300Balls(benchmark::State& state) {
    engine::WindowApp app;
    engine::WindowConfig config;
    config.vsync = false;
    if (!app.Open(config)) {
        state.SkipWithError("no window");
        return;
    }
    // Opening fits the window to the desktop; the frame that sees the resize takes the full size.
    SDL_SetWindowSize(app.Window(), config.logicalWidth, config.logicalHeight);
    GameSceneRoot* root = ThreeHundredInFlight();
    for (int i = 0; i < kWarmupFrames; ++i) app.Frame(1.0f / 60.0f);
    for (auto _ : state) app.Frame(1.0f / 60.0f);
    state.counters["width"] = engine::Screen::Width();
    state.counters["height"] = engine::Screen::Height();
    state.counters["in_flight"] = static_cast<double>(root->balls->ShotCount());
    BallLook::SetExtraBalls(0, 0);
    engine::Engine::Get().Reset();
}
BENCHMARK(BM_WindowFrame_300Balls)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace
