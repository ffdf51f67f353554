/*
 * Builds the board first, because the in-game display needs the game root found in it and is left
 * out without one.
 */
#include "ui/ingame/IngameScene.h"

#include "game/scene/GameScene.h"
#include "ui/ingame/hud/IngameHud.h"
#include "ui/ingame/notices/UIGuideAim.h"
#include "ui/shell/SceneGame.h"

void BuildSceneGame(engine::Scene& scene) {
    BuildGameScene(scene, NextGameLevel());
    if (GameSceneRoot* game = GameSceneRoot::Find(scene)) BuildIngameHud(scene, *game);
    UIGuideAim::Attach(scene);
    scene.CreateNode("SceneGame")->AddBehaviour<SceneGame>();
}
