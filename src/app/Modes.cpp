#include "app/Modes.h"

#include <cstdio>

#include "app/Autoplay.h"
#include "app/ContentChecks.h"
#include "app/PreviewScenes.h"
#include "app/Startup.h"
#include "data/ContentReport.h"
#include "data/Data.h"
#include "engine/app/Engine.h"
#include "engine/app/OffscreenFrame.h"
#include "engine/app/WindowApp.h"
#include "engine/input/Input.h"
#include "engine/render/TextRasterizer.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/scene/GameScene.h"
#include "util/ScreenFitDragModifier.h"
#include "util/ScreenFitFPSDisplay.h"

namespace brickfall {

std::string ResolveResourceDir(const CommandLine& options) {
    if (!options.resDir.empty()) return options.resDir;
    return engine::Resources::ExecutableDir() + "resources";
}

int RunCheckContent(const CommandLine& options) {
    const ContentReport report = CheckAllContent(ResolveResourceDir(options));
    std::printf("%s\n", report.SummaryJson().c_str());
    for (const auto& p : report.problems) std::fprintf(stderr, "brickfall: %s\n", p.c_str());
    return report.problems.empty() ? 0 : 1;
}

int RunHeadless(const CommandLine& options) {
    std::string error;
    if (!StartGame(options, {}, &error)) {
        std::fprintf(stderr, "brickfall: %s\n", error.c_str());
        ShutDownGame();
        return 1;
    }
    if (options.autoplay) {
        const int code = RunAutoplay(options);
        ShutDownGame();
        return code;
    }
    // Without a mode to run, a headless start proves the content loads and the rules start.
    std::printf("{\"headless\":true,\"started\":true}\n");
    ShutDownGame();
    return 0;
}

namespace {

constexpr int kDefaultShotWidth = 720;
constexpr int kDefaultShotHeight = 1280;

// Scenes and caches go before the renderer and the fonts they point into.
void ShutDownEngine() { ShutDownGame(); }

// Without --level the game opens where the player left off: the first level not yet won.
int LevelToOpen(const CommandLine& options) {
    if (options.level) return *options.level;
    const LevelData* open = Data::Level::GetLastOpenLevelData();
    return open != nullptr ? open->level : 1;
}

// Every scene the modes can open. The game's own scenes register here, before the stand-ins, which
// only fill names still missing.
void RegisterScenes(const CommandLine& options) {
    const int level = LevelToOpen(options);
    engine::SceneManager::Get().Register("SceneGame", [level](engine::Scene& s) { BuildGameScene(s, level); });
    RegisterPreviewScenes();
}

// A command-line scene name ("game", "lobby") as the scene it opens: the game's own scene once it
// is registered, else the stand-in.
std::string SceneFor(const std::string& shortName) {
    std::string real;
    if (shortName == "game") real = "SceneGame";
    if (shortName == "lobby") real = "SceneLobby";
    return !real.empty() && engine::SceneManager::Get().Has(real) ? real : shortName;
}

// The window starts with the intro when the game has one, else with the board.
std::string FirstWindowScene(const CommandLine& options) {
    if (!options.level && engine::SceneManager::Get().Has("SceneIntro")) return "SceneIntro";
    return SceneFor("game");
}

void AddPersistentTools() {
    engine::Node* tools = engine::SceneManager::Get().Persistent().CreateNode("EventSystem");
    tools->AddBehaviour<EventSystemDragModifier>();
#if defined(BRICKFALL_DEV_LOG)
    engine::SceneManager::Get().Persistent().CreateNode("FPSDisplay")->AddBehaviour<FPSDisplay>();
#endif
}

}  // namespace

int RunScreenshot(const CommandLine& options) {
    std::string error;
    StartupOptions how;
    how.shapedText = true;
    if (!StartGame(options, how, &error)) {
        std::fprintf(stderr, "brickfall: %s\n", error.c_str());
        ShutDownEngine();
        return 1;
    }
    RegisterScenes(options);
    const std::string scene = SceneFor(options.scene.empty() ? "game" : options.scene);
    if (!engine::SceneManager::Get().LoadSceneNow(scene)) {
        std::fprintf(stderr, "brickfall: no scene named '%s'\n", scene.c_str());
        ShutDownEngine();
        return 1;
    }
    // The game is shown as a player first sees it: after the bricks have flown in.
    if (scene == "SceneGame") RunUntilFirstAim();
    const int w = options.width > 0 ? options.width : kDefaultShotWidth;
    const int h = options.height > 0 ? options.height : kDefaultShotHeight;
    const bool ok = engine::OffscreenFrame::RenderToPng(options.screenshot, w, h);
    ShutDownEngine();
    if (!ok) {
        std::fprintf(stderr, "brickfall: could not write %s\n", options.screenshot.c_str());
        return 1;
    }
    return 0;
}

int RunWindow(const CommandLine& options) {
    int code = 1;
    {
        engine::WindowApp app;
        std::string error;
        StartupOptions how;
        how.window = true;
        how.shapedText = true;
        if (!app.Open({})) {
            std::fprintf(stderr, "brickfall: could not open the window: %s\n", engine::WindowApp::LastError().c_str());
        } else if (!StartGame(options, how, &error)) {
            std::fprintf(stderr, "brickfall: %s\n", error.c_str());
        } else {
            RegisterScenes(options);
            AddPersistentTools();
            // The lowest back handler: nothing else took the key, so the player leaves.
            engine::Input::Get().AddBackListener([&app] {
                app.RequestQuit();
                return true;
            });
            if (engine::SceneManager::Get().LoadSceneNow(FirstWindowScene(options))) code = app.Run();
        }
        ShutDownEngine();
    }
    engine::WindowApp::ShutDownPlatform();
    return code;
}

}  // namespace brickfall
