#pragma once
// A plain lobby until the real one is built: the logo, the level to play and a play button. It
// starts the lobby music, settles the day rollover, and its back key asks whether to leave.

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiBinder.h"

class SceneLobby : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "SceneLobby";
    static constexpr const char* kExitPopup = "UIPopupExit";

    bool Bind(engine::UiBinder& bind);
    void OnEnable() override;
    void OnDisable() override;
    void AndroidBackKey();
    void OnClickPlay();
    // The level the play button opens: the first one not yet won.
    static int LevelToPlay();

    engine::UiButton* m_btnPlay = nullptr;
    engine::UiText* m_textLevel = nullptr;

private:
    int m_playHandler = 0;
};

void BuildSceneLobby(engine::Scene& scene);
std::vector<std::string> CheckSceneLobbyBinding(engine::Node& root);
