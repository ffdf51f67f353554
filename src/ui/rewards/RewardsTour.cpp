#include "ui/rewards/RewardsTour.h"

#include "data/Data.h"
#include "engine/app/Engine.h"
#include "rules/Controller.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/shell/UIManager.h"

namespace RewardsTour {
namespace {
constexpr int kSampleGems = 240;
constexpr float kFrameSec = 1.0f / 60.0f;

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

}  // namespace RewardsTour
