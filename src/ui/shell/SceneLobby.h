#pragma once
// A plain lobby until the real one is built: the logo, the level to play and a play button. It
// starts the lobby music, settles the day rollover, and its back key asks whether to leave.

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/ui/UiBinder.h"
#include "ui/shell/SceneBase.h"

class SceneLobby : public SceneBase {
public:
    static constexpr const char* kSceneName = "SceneLobby";
    static constexpr const char* kExitPopup = "UIPopupExit";

    void BindTemplate(engine::UiBinder& bind) override;
    void OnEnable() override;
    void OnDisable() override;
    void AndroidBackKey() override;
    void OnClickPlay();
    // The level the play button opens: the first one not yet won.
    static int LevelToPlay();

    engine::UiButton* m_btnPlay = nullptr;
    engine::UiText* m_textLevel = nullptr;

private:
    int m_playHandler = 0;
};

void BuildSceneLobby(engine::Scene& scene);
// The screen's own binding on a freshly built tree: one line per child it does not find.
std::vector<std::string> CheckSceneLobbyBinding(engine::Node& root);
