#include "app/PageReports.h"

#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>

#include "app/Startup.h"
#include "data/GameTypes.h"
#include "data/Profile.h"
#include "engine/app/Engine.h"
#include "engine/app/WindowApp.h"
#include "engine/core/Log.h"
#include "engine/platform/WebPage.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "game/balls/BallLook.h"
#include "game/bot/AutoPlayer.h"
#include "game/replay/Replay.h"
#include "game/scene/GameScene.h"
#include "rules/Controller.h"
#include "ui/shell/SceneGame.h"

namespace brickfall {

namespace {

std::string SceneDetail(const std::string& name) {
    const LevelData* open = AppProfile().data.level.GetLastOpenLevelData();
    return engine::Format("{\"scene\":\"%s\",\"open_level\":%d}", name.c_str(), open != nullptr ? open->level : 0);
}

// Frames the automatic player's game takes per window frame: a level in seconds, still drawn.
constexpr int kAutoplayFramesPerWindowFrame = 8;

// By name as well: a new scene may take the address of the one it replaced.
const engine::Scene* g_reportedScene = nullptr;
std::string g_reportedName;

int g_reportedState = -1;

// The game's state as it stands after a frame; one that came and went inside a frame is not seen.
void ReportGameState(const engine::Scene& scene) {
    static constexpr const char* kNames[] = {"NONE",       "INIT",       "FIRST_EFFECT", "FIRST",  "SHOT",
                                             "NEXT_ROUND", "WAIT_EVENT", "CHECK",        "READY",  "USE_ITEM",
                                             "RETRY",      "DIE",        "CLEAR",        "Release"};
    const GameSceneRoot* root = GameSceneRoot::Find(scene);
    const int state = root != nullptr ? static_cast<int>(root->play->m_state) : -1;
    if (state == g_reportedState) return;
    g_reportedState = state;
    if (state < 0 || state >= static_cast<int>(std::size(kNames))) return;
    engine::platform::TellPage("game_state", engine::Format("{\"state\":\"%s\",\"level\":%d,\"score\":%d}",
                                                            kNames[state], root->play->level, root->play->score));
}

void ReportScene() {
    if (!engine::platform::InBrowser()) return;
    const engine::Scene* scene = engine::SceneManager::Get().Current();
    if (scene == nullptr) return;
    if (scene != g_reportedScene || scene->Name() != g_reportedName) {
        g_reportedScene = scene;
        g_reportedName = scene->Name();
        engine::platform::TellPage("scene", SceneDetail(g_reportedName));
    }
    ReportGameState(*scene);
}

}  // namespace

void AttachPageReports(engine::WindowApp& app) {
    if (!engine::platform::InBrowser()) return;
    g_reportedScene = nullptr;
    g_reportedName.clear();
    g_reportedState = -1;
    app.AddAfterStep(&ReportScene);
    static engine::Event::Token token = 0;
    Save::SaveFailedEvent().Unsubscribe(token);
    token = Save::SaveFailedEvent().Subscribe([] { engine::platform::TellPage("save_failed", "{}"); });
    // The page brings the fonts of a script only when its language is chosen.
    static engine::Event::Token language = 0;
    Controller::Setting::m_eventChangeLanguage.Unsubscribe(language);
    language = Controller::Setting::m_eventChangeLanguage.Subscribe([] {
        const SaveSetting* s = AppProfile().data.setting.settingData.saveData;
        if (s == nullptr || s->language < 0 || s->language >= kLanguageCount) return;
        engine::platform::TellPage("language", engine::Format("{\"code\":\"%s\"}", kLanguageNames[s->language]));
    });
}

void AttachWindowAutoplay(engine::WindowApp& app) {
    // Figures of a crowded shot: every level starts with this many balls more than it has.
    if (const char* extra = std::getenv("BRICKFALL_EXTRA_BALLS")) {
        auto& scenes = engine::SceneManager::Get();
        const int more = std::atoi(extra);
        if (auto build = scenes.BuilderOf(SceneGame::kSceneName); build && more > 0) {
            scenes.Register(SceneGame::kSceneName, [build, more](engine::Scene& scene) {
                BallLook::SetExtraBalls(more, BallLook::AdditiveBall());
                build(scene);
            });
        }
    }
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
