#include "ui/ingame/notices/NoticesTour.h"

#include "engine/app/Engine.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"
#include "ui/ingame/notices/UIChangeBallEffect.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/UIManager.h"

namespace NoticesTour {
namespace {

constexpr float kFrameSec = 1.0f / 60.0f;
constexpr int kSampleLevel = 2;  // no free item, no aiming hand: the popup alone over the board
constexpr int kSampleCombo = 33;

// A game of `level` at its first aim, behind the popup.
void GameAt(int level) {
    SetNextGameLevel(level);
    if (!engine::SceneManager::Get().LoadSceneNow(SceneGame::kSceneName)) return;
    RunUntilFirstAim();
    UIManager::Instance().CloseAllPopup();  // a level's own tutorial is not the one shown here
}

void OpenOverGame(PopupRequest request) {
    GameAt(kSampleLevel);
    IngamePopupRoutes::Open(request);
}

}  // namespace

void ShowGuideAim() {
    GameAt(1);
    engine::HeadlessRunner::RunFrames(30, kFrameSec);  // the hand halfway along its sweep
}
void ShowTutorialItem() { OpenOverGame({"ItemTutorial", static_cast<int>(ITEM_TYPE::ADD_BALL)}); }
void ShowTutorialSplash() { OpenOverGame({"SplashTutorial"}); }
void ShowFocusItem() { OpenOverGame({"FocusTutorial", static_cast<int>(ITEM_TYPE::REDUCE_HP), 0.0f, false, true}); }
void ShowFocusSplash() { OpenOverGame({"FocusTutorial", -1, 0.0f, false, true}); }
void ShowExclamation() {
    OpenOverGame({"Exclamation", kSampleCombo, 0.0f, false, true});
    engine::HeadlessRunner::RunFrames(20, kFrameSec);  // the badge fully in
}

void ShowReduceHp() {
    OpenOverGame({"ReduceHp", 0, 0.0f});
    engine::HeadlessRunner::RunFrames(4, kFrameSec);  // the flash at its brightest
}

void ShowChangeBrickFree() { OpenOverGame({"ChangeBrick", 1}); }
void ShowChangeBrickVideo() { OpenOverGame({"ChangeBrick", 0}); }

void ShowChangeBallEffect() {
    GameAt(kSampleLevel);
    engine::Scene* scene = engine::SceneManager::Get().Current();
    if (scene == nullptr) return;
    engine::Node* canvas = scene->CreateNode("ChangeBallCanvas");
    canvas->AddBehaviour<engine::Canvas>()->sortOrder = 50;
    UIChangeBallEffect::Create(*canvas);
    engine::HeadlessRunner::RunFrames(20, kFrameSec);  // the next skin halfway in
}

}  // namespace NoticesTour
