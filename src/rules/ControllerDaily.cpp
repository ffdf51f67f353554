#include <cmath>

#include "data/Data.h"
#include "data/GameTypes.h"
#include "rules/Controller.h"

namespace Controller {
namespace DailyBonus {

void SetNewDate() {
    if (SaveDailyBonus* save = Data::DailyBonus::dailyBonusData.saveData) save->enableReward = true;
    m_eventChangeDailyBonus.Invoke();
}

// Pays only while today's bonus waits, so a double tap cannot pay twice.
void GetReward() {
    SaveDailyBonus* save = Data::DailyBonus::dailyBonusData.saveData;
    if (!save || !save->enableReward) return;
    if (const DailyBonusRewardData* slot = Data::DailyBonus::GetDailyBonusReward(save->nextReward)) {
        User::AddPrevGem(slot->count);
    }
    save->enableReward = false;
    save->nextReward += 1;
    if (!Data::DailyBonus::GetDailyBonusReward(save->nextReward)) save->nextReward = 0;
}

}  // namespace DailyBonus

namespace DailyFree {

void SetNewDate() {
    if (SaveDailyFree* save = Data::DailyFree::dailyFreeData.saveData) save->rewardCount = 0;
    m_eventChangeDailyFree.Invoke();
}

void GetReward() {
    SaveDailyFree* save = Data::DailyFree::dailyFreeData.saveData;
    if (!save) return;
    const DailyFreeRewardData* reward = Data::DailyFree::GetDailyFreeRewardData(save->rewardCount);
    if (!reward) return;  // beyond the day's claims
    AddReward(reward->rewardCount);
    save->rewardCount += 1;
    m_eventChangeDailyFree.Invoke();
}

void AddReward(int count) {
    Data::DailyFree::currentReward = count;
    User::AddPrevGem(count);
}

}  // namespace DailyFree

namespace PlayTime {

void AddPlayTime(float seconds) {
    if (!(seconds > 0) || !std::isfinite(seconds)) return;
    Data::User::playTime += seconds;
    CheckEnableReward();
}

void CheckEnableReward() {
    for (auto& reward : Data::PlayTime::playTimeDatas) {
        if (reward.saveData->state != ToInt(REWARD_STATE::WAIT)) continue;
        if (static_cast<double>(reward.completeTime) * 60.0 > Data::User::playTime) continue;
        reward.saveData->state = ToInt(REWARD_STATE::ENABLE_REWARD);
        m_eventChangePlayTime.Invoke();
    }
}

void GetPlayTimeReward(int index) {
    PlayTimeData* reward = Data::PlayTime::GetPlayTimeData(index);
    if (reward && reward->saveData->state == ToInt(REWARD_STATE::ENABLE_REWARD)) {
        reward->saveData->state = ToInt(REWARD_STATE::COMPLETE);
        User::AddPrevGem(reward->reward);
        m_eventChangePlayTime.Invoke();
    }
    const auto& all = Data::PlayTime::playTimeDatas;
    if (!all.empty() && all.back().saveData->state == ToInt(REWARD_STATE::COMPLETE)) SetNewDate();
}

void SetNewDate() {
    Data::User::playTime = 0;
    for (auto& reward : Data::PlayTime::playTimeDatas) {
        reward.saveData->state = ToInt(REWARD_STATE::WAIT);
        m_eventChangePlayTime.Invoke();
    }
}

bool IsAnyEnableReward() {
    for (const auto& reward : Data::PlayTime::playTimeDatas) {
        if (reward.saveData->state == ToInt(REWARD_STATE::ENABLE_REWARD)) return true;
    }
    return false;
}

}  // namespace PlayTime
}  // namespace Controller
