#include "ui/ShellScenes.h"

#include <utility>

#include "engine/scene/SceneManager.h"
#include "game/level/IngameMeta.h"
#include "ui/PopupRoutes.h"
#include "ui/ingame/IngameScene.h"
#include "ui/lobby/LobbyPopups.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/services/UIPopupRewardVideo.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/Main.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/SceneIntro.h"
#include "ui/shell/SceneTerm.h"
#include "ui/shell/ShellRoutes.h"

void RegisterShellScenes() {
    auto& scenes = engine::SceneManager::Get();
    const std::pair<const char*, void (*)(engine::Scene&)> shell[] = {
        {"SceneIntro", BuildSceneIntro},
        {SceneTerm::kSceneName, BuildSceneTerm},
        {SceneLobby::kSceneName, BuildSceneLobby},
        {SceneGame::kSceneName, BuildSceneGame},
    };
    // A scene registered already (a real lobby, a test's own) stays.
    for (const auto& [name, build] : shell) {
        if (!scenes.Has(name)) scenes.Register(name, build);
    }
    // What the shell opens by name but does not know: the popups of the rooms above it.
    RegisterLobbyPopups();
    RegisterPopupRoutes();
    Main::VideoScreen() = &UIPopupRewardVideo::Open;
}

void BindShellToGame() {
    // A next level or a retry is a fresh game scene, reached the way every scene is.
    IngameMeta::Get().openLevel = [](int level) {
        SetNextGameLevel(level);
        ShellRoutes::SetScene(SceneGame::kSceneName);
    };
    IngamePopupRoutes::Bind();
}
