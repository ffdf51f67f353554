#include "ui/shell/ShellScenes.h"

#include <utility>

#include "engine/scene/SceneManager.h"
#include "game/level/IngameMeta.h"
#include "ui/ingame/IngamePopupRoutes.h"
#include "ui/lobby/SceneLobby.h"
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
}

void BindShellToGame() {
    // A next level or a retry is a fresh game scene, reached the way every scene is.
    IngameMeta::Get().openLevel = [](int level) {
        SetNextGameLevel(level);
        ShellRoutes::SetScene(SceneGame::kSceneName);
    };
    IngamePopupRoutes::Bind();
}
