#include "ui/rewards/RewardsTour.h"

#include "data/Data.h"
#include "engine/app/Engine.h"
#include "rules/Controller.h"
#include "ui/rewards/UIPopupAchievement.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/rewards/UIPopupGetItem.h"
#include "ui/rewards/UIPopupOpenBall.h"
#include "ui/shell/UIManager.h"

namespace RewardsTour {
namespace {
constexpr int kSampleGems = 240;
constexpr float kFrameSec = 1.0f / 60.0f;
constexpr float kSamplePlaySec = 7 * 60;
constexpr int kSampleOpenBall = 15;
constexpr int kSampleBoughtBall = 30;

void OpenDailyBonusAt(int nextReward) {
    if (SaveDailyBonus* bonus = Data::DailyBonus::dailyBonusData.saveData) {
        bonus->enableReward = true;
        bonus->nextReward = nextReward;
    }
    UIManager::Instance().OpenPopup<UIPopupDailyBonus>();
}
}  // namespace

void ShowGemEffect() {
    Controller::User::AddPrevGem(kSampleGems);
    if (auto* flight = UIManager::Instance().OpenPopup<UIPopupGemEffect>(0.0f, false, false)) {
        flight->SetData(kSampleGems, {});
        engine::HeadlessRunner::RunFrames(60, kFrameSec);
    }
}

void ShowDailyBonus() { OpenDailyBonusAt(3); }
void ShowDailyBonusLastDay() { OpenDailyBonusAt(6); }

void ShowOpenBall() {
    if (auto* popup = UIManager::Instance().OpenPopup<UIPopupOpenBall>()) popup->SetData(kSampleOpenBall, {});
}

void ShowGetItem() {
    const BallData* ball = Data::Ball::GetBallData(kSampleBoughtBall);
    auto* popup = UIManager::Instance().OpenPopup<UIPopupGetItem>();
    if (popup != nullptr && ball != nullptr) popup->SetData(*ball, {});
}

void ShowAchievement() {
    const int counted[][2] = {{0, 4}, {1, 3}, {4, 7}};  // achievement type, events
    for (const auto& [type, events] : counted) {
        for (int i = 0; i < events; ++i) Controller::Achievement::AddAchievement(type);
    }
    Controller::PlayTime::AddPlayTime(kSamplePlaySec);
    UIManager::Instance().OpenPopup<UIPopupAchievement>();
}

}  // namespace RewardsTour
