// Start-up as the window runs it, from an empty process state to the first drawn lobby frame,
// without the intro's own waits (the logo, the 2 s pause): the intro is sent straight to the
// lobby. Frames are stepped at 1/60 s and drawn by the software renderer at 720 x 1280.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>

#include "app/StartOrder.h"
#include "audio/SoundManager.h"
#include "data/Data.h"
#include "data/Profile.h"
#include "data/Save.h"
#include "data/Table.h"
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
#include "engine/ui/UiTemplateLibrary.h"
#include "game/content/DataBrick.h"
#include "rules/Controller.h"
#include "ui/ShellScenes.h"
#include "ui/shell/Main.h"
#include "ui/shell/SceneIntro.h"
#include "util/EasingNames.h"

namespace {

void ForgetEverything() {
    engine::Engine::Get().Reset();
    engine::UiTemplateLibrary::Get().Clear();
    engine::SetTextRasterizer(nullptr);
    engine::Prefs::Reset();
    Controller::Reset();
    static std::unique_ptr<Profile> profile;
    profile = std::make_unique<Profile>();
    BindProfileInPlay(profile.get());
    Table::Reset();
    Data::Brick::Clear();
}

void BM_StartupToFirstLobbyFrame(benchmark::State& state) {
    engine::SetLogEnabled(false);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 720, 1280, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(surface);
    int frames = 0;
    double lobbyFrameSec = 0;  // the frame that builds and draws the lobby: what follows the intro's wait
    for (auto _ : state) {
        ForgetEverything();
        engine::Screen::SetSize(720, 1280);
        engine::Camera::Main().SetViewport(720, 1280);
        const auto t0 = std::chrono::steady_clock::now();
        {
            engine::Renderer renderer(sdl);
            engine::Resources::SetRoot(BRICKFALL_RES_DIR_DEFAULT);
            Util::RegisterEasingNames();
            SoundManager::Instance()->SetOutput(std::make_unique<engine::RecorderOutput>());
            SceneIntro::Config& intro = SceneIntro::NextConfig();
            intro.steps = brickfall::StartSteps({.sound = true, .shapedText = true, .shell = true});
            intro.directScene = "SceneLobby";
            RegisterShellScenes();
            engine::SceneManager::Get().Persistent().CreateNode("Main")->AddBehaviour<Main>();
            engine::SceneManager::Get().LoadSceneNow("SceneIntro");
            frames = 0;
            while (frames < 600) {
                const auto frameStart = std::chrono::steady_clock::now();
                engine::Engine::Get().StepFrame(1.0f / 60.0f);
                renderer.RenderFrame();
                ++frames;
                lobbyFrameSec = std::chrono::duration<double>(std::chrono::steady_clock::now() - frameStart).count();
                const engine::Scene* s = engine::SceneManager::Get().Current();
                if (s != nullptr && s->Name() == "SceneLobby") break;
            }
            intro = SceneIntro::Config{};
        }
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    state.counters["frames"] = frames;
    state.counters["lobby_frame_ms"] = lobbyFrameSec * 1000;
    ForgetEverything();
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
}
BENCHMARK(BM_StartupToFirstLobbyFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
