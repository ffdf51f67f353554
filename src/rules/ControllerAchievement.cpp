#include "data/Caps.h"
#include "data/GameTypes.h"
#include "data/Profile.h"
#include "rules/Controller.h"

namespace Controller::Achievement {
namespace {
void Report(const AchievementGameServiceData& a) {
    if (Hooks().reportAchievement) Hooks().reportAchievement(a.GetID());
}
}  // namespace

void Init() { CheckAchievementGameService(); }

void AddAchievement(int type, int /*count: every call counts one event*/) {
    AchievementData* a = ProfileInPlay().data.achievement.GetAchievementData(type);
    if (!a) return;
    a->saveData->achievementCount = Caps::AddCapped(a->saveData->achievementCount, 1, 0, Caps::kMaxTally);
    ProfileInPlay().MarkChanged();
    CheckAchievementRewardState(*a);
    m_eventChangeAchievement.Invoke();
}

void CheckAchievementRewardState(AchievementData& a) {
    a.rewardState = ProfileInPlay().data.achievement.RewardState(a.repeat, a.complete, *a.saveData);
}

Receipt GetAchievementReward(int type) {
    AchievementData* a = ProfileInPlay().data.achievement.GetAchievementData(type);
    if (!a || a->rewardState != ToInt(REWARD_STATE::ENABLE_REWARD)) return {};
    a->saveData->rewardCount = Caps::AddCapped(a->saveData->rewardCount, 1, 0, Caps::kMaxTally);
    ProfileInPlay().MarkChanged();
    const Receipt receipt = User::AddPrevGem(a->reward);
    CheckAchievementRewardState(*a);
    m_eventChangeAchievement.Invoke();
    return receipt;
}

bool IsAnyEnableReward() {
    for (const auto& a : ProfileInPlay().data.achievement.achievementDatas) {
        if (a.rewardState == ToInt(REWARD_STATE::ENABLE_REWARD)) return true;
    }
    return false;
}

void SetNewDate() {
    for (auto& a : ProfileInPlay().data.achievement.achievementDatas) {
        if (a.repeat != ToInt(ACHIEVEMENT_REPREAT_TYPE::DAILY)) continue;
        a.saveData->rewardCount = 0;
        a.saveData->achievementCount = 0;
        ProfileInPlay().MarkChanged();
        CheckAchievementRewardState(a);
    }
    m_eventChangeAchievement.Invoke();
}

void AchieveGameservice(int clearLevel) {
    for (const auto& a : ProfileInPlay().data.achievement.achievementGameServiceDatas) {
        if (a.level == clearLevel) Report(a);
    }
}

// Reported again at every start, so unlocks missed offline or made on another device arrive.
void CheckAchievementGameService() {
    const LevelData* last = ProfileInPlay().data.level.GetLastClearLevelData();
    // The first level stands in when none is cleared: a fresh profile has cleared nothing.
    const bool any = last != nullptr && last->saveData->state == ToInt(LEVEL_STATE::COMPLETE);
    const int cleared = any ? last->level : 0;
    for (const auto& a : ProfileInPlay().data.achievement.achievementGameServiceDatas) {
        if (a.level <= cleared) Report(a);
    }
}

}  // namespace Controller::Achievement
