#pragma once
// Registers the application's scenes by name ("SceneIntro", "SceneTerm", "SceneLobby",
// "SceneGame"); and sends the game's own level changes through the shell.

void RegisterShellScenes();
// After the game's meta binding (which starts from a clean slate).
void BindShellToGame();
