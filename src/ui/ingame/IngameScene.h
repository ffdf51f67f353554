#pragma once
// The game scene as the app shows it: the board of the next level, the in-game display over it,
// the aim guide, and the shell's side of the scene.

#include "engine/scene/Scene.h"

void BuildSceneGame(engine::Scene& scene);
