// One frame of the lobby while its level path is flung fast: the list moves 97 units a frame
// (rows of 140 enter and leave nearly every frame), from level 1 to level 1000 and back. Once
// with the software renderer drawing the frame, once only stepping and laying it out.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "app/StartOrder.h"
#include "audio/SoundManager.h"
#include "engine/app/Engine.h"
#include "engine/app/Screen.h"
#include "engine/audio/RecorderOutput.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextRasterizer.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiScrollView.h"
#include "engine/ui/UiTemplateLibrary.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/shell/ShellScenes.h"
#include "util/EasingNames.h"

namespace {

constexpr float kFlingPerFrame = 97.0f;

struct LobbyFrame {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    std::unique_ptr<engine::Renderer> renderer;
    engine::UiScrollView* list = nullptr;
    engine::Canvas* canvas = nullptr;
    float step = -kFlingPerFrame;

    LobbyFrame() {
        engine::SetLogEnabled(false);
        engine::Engine::Get().Reset();
        engine::Resources::SetRoot(BRICKFALL_RES_DIR_DEFAULT);
        engine::Screen::SetSize(720, 1280);
        engine::Camera::Main().SetViewport(720, 1280);
        renderer = std::make_unique<engine::Renderer>(sdl);
        Util::RegisterEasingNames();
        SoundManager::Instance()->SetOutput(std::make_unique<engine::RecorderOutput>());
        std::string error;
        brickfall::RunStartSteps(brickfall::StartSteps({.sound = true, .shapedText = true, .shell = true}), &error);
        RegisterShellScenes();
        engine::SceneManager::Get().LoadSceneNow(SceneLobby::kSceneName);
        for (int i = 0; i < 3; ++i) {
            engine::Engine::Get().StepFrame(1.0f / 60.0f);
            renderer->RenderFrame();
        }
        for (const auto& root : engine::SceneManager::Get().Current()->Roots()) {
            if (auto* lobby = root->GetBehaviourInChildren<SceneLobby>()) list = lobby->scroller;
            if (auto* c = root->GetBehaviourInChildren<engine::Canvas>()) canvas = c;
        }
    }
    ~LobbyFrame() {
        renderer.reset();
        engine::Engine::Get().Reset();
        engine::UiTemplateLibrary::Get().Clear();
        engine::SetTextRasterizer(nullptr);
        engine::Prefs::Reset();
        SDL_DestroyRenderer(sdl);
        SDL_FreeSurface(surface);
    }
    // Moves the list on by one fling step, turning at either end.
    void Fling() {
        if (list == nullptr) return;
        const float next = list->ScrollOffset() + step;
        if (next <= 0.0f || next >= list->MaxScrollOffset()) step = -step;
        list->SetScrollOffset(next);
    }
};

void BM_LobbyFrameWhileFlinging_Drawn(benchmark::State& state) {
    LobbyFrame frame;
    if (frame.list == nullptr) {
        state.SkipWithError("the lobby has no level list");
        return;
    }
    for (auto _ : state) {
        frame.Fling();
        engine::Engine::Get().StepFrame(1.0f / 60.0f);
        frame.renderer->RenderFrame();
    }
    state.counters["rows_built"] = frame.list->CreatedRowCount();
}
BENCHMARK(BM_LobbyFrameWhileFlinging_Drawn)->Unit(benchmark::kMillisecond);

void BM_LobbyFrameWhileFlinging_StepAndLayout(benchmark::State& state) {
    LobbyFrame frame;
    if (frame.list == nullptr || frame.canvas == nullptr) {
        state.SkipWithError("the lobby has no level list");
        return;
    }
    for (auto _ : state) {
        frame.Fling();
        engine::Engine::Get().StepFrame(1.0f / 60.0f);
        frame.canvas->Layout();
    }
    state.counters["rows_built"] = frame.list->CreatedRowCount();
}
BENCHMARK(BM_LobbyFrameWhileFlinging_StepAndLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
