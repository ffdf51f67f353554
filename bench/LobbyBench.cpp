// One frame of the lobby while its level path is flung fast: the list moves 97 units a frame
// (rows of 140 enter and leave nearly every frame), from level 1 to level 1000 and back. Once
// with the software renderer drawing the frame at 720x1280, once only stepping and laying it out.
// Both warm up over one whole trip first and count the heap allocations of the timed frames.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <memory>

#include "AllocationCount.h"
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
#include "ui/ShellScenes.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/shell/UIManager.h"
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
        bench::CountSdlAllocations();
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
        // A fresh lobby offers today's bonus by itself; the player scrolls the path once it is gone.
        UIManager::Instance().CloseAllPopup();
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
    // Moves the list on by one fling step, turning at either end; true when it turned at the top.
    bool Fling() {
        if (list == nullptr) return false;
        const float next = list->ScrollOffset() + step;
        const bool turnsAtTop = next <= 0.0f && step < 0.0f;
        if (next <= 0.0f || next >= list->MaxScrollOffset()) step = -step;
        list->SetScrollOffset(next);
        return turnsAtTop;
    }
    // One trip down the whole path and back, so every row, text and sprite has been made once.
    template <class DrawFn>
    void WarmUp(DrawFn draw) {
        step = kFlingPerFrame;
        list->SetScrollOffset(0.0f);
        for (int frames = 0; frames < 100000; ++frames) {
            if (Fling() && frames > 0) break;
            engine::Engine::Get().StepFrame(1.0f / 60.0f);
            draw();
        }
    }
};

void ReportAllocations(benchmark::State& state, std::int64_t before) {
    const auto frames = static_cast<double>(state.iterations());
    state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / frames;
}

void BM_LobbyFrameWhileFlinging_Drawn(benchmark::State& state) {
    LobbyFrame frame;
    if (frame.list == nullptr) {
        state.SkipWithError("the lobby has no level list");
        return;
    }
    auto draw = [&frame] { frame.renderer->RenderFrame(); };
    frame.WarmUp(draw);
    const std::int64_t before = bench::AllocationCount();
    for (auto _ : state) {
        frame.Fling();
        engine::Engine::Get().StepFrame(1.0f / 60.0f);
        draw();
    }
    ReportAllocations(state, before);
    state.counters["rows_built"] = frame.list->CreatedRowCount();
    state.counters["sprite_copies"] = static_cast<double>(frame.renderer->SpriteCopies().CopyCount());
    const engine::Renderer::FrameStats& last = frame.renderer->LastFrame();
    state.counters["fill_px_left_out"] = static_cast<double>(last.fillPixelsLeftOut);
    state.counters["clear_left_out"] = last.clearLeftOut ? 1.0 : 0.0;
}
BENCHMARK(BM_LobbyFrameWhileFlinging_Drawn)->Unit(benchmark::kMillisecond);

void BM_LobbyFrameWhileFlinging_StepAndLayout(benchmark::State& state) {
    LobbyFrame frame;
    if (frame.list == nullptr || frame.canvas == nullptr) {
        state.SkipWithError("the lobby has no level list");
        return;
    }
    auto layout = [&frame] { frame.canvas->Layout(); };
    frame.WarmUp(layout);
    const std::int64_t before = bench::AllocationCount();
    for (auto _ : state) {
        frame.Fling();
        engine::Engine::Get().StepFrame(1.0f / 60.0f);
        layout();
    }
    ReportAllocations(state, before);
    state.counters["rows_built"] = frame.list->CreatedRowCount();
}
BENCHMARK(BM_LobbyFrameWhileFlinging_StepAndLayout)->Unit(benchmark::kMicrosecond);

}  // namespace
