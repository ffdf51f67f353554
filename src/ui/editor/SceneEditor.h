#pragma once
// The level editor's scene: the board of the map being edited under the mouse, and a panel of
// tools around it (brush, rows, play-tests, the casual player's clear rate, save). Its texts come
// from the translation table like every screen's.

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/ui/UiBinder.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "ui/editor/EditorSession.h"

class SceneEditor : public engine::Behaviour {
public:
    static constexpr const char* kSceneName = "SceneEditor";
    static constexpr const char* kPlayScene = "SceneEditorPlay";

    void BindTemplate(engine::UiBinder& bind);
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dtSec) override;

    // The panel's actions, also for tests and the window check.
    void OnClickPlay(bool expert);
    void OnClickCasual();
    void OnClickSave();
    void Paint(int x, int y);

    EditorSession* Session() const { return m_session; }

private:
    void AddButton(const char* path, void (SceneEditor::*action)());
    void Refresh();
    void SetStatus(const std::string& key, const std::string& arg = {});
    bool CheckOrSay(std::vector<std::string>& problems);
    void CycleTool();
    void CycleKind();
    void CycleColor();
    void CycleTurn();
    void CycleWidth();
    void CycleHeight();
    void HpLess();
    void HpMore();
    void CycleEvent();
    void CycleBuff();
    void RowsLess();
    void RowsMore();
    void ScrollUp();
    void ScrollDown();
    void Play() { OnClickPlay(false); }
    void Expert() { OnClickPlay(true); }

    EditorSession* m_session = nullptr;
    engine::UiBinder* m_bind = nullptr;
    engine::Node* m_board = nullptr;
    engine::UiText* m_status = nullptr;
    engine::UiText* m_rate = nullptr;
    engine::UiText* m_rows = nullptr;
    engine::UiText* m_title = nullptr;
    engine::UiText* m_toolName = nullptr;
    engine::UiText* m_brush = nullptr;
    std::vector<std::pair<engine::UiButton*, int>> m_buttons;
    int m_pointer = 0;
    int m_back = 0;
    int m_lastX = -1, m_lastY = -1;
    engine::Event::Token m_languageToken = 0;
};

// Registers the editor and its play-test scene on `session`, which outlives them.
void RegisterEditorScenes(EditorSession& session);
// The editor on level 8 with a sample brush, for the tour.
void ShowEditorForTour();
// The scene's own binding on a freshly built tree: one line per child it does not find.
std::vector<std::string> CheckSceneEditorBinding(engine::Node& root);
