#include "ui/ingame/end/EndPopupsTour.h"

#include <utility>

#include "data/Profile.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/aim/TouchManager.h"
#include "game/effects/DeathBeatEffect.h"
#include "game/level/IngameData.h"
#include "game/level/IngameMeta.h"
#include "game/scene/GameScene.h"
#include "ui/ingame/end/UIPopupFilm.h"
#include "ui/ingame/end/UIPopupPause.h"
#include "ui/shell/IngamePopupRoutes.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/UIManager.h"

namespace EndPopupsTour {
namespace {

constexpr int kSampleLevel = 12;
constexpr int kSampleClears = 8;  // one bonus collected: three towards the next, with this clear
constexpr int kSampleBonuses = 1;
constexpr float kFrameSec = 1.0f / 60.0f;
constexpr int kContinueFrames = 4 * 60;  // the bar a good way down
constexpr int kResultFrames = 4 * 60;    // every star landed, the buttons in
constexpr int kStarBurstFrames = 70;     // the first star's sparks fading, the second's flying, the third appearing
// A clear that beats the old best (the badge shows), a loss under it, and gems from gem bricks.
constexpr int kSampleScore = 1840;
constexpr int kSampleBestBefore = 1520;
constexpr int kSampleLossScore = 760;
constexpr int kSampleEarnedGems = 12;

void PlaySampleLevel(GAME_STATE end) {
    SetNextGameLevel(kSampleLevel);
    engine::SceneManager::Get().LoadSceneNow(SceneGame::kSceneName);
    RunUntilFirstAim();
    Data::Play().m_state = end;  // only the popups' look is shown, not the state's work
    Profile& profile = UIManager::Instance().PlayerProfile();
    Data::Play().score = end == GAME_STATE::CLEAR ? kSampleScore : kSampleLossScore;
    Data::Play().earnedGem = kSampleEarnedGems;
    if (LevelData* level = profile.data.level.GetLevelData(kSampleLevel)) {
        level->prevBestScore = kSampleBestBefore;
        level->saveData->bestScore = end == GAME_STATE::CLEAR ? kSampleScore : kSampleBestBefore;
    }
    if (SaveUserData* user = profile.data.user.userData.saveData) {
        user->clearLevel = kSampleClears;
        user->rewardClearLevel = kSampleBonuses;
    }
}

void ShowResultWithStars(int before, int now, int frames) {
    PlaySampleLevel(GAME_STATE::CLEAR);
    if (LevelData* level = UIManager::Instance().PlayerProfile().data.level.GetLevelData(kSampleLevel)) {
        level->prevStarCount = before;
        level->saveData->star = now;
        level->saveData->state = static_cast<int>(LEVEL_STATE::COMPLETE);
    }
    Data::Play().isFirstClearMap = before == 0;
    IngamePopupRoutes::Open(PopupRequest{"Result"});
    engine::HeadlessRunner::RunFrames(frames, kFrameSec);
}

}  // namespace

// The middle of the beat between the death and the continue, held: the middle flash at its brightest.
void ShowDeathBeat() {
    PlaySampleLevel(GAME_STATE::DIE);
    engine::Node* game = engine::SceneManager::Get().Current()->Find("Game");
    engine::Node* node = game != nullptr ? game->Find("DeathBeat") : nullptr;
    if (auto* beat = node != nullptr ? node->GetBehaviour<DeathBeatEffect>() : nullptr) {
        beat->ShowAt(DeathBeatEffect::kBeatSec / 2);
    }
}

void ShowPause() {
    PlaySampleLevel(GAME_STATE::READY);
    IngamePopupRoutes::Open(PopupRequest{"Pause"});
}

void ShowPauseLobbyQuestion() {
    ShowPause();
    engine::HeadlessRunner::RunFrames(30, kFrameSec);
    if (auto* pause = UIManager::Instance().GetOpenPopup<UIPopupPause>()) pause->m_btnLobby->Click();
}

void ShowContinue() {
    PlaySampleLevel(GAME_STATE::DIE);
    Data::Play().continueGemCount = 1;
    IngamePopupRoutes::Open(PopupRequest{"Continue"});
    engine::HeadlessRunner::RunFrames(kContinueFrames, kFrameSec);
}

void ShowResultOneStar() { ShowResultWithStars(0, 1, kResultFrames); }
void ShowResultTwoStars() { ShowResultWithStars(1, 2, kResultFrames); }
void ShowResultThreeStars() { ShowResultWithStars(0, 3, kResultFrames); }
void ShowResultStarsAppearing() { ShowResultWithStars(0, 3, kStarBurstFrames); }

void ShowResultWatch() {
    auto& meta = IngameMeta::Get();
    const auto canWatch = std::exchange(meta.canWatchLastShot, [] { return true; });
    ShowResultWithStars(1, 2, 0);
    meta.canWatchLastShot = canWatch;
    engine::HeadlessRunner::RunFrames(kResultFrames, kFrameSec);
}

void ShowFilm() {
    PlaySampleLevel(GAME_STATE::READY);
    GameSceneRoot* root = GameSceneRoot::Find(*engine::SceneManager::Get().Current());
    if (root == nullptr || root->touch == nullptr) return;
    TouchPointerData aim{engine::Camera::Main().WorldToScreen({2.0f, 4.0f})};
    root->touch->OnPointDown(&aim);
    engine::HeadlessRunner::RunFrames(2, kFrameSec);
    root->touch->OnPointUp(&aim);
    UIManager::Instance().OpenPopup<UIPopupFilm>(0.0f, true, true);
    engine::HeadlessRunner::RunFrames(50, kFrameSec);
}

void ShowResultFail() {
    PlaySampleLevel(GAME_STATE::DIE);
    IngamePopupRoutes::Open(PopupRequest{"Result"});
    engine::HeadlessRunner::RunFrames(kResultFrames, kFrameSec);  // the score counted, the buttons in
}

}  // namespace EndPopupsTour
