#include "ui/shell/ShellScenes.h"

#include "engine/scene/SceneManager.h"
#include "game/IngameMeta.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/SceneIntro.h"
#include "ui/shell/SceneLobby.h"
#include "ui/shell/SceneTerm.h"
#include "ui/shell/ShellRoutes.h"

void RegisterShellScenes() {
    auto& scenes = engine::SceneManager::Get();
    scenes.Register("SceneIntro", BuildSceneIntro);
    scenes.Register(SceneTerm::kSceneName, BuildSceneTerm);
    scenes.Register(SceneLobby::kSceneName, BuildSceneLobby);
    scenes.Register(SceneGame::kSceneName, BuildSceneGame);
}

void BindShellToGame() {
    // A next level or a retry is a fresh game scene, reached the way every scene is.
    IngameMeta::Get().openLevel = [](int level) {
        SetNextGameLevel(level);
        ShellRoutes::SetScene(SceneGame::kSceneName);
    };
}
