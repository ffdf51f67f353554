#pragma once
// Registers the application's scenes by name where the name is not taken yet ("SceneIntro",
// "SceneTerm", "SceneLobby", "SceneGame"), and sends the game's own level changes through them.

void RegisterShellScenes();
// After the game's meta binding (which starts from a clean slate).
void BindShellToGame();
