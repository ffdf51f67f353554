#include "ui/ShellTour.h"

#include "engine/scene/SceneManager.h"
#include "text/TranslateManager.h"
#include "ui/lobby/SceneLobby.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/SceneTerm.h"
#include "ui/shell/UIManager.h"
#include "ui/shell/UIPopupExit.h"
#include "ui/shell/UIPopupNotice.h"
#include "ui/shell/UiParts.h"

namespace ShellTour {
namespace {

using UiParts::Text;

void Load(const char* scene) { engine::SceneManager::Get().LoadSceneNow(scene); }

void ShowTermPanel(bool korean) {
    Load(SceneTerm::kSceneName);
    const engine::Scene* scene = engine::SceneManager::Get().Current();
    if (scene == nullptr) return;
    if (engine::Node* panel = scene->Find("Korean")) panel->SetActive(korean);
    if (engine::Node* panel = scene->Find("Europe")) panel->SetActive(!korean);
}

}  // namespace

void ShowIntro() { Load("SceneIntro"); }
void ShowTermKorean() { ShowTermPanel(true); }
void ShowTermEurope() { ShowTermPanel(false); }
void ShowLobby() { Load(SceneLobby::kSceneName); }
void ShowGame() { Load(SceneGame::kSceneName); }

void ShowNoticeQuestion() {
    if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
        notice->SetData(false, Text("Normal99"), Text("Normal92"), {}, {}, {}, {});
    }
}

void ShowNoticeOK() {
    if (auto* notice = UIManager::Instance().OpenPopup<UIPopupNotice>()) {
        notice->SetData(true, Text("Normal99"), Text("Normal90"), {}, {}, {}, {});
    }
}

void ShowExit() { UIManager::Instance().OpenPopup<UIPopupExit>(); }

}  // namespace ShellTour
