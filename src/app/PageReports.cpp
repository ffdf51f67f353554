#include "app/PageReports.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "data/Data.h"
#include "data/Save.h"
#include "engine/app/Engine.h"
#include "engine/app/WindowApp.h"
#include "engine/core/Log.h"
#include "engine/platform/WebPage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/bot/AutoPlayer.h"
#include "game/replay/Replay.h"
#include "game/scene/GameScene.h"

namespace brickfall {

namespace {

std::string SceneDetail(const std::string& name) {
    const LevelData* open = Data::Level::GetLastOpenLevelData();
    return engine::Format("{\"scene\":\"%s\",\"open_level\":%d}", name.c_str(), open != nullptr ? open->level : 0);
}

// Frames the automatic player's game takes per window frame: a level in seconds, still drawn.
constexpr int kAutoplayFramesPerWindowFrame = 8;

// By name as well: a new scene may take the address of the one it replaced.
const engine::Scene* g_reportedScene = nullptr;
std::string g_reportedName;

void ReportScene() {
    if (!engine::platform::InBrowser()) return;
    const engine::Scene* scene = engine::SceneManager::Get().Current();
    if (scene == nullptr || (scene == g_reportedScene && scene->Name() == g_reportedName)) return;
    g_reportedScene = scene;
    g_reportedName = scene->Name();
    engine::platform::TellPage("scene", SceneDetail(g_reportedName));
}

}  // namespace

void AttachPageReports(engine::WindowApp& app) {
    if (!engine::platform::InBrowser()) return;
    g_reportedScene = nullptr;
    g_reportedName.clear();
    app.AddAfterStep(&ReportScene);
    static engine::Event::Token token = 0;
    Save::SaveFailedEvent().Unsubscribe(token);
    token = Save::SaveFailedEvent().Subscribe([] { engine::platform::TellPage("save_failed", "{}"); });
}

void AttachWindowAutoplay(engine::WindowApp& app) {
    const char* asked = std::getenv("BRICKFALL_AUTOPLAY");
    if (asked == nullptr || *asked == '\0' || *asked == '0') return;
    struct State {
        GameSceneRoot* root = nullptr;
        std::unique_ptr<AutoPlayer> player;
    };
    auto state = std::make_shared<State>();
    app.SetFrameDriver([state](float dtSec) {
        engine::Scene* scene = engine::SceneManager::Get().Current();
        GameSceneRoot* root = scene != nullptr ? GameSceneRoot::Find(*scene) : nullptr;
        if (root != state->root) {
            state->root = root;
            state->player.reset();
            if (root != nullptr && root->play->isMapValid) {
                state->player = std::make_unique<AutoPlayer>(*root, 200, AutoPlayerSkill::Expert());
            }
        }
        if (state->player == nullptr || state->player->Done()) {
            engine::Engine::Get().StepFrame(dtSec);
            ReportScene();
            return;
        }
        for (int i = 0; i < kAutoplayFramesPerWindowFrame && !state->player->Done(); ++i) {
            engine::Engine::Get().StepFrame(Replay::kFrameSec);
            ReportScene();
            state->player->Tick(Replay::kFrameSec);
            // A step may have left the level (its result's buttons, a restart).
            if (engine::SceneManager::Get().Current() != scene) break;
        }
    });
}

}  // namespace brickfall
