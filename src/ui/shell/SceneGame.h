#pragma once
// The game scene's shell side: the in-game music when it becomes active, the back key with no
// popup open opens the pause, and so does a return to the app while a game is still running.

#include "engine/core/Event.h"
#include "ui/shell/SceneBase.h"

class SceneGame : public SceneBase {
public:
    static constexpr const char* kSceneName = "SceneGame";
    // The pause is the game's request, so the back key and the pause button open the same popup.
    static constexpr const char* kPauseRequest = "Pause";

    void OnEnable() override;
    void OnDisable() override;
    void AndroidBackKey() override;
    void OnResume();

private:
    engine::Subscription m_resumeSub;
};

// The level the next game scene opens (the lobby and the command line set it).
void SetNextGameLevel(int level);
int NextGameLevel();
