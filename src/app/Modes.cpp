#include "app/Modes.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "app/Autoplay.h"
#include "app/ContentChecks.h"
#include "app/LastShotFilm.h"
#include "app/PageReports.h"
#include "app/PreviewScenes.h"
#include "app/StartOrder.h"
#include "app/Startup.h"
#include "app/WindowReplay.h"
#include "audio/SoundManager.h"
#include "data/ContentReport.h"
#include "data/Profile.h"
#include "engine/app/Engine.h"
#include "engine/app/OffscreenFrame.h"
#include "engine/app/WindowApp.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/TextRasterizer.h"
#include "engine/res/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/aim/TouchManager.h"
#include "game/scene/GameScene.h"
#include "ui/ShellScenes.h"
#include "ui/rewards/RewardPopups.h"
#include "ui/shell/Main.h"
#include "ui/shell/SaveFailedNotice.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/SceneIntro.h"
#include "ui/shell/ShareNotice.h"
#include "util/ScreenFitDragModifier.h"
#include "util/ScreenFitFPSDisplay.h"

namespace brickfall {

std::string ResolveResourceDir(const CommandLine& options) {
    if (!options.resDir.empty()) return options.resDir;
    return FindResourceDir(engine::Resources::ExecutableDir());
}

std::string FindResourceDir(const std::string& exeDir) {
    const std::filesystem::path exe(exeDir);
    const std::filesystem::path beside = exe / "resources";
    const std::filesystem::path installed = (exe / "../share/brickfall").lexically_normal();
    std::error_code ec;
    if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec)) {
        return installed.string();
    }
    return beside.string();
}

int RunCheckContent(const CommandLine& options) {
    const ContentReport report = CheckAllContent(ResolveResourceDir(options));
    std::printf("%s\n", report.SummaryJson().c_str());
    for (const auto& p : report.problems) std::fprintf(stderr, "brickfall: %s\n", p.c_str());
    return report.problems.empty() ? 0 : 1;
}

namespace {
// A save that failed at exit is the last chance gone: say so and fail the run.
int LostProgress(int code) {
    std::fprintf(stderr, "brickfall: the progress could not be saved (see the line above); it is lost\n");
    return code == 0 ? 1 : code;
}
}  // namespace

int RunHeadless(const CommandLine& options) {
    std::string error;
    if (!StartGame(options, {}, &error)) {
        std::fprintf(stderr, "brickfall: %s\n", error.c_str());
        ShutDownGame();
        return 1;
    }
    if (options.autoplay || !options.replay.empty()) {
        const int code = options.autoplay ? RunAutoplay(options) : RunReplay(options);
        return ShutDownGame() ? code : LostProgress(code);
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
bool ShutDownEngine() { return ShutDownGame(); }

// Without --level the game opens where the player left off: the first level not yet won.
int LevelToOpen(const CommandLine& options) {
    if (options.level) return *options.level;
    const LevelData* open = AppProfile().data.level.GetLastOpenLevelData();
    return open != nullptr ? open->level : 1;
}

// A command-line scene name ("game", "lobby") as the scene it opens: the game's own scene once it
// is registered, else the stand-in.
std::string SceneFor(const std::string& shortName) {
    std::string real;
    if (shortName == "game") real = "SceneGame";
    if (shortName == "lobby") real = "SceneLobby";
    return !real.empty() && engine::SceneManager::Get().Has(real) ? real : shortName;
}

// A shot aimed up and to the left, a second of it in flight, as a player mid-shot sees the board.
void FireShotForPicture() {
    engine::Scene* current = engine::SceneManager::Get().Current();
    GameSceneRoot* root = current != nullptr ? GameSceneRoot::Find(*current) : nullptr;
    if (root == nullptr || root->touch == nullptr) return;
    constexpr float kFrameSec = 1.0f / 60.0f;
    TouchPointerData aim{engine::Camera::Main().WorldToScreen({-2.5f, 4.0f})};
    root->touch->OnPointDown(&aim);
    engine::HeadlessRunner::RunFrames(2, kFrameSec);
    root->touch->OnPointUp(&aim);
    engine::HeadlessRunner::RunFrames(60, kFrameSec);
}

void AddPersistentTools() {
    engine::Node* tools = engine::SceneManager::Get().Persistent().CreateNode("EventSystem");
    tools->AddBehaviour<EventSystemDragModifier>();
#if defined(BRICKFALL_DEV_LOG)
    engine::SceneManager::Get().Persistent().CreateNode("FPSDisplay")->AddBehaviour<FPSDisplay>();
#endif
}

}  // namespace

// Every scene the modes can open. The game's own scenes register here, before the stand-ins, which
// only fill names still missing.
void RegisterScenes(const CommandLine& options) {
    SetNextGameLevel(LevelToOpen(options));
    RegisterShellScenes();
    RegisterRewardPopups();
    RegisterPreviewScenes();
}

int RunScreenshot(const CommandLine& options) {
    std::string error;
    StartupOptions how;
    how.shapedText = true;
    if (!StartGame(options, how, &error)) {
        std::fprintf(stderr, "brickfall: %s\n", error.c_str());
        ShutDownEngine();
        return 1;
    }
    SetLanguageColumn(options.lang);
    RegisterScenes(options);
    const std::string scene = SceneFor(options.scene.empty() ? "game" : options.scene);
    if (!engine::SceneManager::Get().LoadSceneNow(scene)) {
        std::fprintf(stderr, "brickfall: no scene named '%s'\n", scene.c_str());
        ShutDownEngine();
        return 1;
    }
    // The game is shown as a player first sees it: after the bricks have flown in.
    if (scene == "SceneGame") RunUntilFirstAim();
    if (scene == "SceneGame" && options.midShot) FireShotForPicture();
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

namespace {

// A window game from its start to its end. In a browser its frames run after main has returned,
// so it lives on the heap.
struct WindowRun {
    WindowReplay replay;
    engine::WindowApp app;
    LastShotFilm film;
    bool opened = false;
    bool failed = false;
};

int FinishWindow(std::unique_ptr<WindowRun> run, int code) {
    if (run->opened) {
        run->film.Finish();
        if (!run->replay.Finish() || run->replay.Code() != 0) code = 1;
        if (run->failed) code = 1;
        SceneIntro::NextConfig() = SceneIntro::Config{};
    }
    if (!ShutDownEngine()) code = LostProgress(code);
    run.reset();
    engine::WindowApp::ShutDownPlatform();
    return code;
}

}  // namespace

int RunWindow(const CommandLine& options) {
    auto run = std::make_unique<WindowRun>();
    std::string replayError;
    if (!run->replay.Load(options, &replayError)) {
        std::fprintf(stderr, "brickfall: %s\n", replayError.c_str());
        return 1;
    }
    engine::WindowApp& app = run->app;
    if (!app.Open({})) {
        std::fprintf(stderr, "brickfall: could not open the window: %s\n", engine::WindowApp::LastError().c_str());
        return FinishWindow(std::move(run), 1);
    }
    if (!PrepareStart(options, true)) {
        std::fprintf(stderr, "brickfall: %s\n", PrefsRefusal().c_str());
        return FinishWindow(std::move(run), 1);
    }
    run->opened = true;
    // Made before any scene, so it lives in the persistent layer.
    SoundManager::Instance();
    SceneIntro::Config& intro = SceneIntro::NextConfig();
    intro.steps = StartSteps({.sound = true, .shapedText = true, .shell = true});
    // --level N still starts through the intro (the loading), then goes straight to the level.
    intro.directScene = options.level || run->replay.Level() ? SceneGame::kSceneName : "";
    intro.onFailed = [r = run.get()](const std::string& error) {
        std::fprintf(stderr, "brickfall: %s\n", error.c_str());
        r->failed = true;
        r->app.RequestQuit();
    };
    RegisterScenes(options);
    run->replay.Attach(app);
    // A replay file plays alone; every other game is filmed for its result's watch button.
    run->film.Attach(LastShotFilm::HooksOf(app), options.replay.empty());
    BindShareNotice();
    BindSaveFailedNotice();
    AddPersistentTools();
    AttachPageReports(app);
    AttachWindowAutoplay(app);
    engine::SceneManager::Get().Persistent().CreateNode("Main")->AddBehaviour<::Main>();
    if (!engine::SceneManager::Get().LoadSceneNow("SceneIntro")) return FinishWindow(std::move(run), 1);
    WindowRun* running = run.release();
    // The desktop runs every frame here; a browser returns at once and finishes after its last one.
    return app.Start([running](int code) { return FinishWindow(std::unique_ptr<WindowRun>(running), code); })
        .value_or(0);
}

}  // namespace brickfall
