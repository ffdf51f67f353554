#include <cmath>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/Table.h"
#include "rules/Controller.h"

namespace Controller {
namespace DailyBonus {

void SetNewDate(Profile& profile) {
    if (SaveDailyBonus* save = profile.data.dailyBonus.dailyBonusData.saveData) {
        save->enableReward = true;
        profile.MarkChanged();
    }
    m_eventChangeDailyBonus.Invoke();
}

// Pays only while today's bonus waits, so a double tap cannot pay twice.
Receipt GetReward(Profile& profile) {
    Receipt receipt;
    SaveDailyBonus* save = profile.data.dailyBonus.dailyBonusData.saveData;
    if (!save || !save->enableReward) return receipt;
    if (const DailyBonusRewardData* slot = profile.data.dailyBonus.GetDailyBonusReward(save->nextReward)) {
        receipt = User::AddPrevGem(profile, slot->count);
    }
    save->enableReward = false;
    save->nextReward += 1;
    if (!profile.data.dailyBonus.GetDailyBonusReward(save->nextReward)) save->nextReward = 0;
    profile.MarkChanged();
    return receipt;
}

}  // namespace DailyBonus

namespace DailyFree {

void SetNewDate(Profile& profile) {
    if (SaveDailyFree* save = profile.data.dailyFree.dailyFreeData.saveData) {
        save->rewardCount = 0;
        save->offersToday = 0;
        profile.MarkChanged();
    }
    m_eventChangeDailyFree.Invoke();
}

Receipt GetReward(Profile& profile) {
    SaveDailyFree* save = profile.data.dailyFree.dailyFreeData.saveData;
    if (!save) return {};
    const DailyFreeRewardData* reward = profile.data.dailyFree.GetDailyFreeRewardData(save->rewardCount);
    if (!reward) return {};  // beyond the day's claims
    const Receipt receipt = AddReward(profile, reward->rewardCount);
    save->rewardCount += 1;
    profile.MarkChanged();
    m_eventChangeDailyFree.Invoke();
    return receipt;
}

Receipt AddReward(Profile& profile, int count) {
    profile.data.dailyFree.currentReward = count;
    return User::AddPrevGem(profile, count);
}

bool TakeOffer(Profile& profile, int perDay) {
    SaveDailyFree* save = profile.data.dailyFree.dailyFreeData.saveData;
    if (!save || save->rewardCount >= MetaConst::dailyFreeClaims || save->offersToday >= perDay) return false;
    save->offersToday += 1;
    profile.MarkChanged();
    return true;
}

int MostGemsADay() {
    int sum = 0;
    for (const auto& row : Table::Reward::tableDailyFreeRewards) sum += row.reward_count;
    return sum;
}

}  // namespace DailyFree

namespace PlayTime {

void AddPlayTime(Profile& profile, float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    profile.data.user.playTime += seconds;
    CheckEnableReward(profile);
}

void CheckEnableReward(Profile& profile) {
    for (auto& reward : profile.data.playTime.playTimeDatas) {
        if (reward.saveData->state != ToInt(REWARD_STATE::WAIT)) continue;
        if (static_cast<double>(reward.completeTime) * 60.0 > profile.data.user.playTime) continue;
        reward.saveData->state = ToInt(REWARD_STATE::ENABLE_REWARD);
        profile.MarkChanged();
        m_eventChangePlayTime.Invoke();
    }
}

Receipt GetPlayTimeReward(Profile& profile, int index) {
    Receipt receipt;
    PlayTimeData* reward = profile.data.playTime.GetPlayTimeData(index);
    if (reward && reward->saveData->state == ToInt(REWARD_STATE::ENABLE_REWARD)) {
        reward->saveData->state = ToInt(REWARD_STATE::COMPLETE);
        receipt = User::AddPrevGem(profile, reward->reward);
        profile.MarkChanged();
        m_eventChangePlayTime.Invoke();
    }
    const auto& all = profile.data.playTime.playTimeDatas;
    if (!all.empty() && all.back().saveData->state == ToInt(REWARD_STATE::COMPLETE)) SetNewDate(profile);
    return receipt;
}

void SetNewDate(Profile& profile) {
    profile.data.user.playTime = 0;
    for (auto& reward : profile.data.playTime.playTimeDatas) {
        if (reward.saveData->state != ToInt(REWARD_STATE::WAIT)) profile.MarkChanged();
        reward.saveData->state = ToInt(REWARD_STATE::WAIT);
        m_eventChangePlayTime.Invoke();
    }
}

bool IsAnyEnableReward(Profile& profile) {
    for (const auto& reward : profile.data.playTime.playTimeDatas) {
        if (reward.saveData->state == ToInt(REWARD_STATE::ENABLE_REWARD)) return true;
    }
    return false;
}

}  // namespace PlayTime
}  // namespace Controller
