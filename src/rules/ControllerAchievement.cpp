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

void Init(Profile& profile) { CheckAchievementGameService(profile); }

void AddAchievement(Profile& profile, int type, int /*count: every call counts one event*/) {
    AchievementData* a = profile.data.achievement.GetAchievementData(type);
    if (!a) return;
    a->saveData->achievementCount = Caps::AddCapped(a->saveData->achievementCount, 1, 0, Caps::kMaxTally);
    profile.MarkChanged();
    CheckAchievementRewardState(profile, *a);
    m_eventChangeAchievement.Invoke();
}

void CheckAchievementRewardState(Profile& profile, AchievementData& a) {
    a.rewardState = profile.data.achievement.RewardState(a.repeat, a.complete, *a.saveData);
}

Receipt GetAchievementReward(Profile& profile, int type) {
    AchievementData* a = profile.data.achievement.GetAchievementData(type);
    if (!a || a->rewardState != ToInt(REWARD_STATE::ENABLE_REWARD)) return {};
    a->saveData->rewardCount = Caps::AddCapped(a->saveData->rewardCount, 1, 0, Caps::kMaxTally);
    profile.MarkChanged();
    const Receipt receipt = User::AddPrevGem(profile, a->reward);
    CheckAchievementRewardState(profile, *a);
    m_eventChangeAchievement.Invoke();
    return receipt;
}

bool IsAnyEnableReward(Profile& profile) {
    for (const auto& a : profile.data.achievement.achievementDatas) {
        if (a.rewardState == ToInt(REWARD_STATE::ENABLE_REWARD)) return true;
    }
    return false;
}

void SetNewDate(Profile& profile) {
    for (auto& a : profile.data.achievement.achievementDatas) {
        if (a.repeat != ToInt(ACHIEVEMENT_REPREAT_TYPE::DAILY)) continue;
        a.saveData->rewardCount = 0;
        a.saveData->achievementCount = 0;
        profile.MarkChanged();
        CheckAchievementRewardState(profile, a);
    }
    m_eventChangeAchievement.Invoke();
}

void AchieveGameservice(Profile& profile, int clearLevel) {
    for (const auto& a : profile.data.achievement.achievementGameServiceDatas) {
        if (a.level == clearLevel) Report(a);
    }
}

// Reported again at every start, so unlocks missed offline or made on another device arrive.
void CheckAchievementGameService(Profile& profile) {
    const LevelData* last = profile.data.level.GetLastClearLevelData();
    // The first level stands in when none is cleared: a fresh profile has cleared nothing.
    const bool any = last != nullptr && last->saveData->state == ToInt(LEVEL_STATE::COMPLETE);
    const int cleared = any ? last->level : 0;
    for (const auto& a : profile.data.achievement.achievementGameServiceDatas) {
        if (a.level <= cleared) Report(a);
    }
}

}  // namespace Controller::Achievement
