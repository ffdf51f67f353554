#include "ui/ingame/hud/HudTour.h"

#include "data/Profile.h"
#include "engine/app/Engine.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "game/aim/TouchManager.h"
#include "game/level/IngameData.h"
#include "game/scene/GameScene.h"
#include "rules/Controller.h"
#include "ui/ingame/hud/UIIngameBottom.h"
#include "ui/ingame/hud/UIPopupSpeedUp.h"
#include "ui/shell/SceneGame.h"
#include "ui/shell/UIManager.h"

namespace HudTour {
namespace {

constexpr float kFrameSec = 1.0f / 60.0f;

template <typename T>
T* FindInScene() {
    engine::Scene* scene = engine::SceneManager::Get().Current();
    if (scene == nullptr) return nullptr;
    for (const auto& root : scene->Roots()) {
        if (T* found = root->GetBehaviourInChildren<T>()) return found;
    }
    return nullptr;
}

GameSceneRoot* OpenAtFirstAim(int level) {
    SetNextGameLevel(level);
    engine::SceneManager::Get().LoadSceneNow(SceneGame::kSceneName);
    SetNextGameLevel(1);
    RunUntilFirstAim();
    engine::Scene* scene = engine::SceneManager::Get().Current();
    return scene != nullptr ? GameSceneRoot::Find(*scene) : nullptr;
}

void SetItemCounts(std::initializer_list<int> counts) {
    auto it = counts.begin();
    for (ItemData& item : UIManager::Instance().PlayerProfile().data.item.items) {
        if (it == counts.end()) break;
        if (item.saveData != nullptr) item.saveData->count = *it;
        ++it;
    }
}

}  // namespace

void ShowFirstShot() { OpenAtFirstAim(2); }

void ShowReady() {
    SetItemCounts({3, 0, 12, 0});
    if (OpenAtFirstAim(12) == nullptr) return;
    Controller::Ingame::SetSplashEnergy(Data::Play(), ConstData::splashEnergyMaxCount);
    Controller::Item::m_eventChangeItemCount.Invoke(Receipt{});
}

void ShowHint() {
    if (OpenAtFirstAim(12) == nullptr) return;
    UIIngameBottom* bottom = FindInScene<UIIngameBottom>();
    if (bottom == nullptr) return;
    Controller::User::AddGem(UIManager::Instance().PlayerProfile(), UIIngameBottom::kHintPrice);
    bottom->OnClickHint();
}

void ShowShot() {
    GameSceneRoot* root = OpenAtFirstAim(12);
    if (root == nullptr || root->touch == nullptr) return;
    Controller::Ingame::SetSplashEnergy(Data::Play(), 2);
    TouchPointerData aim{engine::Camera::Main().WorldToScreen({-2.5f, 4.0f})};
    root->touch->OnPointDown(&aim);
    engine::HeadlessRunner::RunFrames(2, kFrameSec);
    root->touch->OnPointUp(&aim);
    engine::HeadlessRunner::RunFrames(60, kFrameSec);
    // As the speed-up and the recall hint's timers would, so one picture shows both.
    if (root->retrieveGuide != nullptr) root->retrieveGuide->SetActive(true);
    if (root->speedUp != nullptr) {
        root->speedUp->SetActive(true);
        // Held on screen for the picture, which comes after its own 1.5 s.
        if (auto* notice = root->speedUp->GetBehaviour<UIPopupSpeedUp>()) notice->SetEnabled(false);
    }
}

}  // namespace HudTour
