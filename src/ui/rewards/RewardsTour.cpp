#include "ui/rewards/RewardsTour.h"

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/Table.h"
#include "engine/app/Engine.h"
#include "game/level/IngameData.h"
#include "rules/Controller.h"
#include "ui/rewards/UIPopupAchievement.h"
#include "ui/rewards/UIPopupDailyBonus.h"
#include "ui/rewards/UIPopupDailyFree.h"
#include "ui/rewards/UIPopupGemEffect.h"
#include "ui/rewards/UIPopupGetItem.h"
#include "ui/rewards/UIPopupGiftEffect.h"
#include "ui/rewards/UIPopupOpenBall.h"
#include "ui/rewards/UIPopupRewardAdsGem.h"
#include "ui/rewards/UIPopupRewardEffect.h"
#include "ui/shell/UIManager.h"

namespace RewardsTour {
namespace {
constexpr int kSampleGems = 240;
constexpr float kFrameSec = 1.0f / 60.0f;
constexpr float kSamplePlaySec = 7 * 60;
constexpr int kSampleOpenBall = 15;
constexpr int kSampleBoughtBall = 30;

constexpr int kSampleRewardGems = 25;
constexpr int kSampleItems = 3;
constexpr int kSampleBalls = 2;
constexpr int kGiftOpenFrames = 90;
constexpr int kGiftBoxFrames = 36;  // the lid still on, just before it flies

// The first present of `type`, drawn as if by chance.
void OpenGiftOf(int type, int frames = kGiftOpenFrames) {
    Data::Play().giftCount = 1;
    auto* gift = UIManager::Instance().OpenPopup<UIPopupGiftEffect>();
    if (gift == nullptr) return;
    for (const auto& present : Table::Reward::tablePresentRewards) {
        if (present.type != type) continue;
        gift->SetPresent(present);
        break;
    }
    engine::HeadlessRunner::RunFrames(frames, kFrameSec);
}

void OpenDailyBonusAt(int nextReward) {
    if (SaveDailyBonus* bonus = UIManager::Instance().PlayerProfile().data.dailyBonus.dailyBonusData.saveData) {
        bonus->enableReward = true;
        bonus->nextReward = nextReward;
    }
    UIManager::Instance().OpenPopup<UIPopupDailyBonus>();
}
}  // namespace

void ShowGemEffect() {
    Controller::User::AddPrevGem(UIManager::Instance().PlayerProfile(), kSampleGems);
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
    const BallData* ball = UIManager::Instance().PlayerProfile().data.ball.GetBallData(kSampleBoughtBall);
    auto* popup = UIManager::Instance().OpenPopup<UIPopupGetItem>();
    if (popup != nullptr && ball != nullptr) popup->SetData(*ball, {});
}

void ShowAchievement() {
    const int counted[][2] = {{0, 4}, {1, 3}, {4, 7}};  // achievement type, events
    for (const auto& [type, events] : counted) {
        for (int i = 0; i < events; ++i)
            Controller::Achievement::AddAchievement(UIManager::Instance().PlayerProfile(), type);
    }
    Controller::PlayTime::AddPlayTime(UIManager::Instance().PlayerProfile(), kSamplePlaySec);
    UIManager::Instance().OpenPopup<UIPopupAchievement>();
}

void ShowDailyFree() {
    if (SaveDailyFree* free = UIManager::Instance().PlayerProfile().data.dailyFree.dailyFreeData.saveData)
        free->rewardCount = 1;
    UIManager::Instance().OpenPopup<UIPopupDailyFree>();
}

void ShowRewardGems() {
    if (auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>()) popup->SetData(kSampleRewardGems, 2, {});
}

void ShowRewardItem() {
    auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>();
    if (popup != nullptr) popup->SetData(ToInt(ITEM_TYPE::REMOVE_LASTLINE), kSampleItems, 2, {});
}

void ShowRewardBalls() {
    if (auto* popup = UIManager::Instance().OpenPopup<UIPopupRewardEffect>()) popup->SetData(kSampleBalls, {});
}

void ShowGiftGems() { OpenGiftOf(ToInt(REWARD_TYPE::GEM)); }
void ShowGiftItem() { OpenGiftOf(ToInt(REWARD_TYPE::ITEM)); }
void ShowGiftBox() { OpenGiftOf(ToInt(REWARD_TYPE::GEM), kGiftBoxFrames); }

void ShowRewardAdsGem() { UIManager::Instance().OpenPopup<UIPopupRewardAdsGem>(); }

}  // namespace RewardsTour
