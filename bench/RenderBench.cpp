// The cost of drawing a frame with the software renderer (a floor for any GPU): the game scene of
// level 5 waiting for the first aim, and the same with every label on it changing every frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/res/Resources.h"
#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "game/scene/GameScene.h"
#include "game/level/IngameData.h"

namespace {

struct SoftwareFrame {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<engine::Renderer> renderer;
    SoftwareFrame() {
        engine::Resources::SetRoot(BRICKFALL_RES_DIR_DEFAULT);
        engine::Screen::SetSize(720, 1280);
        engine::Camera::Main().SetViewport(720, 1280);
        renderer = std::make_unique<engine::Renderer>(sdl);
    }
    ~SoftwareFrame() {
        renderer.reset();
        engine::Engine::Get().Reset();
        engine::SetTextRasterizer(nullptr);
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
};

void CollectLabels(engine::Node& node, std::vector<engine::WorldText*>& labels) {
    if (!node.ActiveInHierarchy()) return;
    if (auto* t = node.GetBehaviour<engine::WorldText>()) labels.push_back(t);
    for (const auto& c : node.Children()) CollectLabels(*c, labels);
}

// The real game scene, stepped until it waits for the first aim, then drawn once so the timing
// starts with every sprite and text loaded.
std::vector<engine::WorldText*> LoadGameAtRest(SoftwareFrame& frame) {
    engine::Engine::Get().Reset();
    engine::SceneManager::Get().Register("game", [](engine::Scene& s) { BuildGameScene(s, 5); });
    engine::SceneManager::Get().LoadSceneNow("game");
    engine::HeadlessRunner::RunUntil([] { return Data::Play().m_state == GAME_STATE::FIRST; }, 600);
    frame.renderer->RenderFrame();
    std::vector<engine::WorldText*> labels;
    for (const auto& root : engine::SceneManager::Get().Current()->Roots()) CollectLabels(*root, labels);
    return labels;
}

void BM_RenderFrame_GameAtRest(benchmark::State& state) {
    SoftwareFrame frame;
    const auto labels = LoadGameAtRest(frame);
    for (auto _ : state) frame.renderer->RenderFrame();
    state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(BM_RenderFrame_GameAtRest)->Unit(benchmark::kMillisecond);

void BM_RenderFrame_GameChangingLabels(benchmark::State& state) {
    SoftwareFrame frame;
    const auto labels = LoadGameAtRest(frame);
    int n = 0;
    for (auto _ : state) {
        for (auto* t : labels) t->text = std::to_string(++n % 500);
        frame.renderer->RenderFrame();
    }
    state.counters["labels"] = static_cast<double>(labels.size());
}
BENCHMARK(BM_RenderFrame_GameChangingLabels)->Unit(benchmark::kMillisecond);

}  // namespace
