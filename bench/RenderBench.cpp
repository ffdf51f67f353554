// The cost of drawing a frame with the software renderer (a floor for any GPU): the empty board,
// and the board with 90 bricks whose labels change every frame.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/PreviewScenes.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"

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

void LoadBoard(bool withBricks, std::vector<engine::WorldText*>& labels) {
    engine::Engine::Get().Reset();
    engine::SceneManager::Get().Register("board", [withBricks, &labels](engine::Scene& s) {
        brickfall::BuildEmptyBoard(s);
        if (!withBricks) return;
        for (int i = 0; i < 90; ++i) {
            engine::Node* brick = s.CreateNode("brick");
            brick->SetLocalPosition({0.65f * static_cast<float>(i % 11), 0.65f * static_cast<float>(1 + i / 11), 0});
            auto* f = brick->AddBehaviour<engine::FilledShape>();
            f->sizeWorld = {0.63f, 0.63f};
            f->cornerRadiusWorld = 0.06f;
            f->color = engine::Color::Hex(0x3d7bf5);
            auto* t = brick->AddBehaviour<engine::WorldText>();
            t->sortingOrder = 1;
            labels.push_back(t);
        }
    });
    engine::SceneManager::Get().LoadSceneNow("board");
    engine::Engine::Get().StepFrame(1.0f / 60.0f);
}

void BM_RenderFrame_EmptyBoard(benchmark::State& state) {
    SoftwareFrame frame;
    std::vector<engine::WorldText*> labels;
    LoadBoard(false, labels);
    for (auto _ : state) frame.renderer->RenderFrame();
}
BENCHMARK(BM_RenderFrame_EmptyBoard)->Unit(benchmark::kMillisecond);

void BM_RenderFrame_90BricksChangingLabels(benchmark::State& state) {
    SoftwareFrame frame;
    std::vector<engine::WorldText*> labels;
    LoadBoard(true, labels);
    int n = 0;
    for (auto _ : state) {
        for (auto* t : labels) t->text = std::to_string(++n % 500);
        frame.renderer->RenderFrame();
    }
}
BENCHMARK(BM_RenderFrame_90BricksChangingLabels)->Unit(benchmark::kMillisecond);

}  // namespace
