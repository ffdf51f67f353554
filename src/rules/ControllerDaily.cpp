#include <cmath>

#include "data/GameTypes.h"
#include "data/Profile.h"
#include "data/Table.h"
#include "rules/Controller.h"

namespace Controller {
namespace DailyBonus {

void SetNewDate() {
    if (SaveDailyBonus* save = ProfileInPlay().data.dailyBonus.dailyBonusData.saveData) {
        save->enableReward = true;
        ProfileInPlay().MarkChanged();
    }
    m_eventChangeDailyBonus.Invoke();
}

// Pays only while today's bonus waits, so a double tap cannot pay twice.
Receipt GetReward() {
    Receipt receipt;
    SaveDailyBonus* save = ProfileInPlay().data.dailyBonus.dailyBonusData.saveData;
    if (!save || !save->enableReward) return receipt;
    if (const DailyBonusRewardData* slot = ProfileInPlay().data.dailyBonus.GetDailyBonusReward(save->nextReward)) {
        receipt = User::AddPrevGem(slot->count);
    }
    save->enableReward = false;
    save->nextReward += 1;
    if (!ProfileInPlay().data.dailyBonus.GetDailyBonusReward(save->nextReward)) save->nextReward = 0;
    ProfileInPlay().MarkChanged();
    return receipt;
}

}  // namespace DailyBonus

namespace DailyFree {

void SetNewDate() {
    if (SaveDailyFree* save = ProfileInPlay().data.dailyFree.dailyFreeData.saveData) {
        save->rewardCount = 0;
        ProfileInPlay().MarkChanged();
    }
    m_eventChangeDailyFree.Invoke();
}

Receipt GetReward() {
    SaveDailyFree* save = ProfileInPlay().data.dailyFree.dailyFreeData.saveData;
    if (!save) return {};
    const DailyFreeRewardData* reward = ProfileInPlay().data.dailyFree.GetDailyFreeRewardData(save->rewardCount);
    if (!reward) return {};  // beyond the day's claims
    const Receipt receipt = AddReward(reward->rewardCount);
    save->rewardCount += 1;
    ProfileInPlay().MarkChanged();
    m_eventChangeDailyFree.Invoke();
    return receipt;
}

Receipt AddReward(int count) {
    ProfileInPlay().data.dailyFree.currentReward = count;
    return User::AddPrevGem(count);
}

int MostGemsADay() {
    int sum = 0;
    for (const auto& row : Table::Reward::tableDailyFreeRewards) sum += row.reward_count;
    return sum;
}

}  // namespace DailyFree

namespace PlayTime {

void AddPlayTime(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    ProfileInPlay().data.user.playTime += seconds;
    CheckEnableReward();
}

void CheckEnableReward() {
    for (auto& reward : ProfileInPlay().data.playTime.playTimeDatas) {
        if (reward.saveData->state != ToInt(REWARD_STATE::WAIT)) continue;
        if (static_cast<double>(reward.completeTime) * 60.0 > ProfileInPlay().data.user.playTime) continue;
        reward.saveData->state = ToInt(REWARD_STATE::ENABLE_REWARD);
        ProfileInPlay().MarkChanged();
        m_eventChangePlayTime.Invoke();
    }
}

Receipt GetPlayTimeReward(int index) {
    Receipt receipt;
    PlayTimeData* reward = ProfileInPlay().data.playTime.GetPlayTimeData(index);
    if (reward && reward->saveData->state == ToInt(REWARD_STATE::ENABLE_REWARD)) {
        reward->saveData->state = ToInt(REWARD_STATE::COMPLETE);
        receipt = User::AddPrevGem(reward->reward);
        ProfileInPlay().MarkChanged();
        m_eventChangePlayTime.Invoke();
    }
    const auto& all = ProfileInPlay().data.playTime.playTimeDatas;
    if (!all.empty() && all.back().saveData->state == ToInt(REWARD_STATE::COMPLETE)) SetNewDate();
    return receipt;
}

void SetNewDate() {
    ProfileInPlay().data.user.playTime = 0;
    for (auto& reward : ProfileInPlay().data.playTime.playTimeDatas) {
        if (reward.saveData->state != ToInt(REWARD_STATE::WAIT)) ProfileInPlay().MarkChanged();
        reward.saveData->state = ToInt(REWARD_STATE::WAIT);
        m_eventChangePlayTime.Invoke();
    }
}

bool IsAnyEnableReward() {
    for (const auto& reward : ProfileInPlay().data.playTime.playTimeDatas) {
        if (reward.saveData->state == ToInt(REWARD_STATE::ENABLE_REWARD)) return true;
    }
    return false;
}

}  // namespace PlayTime
}  // namespace Controller
